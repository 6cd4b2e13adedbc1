#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"
#include "platform/rx/ErrorHandler.h"
#include "platform/ui/AxisTransform.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/InheritedState.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::platform::ui {

class Canvas;

// A node of a retained UI tree: a name, an active flag, a rect transform and children, drawn in
// hierarchy order (a parent before its children, children first to last). Elements are made
// with std::make_shared or CreateChild and owned by their parent (root canvases by the UI system
// and whoever keeps them); a handle to a destroyed element stays valid and reports IsDestroyed().
// Main thread only.
//
// Rectangles are in canvas units with y up and name their bottom-left corner. The computed
// rectangles come from the last layout, which runs by itself when something changed and a
// rectangle is asked for (and each frame before drawing and before pointer events).
class UiElement : public std::enable_shared_from_this<UiElement> {
public:
    explicit UiElement(std::string name = "Element");
    virtual ~UiElement() = default;
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- Hierarchy.
    std::shared_ptr<UiElement> Parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UiElement>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    // Throws ArgumentOutOfRangeError past the last child.
    std::shared_ptr<UiElement> Child(std::size_t index) const;
    // Makes a T from the arguments and adds it as the last child.
    template <class T, class... Args>
    std::shared_ptr<T> CreateChild(Args&&... args);
    // Adds the child last (or at index), taking it from its former parent; its rect transform is
    // kept, so it takes its place in the new parent. Throws InvalidOperationError for null, a
    // destroyed element, this element itself or one of its ancestors.
    void AddChild(const std::shared_ptr<UiElement>& child);
    void InsertChild(std::size_t index, const std::shared_ptr<UiElement>& child);
    // Null makes it a root of its own.
    void SetParent(const std::shared_ptr<UiElement>& parent);
    void RemoveFromParent();
    std::size_t SiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for a parent, grandparent, ... (not for the element itself).
    bool IsChildOf(const UiElement& ancestor) const;
    // A direct child by name, or a path of names separated by "/" ("Panel/Close").
    std::shared_ptr<UiElement> Find(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> FindAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(Find(path));
    }

    // Destroys the children, leaves the parent and stops drawing and taking events. Idempotent.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // --- Active flags.
    bool ActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const;

    // --- Rect transform.
    const RectTransform& Transform() const { return transform_; }
    void SetTransform(const RectTransform& transform);
    core::Vector2 AnchorMin() const { return transform_.anchorMin; }
    core::Vector2 AnchorMax() const { return transform_.anchorMax; }
    core::Vector2 Pivot() const { return transform_.pivot; }
    core::Vector2 AnchoredPosition() const { return transform_.anchoredPosition; }
    core::Vector2 SizeDelta() const { return transform_.sizeDelta; }
    core::Vector2 LocalScale() const { return transform_.localScale; }
    core::Vector2 OffsetMin() const { return transform_.OffsetMin(); }
    core::Vector2 OffsetMax() const { return transform_.OffsetMax(); }
    void SetAnchorMin(core::Vector2 anchor);
    void SetAnchorMax(core::Vector2 anchor);
    void SetAnchors(core::Vector2 anchorMin, core::Vector2 anchorMax);
    void SetPivot(core::Vector2 pivot);
    void SetAnchoredPosition(core::Vector2 position);
    void SetSizeDelta(core::Vector2 sizeDelta);
    void SetLocalScale(core::Vector2 scale);
    void SetOffsetMin(core::Vector2 offset);
    void SetOffsetMax(core::Vector2 offset);

    // --- Results of the last layout.
    // In the parent's space, before the element's own scale: the box its content is laid into.
    render::RectF LocalRect() const;
    // In the units of its root canvas, after every scale on the way up.
    render::RectF CanvasRect() const;
    // Screen pixels from the bottom-left; empty when the element is under no root canvas (or a
    // world canvas without a camera).
    render::RectF ScreenRect() const;
    // The canvas at the root of its tree, or null.
    Canvas* RootCanvas() const;
    std::optional<core::Vector2> ScreenToCanvas(core::Vector2 screenPoint) const;
    // A screen point in the element's own space (the space of LocalRect's children).
    std::optional<core::Vector2> ScreenToLocal(core::Vector2 screenPoint) const;
    // Canvas group alpha from above (an element multiplies its own colour by it).
    float InheritedAlpha() const;
    bool IsInteractableInHierarchy() const;
    bool BlocksRaycastsInHierarchy() const;
    // The clip rectangle that applies to this element, in canvas units.
    std::optional<render::RectF> ClipRect() const;

