#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "presentation/effects/ISortingOrderComponent.h"

namespace corvalla::presentation::effects {

// A zone of the world that changes the drawing order of what walks through it: entering, an actor
// takes the enter order (to pass behind or in front of furniture); leaving, the exit order when
// that is set, else it keeps the enter order. Things without a sorting order pass unchanged.
// The zone's polygon is relative to its object's position; the sorting zones of the world view
// tell the trigger who enters and leaves.
class SortingTrigger final : public platform::engine::Component {
public:
    struct Settings {
        bool setOnEnter = true;
        int enterSortingOrder = 0;
        bool setOnExit = false;
        int exitSortingOrder = 0;
    };

    SortingTrigger(std::vector<platform::core::Vector2> shape, Settings settings)
        : shape_(std::move(shape)), settings_(settings) {}

    const std::vector<platform::core::Vector2>& Shape() const { return shape_; }
    const Settings& GetSettings() const { return settings_; }

    void OnTriggerEnter(const platform::engine::SceneObject& other) const {
        if (settings_.setOnEnter) {
            SetOrder(other, settings_.enterSortingOrder);
        }
    }
    void OnTriggerExit(const platform::engine::SceneObject& other) const {
        if (settings_.setOnExit) {
            SetOrder(other, settings_.exitSortingOrder);
        }
    }

private:
    static void SetOrder(const platform::engine::SceneObject& other, int order) {
        if (const auto sorted = other.GetComponent<ISortingOrderComponent>()) {
            sorted->SetAllSortingOrders(order);
        }
    }

    std::vector<platform::core::Vector2> shape_;
    Settings settings_;
};

}  // namespace corvalla::presentation::effects
