/*
 * Taps a button three times and counts which of its two signals fires: once enabled, once with its
 * own flag off, and once inside a disabled group.
 */
#include "presentation/ui_kit/views/ReactiveButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::presentation::ui_kit::views {
namespace {

TEST(ReactiveButtonTest, RefusedClicksFollowTheButtonsOwnFlag) {
    platform::ui::UiSystem ui;
    ui.SetScreenSize({100, 100});
    auto canvas = ui.CreateScreenCanvas("Screen");
    auto group = canvas->CreateChild<platform::ui::CanvasGroup>("Group");
    // Group and button both stretch over the 100 x 100 canvas, so a tap at (50, 50) lands on the
    // button.
    group->SetTransform(platform::ui::RectTransform::Stretch());
    auto button = group->CreateChild<ReactiveButton>();
    button->SetTransform(platform::ui::RectTransform::Stretch());
    int clicks = 0;
    int refused = 0;
    auto a = button->OnButtonClicked().Subscribe([&] { ++clicks; });
    auto b = button->OnInactiveButtonClicked().Subscribe([&] { ++refused; });
    auto tap = [&] {
        ui.PointerDown(1, {50, 50});
        ui.PointerUp(1, {50, 50});
    };

    tap();
    button->SetInteractable(false);
    tap();
    // A group that blocks interaction refuses nothing in the button's name.
    button->SetInteractable(true);
    group->SetInteractable(false);
    tap();
    // The first tap is the one click and the second the one refusal; the third, stopped by the
    // group, adds to neither count.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace corvalla::presentation::ui_kit::views
