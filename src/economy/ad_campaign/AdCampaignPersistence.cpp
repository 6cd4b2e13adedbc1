/*
 * Seeds two reactive bounds from the savegame record and mirrors their later values back into it,
 * a write-back that starts only when Initialize runs after construction.
 */
#include "economy/ad_campaign/AdCampaignPersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::ad_campaign {

using platform::time::DateTime;

namespace {

const shell::savegame::AdCampaignSavegame& Required(
    const std::shared_ptr<shell::savegame::AdCampaignSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("adCampaignSavegame");
    }
    return *record;
}

}  // namespace

// Required runs while startsAt_ is initialised, and startsAt_ is declared before endsAt_, so a
// null record throws before endsAt_ dereferences it.
AdCampaignPersistence::AdCampaignPersistence(
    std::shared_ptr<shell::savegame::AdCampaignSavegame> adCampaignSavegame)
    : adCampaignSavegame_(std::move(adCampaignSavegame)),
      startsAt_(Required(adCampaignSavegame_).StartsAt),
      endsAt_(adCampaignSavegame_->EndsAt) {
    disposer_->Add(startsAt_.AsDisposable());
    disposer_->Add(endsAt_.AsDisposable());
}

void AdCampaignPersistence::Initialize() {
    // The callbacks capture a shared pointer to the record and not this object, so a write never
    // goes through a destroyed persistence.
    auto record = adCampaignSavegame_;
    disposer_->Add(startsAt_.Subscribe([record](const DateTime& time) { record->StartsAt = time; }));
    disposer_->Add(endsAt_.Subscribe([record](const DateTime& time) { record->EndsAt = time; }));
}

}  // namespace corvalla::economy::ad_campaign
