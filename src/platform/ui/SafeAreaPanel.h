#pragma once

#include <string>

#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// Keeps the chosen edges of its rectangle inside the screen's safe area (notches, rounded
// corners, system bars), in whatever canvas it sits. Stretched over a screen canvas it is the
// content area the HUD and panels are laid into.
class SafeAreaPanel : public UiElement {
public:
    struct Edges {
        bool left = true;
        bool right = true;
        bool top = true;
        bool bottom = true;
    };

    explicit SafeAreaPanel(std::string name = "SafeArea");

    const Edges& FollowedEdges() const { return edges_; }
    void SetFollowedEdges(const Edges& edges);

protected:
    render::RectF ComputeLocalRect(const render::RectF& parentRect,
                                   const AxisTransform& parentToCanvas) const override;

private:
    Edges edges_;
};

}  // namespace corvalla::platform::ui
