#pragma once

#include <cstddef>
#include <vector>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/dialog/ITutorialDialogModifier.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"

namespace corvalla::presentation::tutorials::dialog {

// The tutorial's speech bubble: the list of texts it shows, the one showing, and whether it is
// visible. Continuing past the last text hides it and reports the list done. Nothing is stored.
class TutorialDialogModel final : public foundation::lifetime::AbstractDisposableFeature,
                                  public ITutorialDialogProvider,
                                  public ITutorialDialogModifier {
public:
    using Interfaces = platform::di::Interfaces<ITutorialDialogProvider, ITutorialDialogModifier>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    TutorialDialogModel();
    ~TutorialDialogModel() override;

    // ITutorialDialogProvider
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return isVisible_; }
    const platform::rx::IReadOnlyReactiveProperty<presentation::tutorials::TutorialType>& TutorialType()
        const override {
        return tutorialType_;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& CurrentDialogTextId() const override {
        return currentDialogTextId_;
    }
    platform::rx::Observable<platform::rx::Unit> OnDialogStepsCompleted() const override {
        return onDialogStepsCompleted_;
    }
    // The next text, or past the last one: hidden, then the list is reported done. Nothing while
    // the dialog is hidden, so a stray call cannot finish a list the player has not seen.
    void Continue() override;

    // ITutorialDialogModifier
    void SetIsVisible(bool value) override;
    // An empty list does nothing.
    void ShowDialogSteps(presentation::tutorials::TutorialType tutorialType,
                         std::vector<int> dialogTextIds) override;

private:
    platform::rx::ReactiveProperty<bool> isVisible_{false};
    platform::rx::ReactiveProperty<presentation::tutorials::TutorialType> tutorialType_{
        presentation::tutorials::TutorialType::StartGameTutorial};
    platform::rx::ReactiveProperty<int> currentDialogTextId_{0};
    platform::rx::Subject<platform::rx::Unit> onDialogStepsCompleted_;
    std::size_t currentIndex_ = 0;
    std::vector<int> dialogTextIds_;
};

}  // namespace corvalla::presentation::tutorials::dialog
