#include "world/night/views/NightLightVisualsView.h"

namespace corvalla::world::night::views {

void NightLightVisualsView::AddLight(std::shared_ptr<platform::render::SpriteRenderer> light) {
    light->SetAlpha(alpha_);
    lights_.push_back(std::move(light));
}

void NightLightVisualsView::SetAlpha(float alpha) {
    alpha_ = alpha;
    for (const auto& light : lights_) {
        light->SetAlpha(alpha);  // the tint, and with it the colour, stays
    }
}

}  // namespace corvalla::world::night::views
