#pragma once

#include <map>
#include <memory>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "presentation/tutorials/persistence/ITutorialCollectionPersistence.h"
#include "presentation/tutorials/persistence/TutorialPersistence.h"
#include "shell/savegame/TutorialCollectionSavegame.h"

namespace corvalla::presentation::tutorials::persistence {

// Savegame scene: one TutorialPersistence per record of the loaded savegame's
// TutorialCollectionSavegame (an aliasing pointer into the savegame), keyed by the record's
// tutorial. A second record of a tutorial is left out with an error line; the first one holds.
class TutorialCollectionPersistence final : public ITutorialCollectionPersistence {
public:
    using Interfaces = platform::di::Interfaces<ITutorialCollectionPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::TutorialCollectionSavegame,
                                            TutorialPersistence::Factory, foundation::logging::ILogger>;
    TutorialCollectionPersistence(std::shared_ptr<shell::savegame::TutorialCollectionSavegame> collection,
                                  std::shared_ptr<TutorialPersistence::Factory> factory,
                                  std::shared_ptr<foundation::logging::ILogger> logger);

    std::shared_ptr<ITutorialPersistence> Item(TutorialType tutorialType) const override;

private:
    std::map<TutorialType, std::shared_ptr<ITutorialPersistence>> persistence_;
};

}  // namespace corvalla::presentation::tutorials::persistence
