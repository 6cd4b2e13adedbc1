#pragma once

namespace corvalla::shell::services::scenes {

// The cover the screen transition fades: fully transparent at 0, black at 1, and shown only while
// a fade runs.
class IScreenTransitionView {
public:
    virtual ~IScreenTransitionView() = default;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace corvalla::shell::services::scenes