    // --- Raycasts.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) { raycastTarget_ = raycastTarget; }
    // Whether a canvas point falls on the element (the caller has checked flags and clips).
    virtual bool HitTest(core::Vector2 canvasPoint) const;

    // How tall the element wants to be at a width: what a vertical list that controls its
    // children's heights gives it. By default the height its size delta gives.
    virtual float PreferredHeight(float width) const;

protected:
    virtual void OnDraw(DrawContext& /*context*/) {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnDestroy() {}
    // Before the element's rectangle is computed: fitters adjust their own size here.
    virtual void OnBeforeLayout(const render::RectF& /*parentRect*/) {}
    // The element's rectangle in its parent's space.
    virtual render::RectF ComputeLocalRect(const render::RectF& parentRect,
                                           const AxisTransform& parentToCanvas) const;
    // After the element's rectangle is known and before its children's: layout groups place
    // their children here (through DrivenTransform).
    virtual void OnLaidOut() {}
    // What the element and its children take over from above (canvas groups change it).
    virtual InheritedState ApplyGroup(const InheritedState& inherited) const { return inherited; }
    virtual bool ClipsChildren() const { return false; }
    // A nested canvas with its own sort order draws in its own pass.
    virtual bool IsSeparateDrawRoot() const { return false; }

    // Asks for a new layout of the tree (every setter that moves something calls it).
    void MarkLayoutDirty();
    // The transform of an element placed by a layout group, changed without asking for another
    // layout; only from OnBeforeLayout or OnLaidOut.
    static RectTransform& DrivenTransform(UiElement& element) { return element.transform_; }
    // The results of the last layout without running one (for layout hooks).
    const render::RectF& LaidOutLocalRect() const { return localRect_; }
    const render::RectF& LaidOutCanvasRect() const { return canvasRect_; }
    const AxisTransform& LaidOutToCanvas() const { return toCanvas_; }
    const InheritedState& LaidOutState() const { return state_; }

private:
    friend class Canvas;
    friend class UiSystem;
    friend class EventSystem;

    void Attach(std::size_t index, const std::shared_ptr<UiElement>& child);
    void Detach();
    void MarkDestroyed();
    void SetTransformChecked(const RectTransform& transform);
    const UiElement& Top() const;
    void EnsureLaidOut() const;

    // Traversals run by canvases and the UI system.
    // Exceptions from the hooks are reported through `errors` and the walk goes on.
    void LayoutTree(const render::RectF& parentRect, const AxisTransform& parentToCanvas,
                    const InheritedState& inherited, std::vector<std::weak_ptr<Canvas>>& separateRoots,
                    const rx::ErrorHandler& errors);
    void DrawTree(DrawContext& context, bool passRoot, const rx::ErrorHandler& errors);
    void UpdateTree(float deltaTime, const rx::ErrorHandler& errors);
    std::shared_ptr<UiElement> RaycastTree(core::Vector2 canvasPoint, bool passRoot);

    std::string name_;
    std::weak_ptr<UiElement> parent_;
    std::vector<std::shared_ptr<UiElement>> children_;
    RectTransform transform_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool raycastTarget_ = false;
    bool layoutDirty_ = true;  // meaningful on the root of a tree

    render::RectF localRect_;
    render::RectF canvasRect_;
    AxisTransform toCanvas_;
    InheritedState state_;
};

template <class T, class... Args>
std::shared_ptr<T> UiElement::CreateChild(Args&&... args) {
    static_assert(std::is_base_of_v<UiElement, T>, "CreateChild needs a UiElement type");
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    AddChild(child);
    return child;
}

}  // namespace corvalla::platform::ui
