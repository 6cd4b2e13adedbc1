/*
 * Sorts the bound spot finders into two maps by interaction kind and answers lookups from them.
 * Both maps are filled in the constructor and only read afterwards, so a finder must report its
 * final kind by then. A lookup without a match throws instead of returning null.
 */
#include "world/interactions/InteractionSystemModel.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::world::interactions {

namespace {

std::string KindName(actors::waypoints::Interaction interaction) {
    // A kind without a text name is shown as its number, so the error message still identifies it.
    const auto name = actors::waypoints::InteractionExtensions::ToString(interaction);
    return name.empty() ? std::to_string(static_cast<int>(interaction)) : std::string(name);
}

[[noreturn]] void ThrowNotFound(std::string_view resolverType, actors::waypoints::Interaction interaction) {
    throw platform::core::ArgumentOutOfRangeWithValue(
        fmt::format("No {0} found for {1}", resolverType, KindName(interaction)), KindName(interaction));
}

template <class TResolver>
void AddUnique(std::map<actors::waypoints::Interaction, std::shared_ptr<TResolver>>& map,
               std::shared_ptr<TResolver> resolver) {
    // Read before the pointer is moved into the map, because the error text below still needs the
    // kind.
    const auto kind = resolver->Interaction();
    if (!map.emplace(kind, std::move(resolver)).second) {
        throw platform::core::InvalidOperationError("Two spot finders are registered for " + KindName(kind));
    }
}

}  // namespace

InteractionSystemModel::InteractionSystemModel(
    const std::vector<std::shared_ptr<IInteractionResolver>>& resolvers) {
    for (const auto& resolver : resolvers) {
        AddUnique(resolvers_, resolver);
    }
    // A finder that can also pick at random goes into both maps, so GetResolver and
    // GetRandomResolver return the same object for its kind and share its state. The others are
    // skipped here, and GetRandomResolver throws for their kinds.
    for (const auto& resolver : resolvers) {
        if (auto random = std::dynamic_pointer_cast<IRandomInteractionResolver>(resolver)) {
            AddUnique(randomResolvers_, std::move(random));
        }
    }
}

std::shared_ptr<IInteractionResolver> InteractionSystemModel::GetResolver(
    actors::waypoints::Interaction interaction) const {
    auto found = resolvers_.find(interaction);
    if (found == resolvers_.end()) {
        ThrowNotFound("IInteractionResolver", interaction);
    }
    return found->second;
}

std::shared_ptr<IRandomInteractionResolver> InteractionSystemModel::GetRandomResolver(
    actors::waypoints::Interaction interaction) const {
    auto found = randomResolvers_.find(interaction);
    if (found == randomResolvers_.end()) {
        ThrowNotFound("IRandomInteractionResolver", interaction);
    }
    return found->second;
}

}  // namespace corvalla::world::interactions
