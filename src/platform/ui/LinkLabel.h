#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandlers.h"

namespace corvalla::platform::ui {

// A label whose <link="id"> spans can be clicked: a click on a link publishes its id. It is a
// raycast target, so it takes every click on its rectangle, links or not.
class LinkLabel : public Label, public IPointerClickHandler {
public:
    explicit LinkLabel(std::shared_ptr<render::text::TextLayouter> layouter, std::string name = "LinkLabel");

    rx::Observable<std::string> LinkClicked() const { return linkClicked_; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroy() override { linkClicked_.OnCompleted(); }

private:
    rx::Subject<std::string> linkClicked_;
};

}  // namespace corvalla::platform::ui
