/*
 * Builds one restroom spot per component at construction and then answers every search from that
 * fixed list. A subclass supplies the waypoint kind, the component list and the search rule; the
 * spot type supplies the factory. Later unlocks need no rebuild, because each spot reads its
 * component's unlock state when asked whether it is available.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "economy/components/IUpgradeableComponentProvider.h"
#include "platform/core/Errors.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/interactions/InteractionSearch.h"

namespace corvalla::world::bathroom {

// A finder over restroom spots paired with components: the i-th component gets the i-th waypoint
// of the kind; surplus waypoints get no spot. Fewer waypoints than components is a wiring error
// (InvalidOperationError). TSpot is made by its factory from (waypoint, component).
template <class TSpot>
class ComponentSpotResolver : public interactions::IInteractionResolver {
public:
    // Chosen once by the subclass: FirstFit takes the requested capacity into the search,
    // FirstAvailable leaves it out.
    enum class Rule : int { FirstFit = 0, FirstAvailable = 1 };

    actors::waypoints::Interaction Interaction() const override { return interaction_; }
    bool TryFindInteraction(int capacity,
                            std::shared_ptr<interactions::IInteractionProvider>& spot) override {
        // Under FirstAvailable the capacity is dropped, so a request for 3 runs the same search as
        // a request for 1.
        return rule_ == Rule::FirstFit ? interactions::InteractionSearch::FirstFit(spots_, capacity, spot)
                                       : interactions::InteractionSearch::FirstAvailable(spots_, spot);
    }

    const std::vector<std::shared_ptr<TSpot>>& Spots() const { return spots_; }

protected:
    ComponentSpotResolver(
        actors::waypoints::Interaction interaction, Rule rule,
        const std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>& components,
        const actors::waypoints::IWaypointSelectionProvider& waypointSelection,
        typename TSpot::Factory& spotFactory)
        : interaction_(interaction), rule_(rule) {
        const auto& waypoints = waypointSelection.GetAll(interaction);
        // The unchecked waypoints[i] in the loop relies on this test. With 3 components, 2
        // waypoints throw before any spot is made, while 5 waypoints leave indexes 3 and 4 unused.
        if (waypoints.size() < components.size()) {
            throw platform::core::InvalidOperationError(fmt::format(
                "The world has {0} spots of kind {1} for {2} restroom components", waypoints.size(),
                actors::waypoints::InteractionExtensions::ToString(interaction), components.size()));
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            spots_.push_back(spotFactory.Create(waypoints[i], components[i]));
        }
    }

private:
    actors::waypoints::Interaction interaction_;
    Rule rule_;
    // Filled only by the constructor, so index i here matches index i of the component list.
    std::vector<std::shared_ptr<TSpot>> spots_;
};

}  // namespace corvalla::world::bathroom
