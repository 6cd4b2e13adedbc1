#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignPersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "shell/savegame/AdCampaignSavegame.h"

namespace corvalla::economy::ad_campaign {

// Savegame scene: the boost window around the loaded AdCampaignSavegame record. From its start
// hook on, every value of either bound is written into the record at once.
class AdCampaignPersistence final : public foundation::lifetime::AbstractDisposableFeature,
                                    public IAdCampaignPersistence,
                                    public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IAdCampaignPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::AdCampaignSavegame>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit AdCampaignPersistence(std::shared_ptr<shell::savegame::AdCampaignSavegame> adCampaignSavegame);

    void Initialize() override;

    platform::rx::ReactiveProperty<platform::time::DateTime>& StartsAt() override { return startsAt_; }
    platform::rx::ReactiveProperty<platform::time::DateTime>& EndsAt() override { return endsAt_; }

private:
    std::shared_ptr<shell::savegame::AdCampaignSavegame> adCampaignSavegame_;
    platform::rx::ReactiveProperty<platform::time::DateTime> startsAt_;
    platform::rx::ReactiveProperty<platform::time::DateTime> endsAt_;
};

}  // namespace corvalla::economy::ad_campaign
