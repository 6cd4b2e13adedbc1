#pragma once

#include <memory>

#include "economy/components/ComponentHighlightVisualConfig.h"
#include "economy/components/ComponentLevelLooks.h"
#include "platform/engine/Component.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::economy::components::views {

// Finds a sprite of the world's art by its name; null when it is missing.
using SpriteLookup = std::function<const platform::render::Sprite*(const std::string&)>;

// One sprite of a component in the world: shows the look of a level (or hides), and flashes in
// pulses while the component is highlighted. Sits on the object of its sprite renderer.
class UpgradeableRoomComponentView final : public platform::engine::Component {
public:
    UpgradeableRoomComponentView(std::shared_ptr<platform::render::SpriteRenderer> renderer,
                                 ComponentLevelLooks looks,
                                 std::shared_ptr<const ComponentHighlightVisualConfig> highlight,
                                 std::shared_ptr<platform::tween::TweenRunner> tweens, SpriteLookup sprites);

    // InvalidOperationError for a level without a look.
    void UpdateComponent(int level);
    void Highlight(int currentLevel, int nextLevel);
    void StopHighlight(int currentLevel);

    bool IsFlashing() const;
    const platform::render::SpriteRenderer& Renderer() const { return *renderer_; }

protected:
    void OnDestroy() override;

private:
    void PauseFlash();

    std::shared_ptr<platform::render::SpriteRenderer> renderer_;
    ComponentLevelLooks looks_;
    std::shared_ptr<const ComponentHighlightVisualConfig> highlight_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    SpriteLookup sprites_;
    platform::core::Color flashColor_ = platform::core::Color::White();
    std::shared_ptr<platform::tween::Sequence> flash_;
};

}  // namespace corvalla::economy::components::views
