#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "world/night/INightLightsView.h"

namespace corvalla::world::night::views {

// The dressing's night lights (lamps and glows in the additive pass, the lit windows), faded
// together by their alpha.
class NightLightVisualsView final : public platform::engine::Component, public INightLightsView {
public:
    void AddLight(std::shared_ptr<platform::render::SpriteRenderer> light);

    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override;

    const std::vector<std::shared_ptr<platform::render::SpriteRenderer>>& Lights() const { return lights_; }

private:
    std::vector<std::shared_ptr<platform::render::SpriteRenderer>> lights_;
    float alpha_ = 0.0f;
};

}  // namespace corvalla::world::night::views
