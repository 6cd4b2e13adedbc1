#pragma once

#include <string>
#include <vector>

namespace corvalla::presentation::area_management {

// The head of the area management panel: the area's name, effect lines, shift time and upgrade
// progress.
class IAreaManagementInformationView {
public:
    virtual ~IAreaManagementInformationView() = default;
    virtual void SetAreaNameText(const std::string& text) = 0;
    virtual void SetTimeText(const std::string& text) = 0;
    virtual void SetComponentProgressText(const std::string& text) = 0;
    virtual void ShowTimeObject(bool isShown) = 0;
    // Moves the progress bar to the fraction (0 to 1) over a short tween.
    virtual void SetProgress(double progress) = 0;
    // One line per text, in order; the lines beyond them are hidden.
    virtual void SetEffectTexts(const std::vector<std::string>& texts) = 0;
    virtual void HideEffectTexts() = 0;
};

}  // namespace corvalla::presentation::area_management
