#pragma once

namespace corvalla::foundation::layout {

// What a DragDisabledInputModule asks of the UI event system it runs in. "The module" stands for
// the module's own scene object, which selects nothing of the interface.
class IDragInputEventSystem {
public:
    virtual ~IDragInputEventSystem() = default;

    // The event system's selected object is the module.
    virtual void SelectModule() = 0;
    // The selected object is something other than the module.
    virtual bool HasForeignSelection() const = 0;
    // A new pointer event to the selected object: pointer-exit, then pointer-up.
    virtual void SendExitAndUpToSelection() = 0;
    // The current drag's selected, pointer-enter and press objects all become the module.
    virtual void ReleaseDragTargets() = 0;
};

}  // namespace corvalla::foundation::layout
