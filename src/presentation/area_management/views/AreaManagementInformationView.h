/*
 * Declares a view whose widgets are all made in code and held by shared pointers. The short
 * setters pass straight to a label, while progress and effect lines carry state of their own: the
 * running tween and the growing list of fields. The accessors hand out the live widgets, so a
 * change made through them shows on screen.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/area_management/IAreaManagementInformationView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::area_management::views {

// The head of the area panel: name, effect lines (one field per line, made as needed), the shift
// time and the upgrade progress bar.
class AreaManagementInformationView final : public IAreaManagementInformationView {
public:
    // Each move of the bar takes this long, whatever the distance.
    static constexpr float kProgressDurationSeconds = 0.4f;
    // A starting number, not a limit: SetEffectTexts adds fields when it needs more.
    static constexpr std::size_t kInitialEffectFields = 4;

    // The area's name goes into areaName (the panel's title) when given, else into a label of its own.
    AreaManagementInformationView(platform::ui::UiElement& parent,
                                  std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets,
                                  std::shared_ptr<platform::tween::TweenRunner> tweens,
                                  std::shared_ptr<platform::ui::Label> areaName = nullptr);
    // Stops the progress tween if one was started.
    ~AreaManagementInformationView() override;

    void SetAreaNameText(const std::string& text) override { areaName_->SetText(text); }
    void SetTimeText(const std::string& text) override { time_->SetText(text); }
    void SetComponentProgressText(const std::string& text) override { progressText_->SetText(text); }
    void ShowTimeObject(bool isShown) override { time_->SetActive(isShown); }
    void SetProgress(double progress) override;
    void SetEffectTexts(const std::vector<std::string>& texts) override;
    void HideEffectTexts() override;

    const std::shared_ptr<platform::ui::Label>& AreaName() const { return areaName_; }
    const std::shared_ptr<platform::ui::Label>& Time() const { return time_; }
    const std::vector<std::shared_ptr<platform::ui::Label>>& EffectFields() const { return effects_; }
    const std::shared_ptr<platform::ui::Image>& ProgressFill() const { return progressFill_; }

private:
    // Appends one hidden line below the existing ones.
    void AddEffectField();

    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::ui::UiElement> root_;
    // Either the caller's label or one made under root_; never null once the constructor has run,
    // provided the builder returns a label.
    std::shared_ptr<platform::ui::Label> areaName_;
    std::shared_ptr<platform::ui::Label> time_;
    std::shared_ptr<platform::ui::Label> progressText_;
    std::shared_ptr<platform::ui::Image> progressFill_;
    // Index equals line position, and the visible fields are the first ones, as many as the last
    // SetEffectTexts had texts.
    std::vector<std::shared_ptr<platform::ui::Label>> effects_;
    // Null until the first SetProgress, hence the checks before Kill.
    std::shared_ptr<platform::tween::Tween> progressTween_;
};

}  // namespace corvalla::presentation::area_management::views
