/*
 * Mirrors the saved experience in a reactive property and copies each published value back into
 * the record.
 */
#include "economy/stars/StarsPersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::stars {

namespace {

int StoredExperience(const std::shared_ptr<shell::savegame::StarsSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("starsSavegame");
    }
    return record->GainedExperience;
}

}  // namespace

// The property's initial value is read through the member, since the parameter is already moved
// from; this relies on starsSavegame_ being declared before gainedExperience_.
StarsPersistence::StarsPersistence(std::shared_ptr<shell::savegame::StarsSavegame> starsSavegame)
    : starsSavegame_(std::move(starsSavegame)), gainedExperience_(StoredExperience(starsSavegame_)) {
    disposer_->Add(gainedExperience_.AsDisposable());
    disposer_->Add(gainedExperience_.Subscribe(
        [record = starsSavegame_](int experience) { record->GainedExperience = experience; }));
}

}  // namespace corvalla::economy::stars
