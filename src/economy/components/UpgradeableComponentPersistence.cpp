#include "economy/components/UpgradeableComponentPersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::components {

namespace {

const shell::savegame::UpgradeableComponentSavegame& Required(
    const std::shared_ptr<shell::savegame::UpgradeableComponentSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("record");
    }
    return *record;
}

}  // namespace

UpgradeableComponentPersistence::UpgradeableComponentPersistence(
    std::shared_ptr<shell::savegame::UpgradeableComponentSavegame> record)
    : level_(Required(record).Level), componentId_(record->ComponentId) {
    recordWriter_ = level_.Subscribe([record = std::move(record)](int level) { record->Level = level; });
}

UpgradeableComponentPersistence::~UpgradeableComponentPersistence() {
    try {
        recordWriter_->Dispose();
    } catch (...) {
        // Ending a subscription to our own property cannot fail in a way anyone could act on.
    }
}

}  // namespace corvalla::economy::components
