/*
 * Builds the row of one table type and switches its full state. Like the room card it makes its
 * elements once in the constructor, but its root is a plain element without a background, and a
 * divider line at the bottom parts it from the next row. Whether the divider shows depends on the
 * row's place among its siblings, so RefreshDivider has to be called once the rows are in place.
 */
#include "presentation/management/views/DiningTableBuildItemView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::management::views {

using platform::render::text::HorizontalAlignment;
using platform::render::text::VerticalAlignment;
using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

DiningTableBuildItemView::DiningTableBuildItemView(std::shared_ptr<const WidgetBuilder> sharedWidgets)
    : widgets_(platform::core::RequireNotNull(std::move(sharedWidgets), "widgets")) {
    const WidgetBuilder& widgets = *widgets_;
    root_ = std::make_shared<platform::ui::UiElement>("DiningTableBuildItem");
    root_->SetSizeDelta({0.0f, kHeight});
    icon_ = widgets.AddImage(*root_, "Icon", RectTransform::At({0.0f, 0.5f}, {180.0f, 180.0f}, {30.0f, 0.0f}));
    icon_->SetPreserveAspect(true);
    // Narrower than the flavour text to leave room for the count: 230 plus 300 ends at 530, ten
    // short of the count's offset 540.
    title_ = widgets.AddLabel(*root_, "Title", RectTransform::At({0.0f, 1.0f}, {300.0f, 70.0f}, {230.0f, -20.0f}), 48.0f,
                              WidgetBuilder::kBrown, true);
    title_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    amount_ = widgets.AddLabel(*root_, "AmountOutOfMax", RectTransform::At({0.0f, 1.0f}, {120.0f, 70.0f}, {540.0f, -20.0f}),
                               44.0f, WidgetBuilder::kTerracotta, true);
    flavour_ = widgets.AddLabel(*root_, "Flavour", RectTransform::At({0.0f, 1.0f}, {430.0f, 90.0f}, {230.0f, -90.0f}), 30.0f,
                                WidgetBuilder::kBrown, false, true);
    flavour_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    power_ = widgets.AddLabel(*root_, "Power", RectTransform::At({0.0f, 0.0f}, {430.0f, 50.0f}, {230.0f, 15.0f}), 32.0f,
                              WidgetBuilder::kTeal);
    power_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    purchaseButton_ = widgets.AddButton(*root_, "PurchaseButton", RectTransform::At({1.0f, 0.5f}, {220.0f, 150.0f}, {-25.0f, 0.0f}),
                                        "button/green");
    cost_ = widgets.AddLabel(*purchaseButton_, "Cost", RectTransform::Stretch(8.0f, 8.0f, 8.0f, 8.0f), 38.0f,
                             platform::core::Color::White(), true);
    // Needs the cost label and the button, so it comes after both.
    ui_kit::views::ButtonView::Settings look;
    look.textTransform = cost_;
    look.button = purchaseButton_;
    buttonLook_ = std::make_unique<ui_kit::views::ButtonView>(look);
    checkMark_ = widgets.AddImage(*root_, "CheckMark", RectTransform::At({1.0f, 0.5f}, {120.0f, 120.0f}, {-70.0f, 0.0f}),
                                  "icon/check");
    // A new row starts as not full, until SetMaxStateVisible says otherwise.
    checkMark_->SetActive(false);
    // Starts as a full stretch and is reduced to a strip: the upper anchor drops to the bottom
    // edge, so the height no longer follows the row but is the fixed 6. The width still follows
    // it, less 40; a row 600 wide gets a line of 560, centred by the pivot with 20 free on each
    // side.
    RectTransform line = RectTransform::Stretch();
    line.anchorMax = {1.0f, 0.0f};
    line.pivot = {0.5f, 0.0f};
    line.sizeDelta = {-40.0f, 6.0f};
    divider_ = widgets.AddImage(*root_, "Divider", line, "panel/divider");
}

void DiningTableBuildItemView::SetIcon(const std::string& spriteName) {
    icon_->SetSprite(widgets_->Sprite(spriteName));
}

// The count label is left alone and stays visible on a full row.
void DiningTableBuildItemView::SetMaxStateVisible(bool full) {
    checkMark_->SetActive(full);
    purchaseButton_->SetActive(!full);
    power_->SetActive(!full);
}

// Nothing here listens for changes among the siblings, so call it again after rows are added,
// removed or moved.
void DiningTableBuildItemView::RefreshDivider() {
    auto parent = root_->Parent();
    // Hidden for a row without a parent and for the last one. With three children, index 0 gives 1
    // against 3 and shows the line; index 2 gives 3 against 3 and hides it.
    divider_->SetActive(parent != nullptr && root_->SiblingIndex() + 1 != parent->ChildCount());
}

}  // namespace corvalla::presentation::management::views
