/*
 * Implements the element tree: ownership and order of children, lazy layout, and the recursive
 * walks that lay out, draw, update and raycast. Setters only mark the root of the tree dirty; the
 * getters for computed results then call EnsureLaidOut, which has the root canvas lay out the tree
 * if needed. LayoutTree stores each element's rectangles, transform and inherited state, and
 * DrawTree and RaycastTree read those stored results without refreshing them, so a layout has to
 * come first. Parents own their children strongly while children point back weakly, so code that
 * detaches an element must hold its own reference.
 */
#include "platform/ui/UiElement.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/Canvas.h"

namespace corvalla::platform::ui {

namespace {

// No clip means unlimited, so the result is then the rectangle itself. Rectangles that don't meet
// give a zero size and not nullopt, which would read as unclipped: x ranges 0..10 and 20..30 give
// left 20, right 10 and width 0. Bottom() serves as the upper edge here because y points up.
std::optional<render::RectF> Intersect(const std::optional<render::RectF>& clip, const render::RectF& rect) {
    if (!clip) {
        return rect;
    }
    float left = std::max(clip->x, rect.x);
    float bottom = std::max(clip->y, rect.y);
    float right = std::min(clip->Right(), rect.Right());
    float top = std::min(clip->Bottom(), rect.Bottom());
    return render::RectF{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Runs one hook and reports whatever it throws, so a failing element doesn't stop the walk over
// the others. `where` names the phase in the report.
template <class F>
void Guarded(const rx::ErrorHandler& errors, const char* where, F&& action) {
    try {
        action();
    } catch (...) {
        rx::ReportError(errors, where, std::current_exception());
    }
}

}  // namespace

UiElement::UiElement(std::string name) : name_(std::move(name)) {}

// --- Hierarchy.

std::shared_ptr<UiElement> UiElement::Child(std::size_t index) const {
    if (index >= children_.size()) {
        throw core::ArgumentOutOfRangeError("index", "UiElement " + name_ + " has no child at that index");
    }
    return children_[index];
}

void UiElement::AddChild(const std::shared_ptr<UiElement>& child) {
    Attach(children_.size(), child);
}

void UiElement::InsertChild(std::size_t index, const std::shared_ptr<UiElement>& child) {
    Attach(index, child);
}

// Shared by AddChild and InsertChild. Every check comes before the first change, so a rejected
// child leaves both trees as they were.
void UiElement::Attach(std::size_t index, const std::shared_ptr<UiElement>& child) {
    if (child == nullptr) {
        throw core::InvalidOperationError("UiElement " + name_ + ": cannot add a null child");
    }
    if (destroyed_ || child->destroyed_) {
        throw core::InvalidOperationError("UiElement " + name_ + ": cannot add " + child->name_ +
                                          ", one of them is destroyed");
    }
    // A cycle would make the upward walks in Top and IsChildOf endless and let the elements own
    // each other forever.
    if (child.get() == this || IsChildOf(*child)) {
        throw core::InvalidOperationError("UiElement " + name_ + ": cannot add " + child->name_ +
                                          ", it would contain itself");
    }
    std::shared_ptr<UiElement> keep = child;  // the old parent may hold the last reference
    // Within the same parent, Detach shifts the later siblings down by one, so an index past the
    // child's old place must follow. With A, B, C, inserting A at 2 becomes index 1 in B, C and
    // gives B, A, C: A still lands before C.
    if (child->Parent().get() == this) {
        auto current = std::find(children_.begin(), children_.end(), child);
        if (current != children_.end() && static_cast<std::size_t>(current - children_.begin()) < index) {
            --index;
        }
    }
    child->Detach();
    // Clamped after Detach, when the list has its final length; too large an index appends.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = weak_from_this();
    MarkLayoutDirty();
}

// The caller must hold a strong reference: the erase may drop the parent's, which can be the last
// one, and layoutDirty_ is written after it.
void UiElement::Detach() {
    auto parent = Parent();
    if (!parent) {
        return;
    }
    parent->MarkLayoutDirty();
    auto& siblings = parent->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    parent_.reset();
    if (found != siblings.end()) {
        siblings.erase(found);
    }
    // The element is now the root of its own tree, so its own flag counts from here on.
    layoutDirty_ = true;
}

void UiElement::SetParent(const std::shared_ptr<UiElement>& parent) {
    if (parent) {
        parent->AddChild(shared_from_this());
    } else {
        RemoveFromParent();
    }
}

void UiElement::RemoveFromParent() {
    std::shared_ptr<UiElement> keep = shared_from_this();
    Detach();
}

// Returns 0 for a root as well as for a first child.
std::size_t UiElement::SiblingIndex() const {
    auto parent = Parent();
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

void UiElement::SetSiblingIndex(std::size_t index) {
    auto parent = Parent();
    if (!parent) {
        return;
    }
    auto& siblings = parent->children_;
    std::size_t current = SiblingIndex();
    // The parent's list holds at least this element, so the subtraction can't wrap. The index is
    // the place after the move: with A, B, C, moving A to 1 gives B, A, C, whereas InsertChild at
    // 1 would leave A first.
    index = std::min(index, siblings.size() - 1);
    if (index == current) {
        return;
    }
    // Keeps the element alive between the erase and the insert.
    std::shared_ptr<UiElement> self = siblings[current];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), self);
    MarkLayoutDirty();
}

void UiElement::SetAsLastSibling() {
    if (auto parent = Parent()) {
        SetSiblingIndex(parent->children_.size() - 1);
    }
}

bool UiElement::IsChildOf(const UiElement& ancestor) const {
    for (auto p = Parent(); p; p = p->Parent()) {
        if (p.get() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Takes one name per round and descends into the first direct child that has it. There is no
// backtracking: if two children are called "Panel" and only the second holds "Close",
// "Panel/Close" finds nothing. An empty path gives null, never this element.
std::shared_ptr<UiElement> UiElement::Find(std::string_view path) const {
    const UiElement* current = this;
    std::shared_ptr<UiElement> found;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                found = child;
                break;
            }
        }
        if (!found) {
            return nullptr;
        }
        current = found.get();
    }
    return found;
}

void UiElement::Destroy() {
    if (destroyed_) {
        return;
    }
    // Detach may release the parent's reference, which could otherwise end this object before
    // MarkDestroyed runs.
    std::shared_ptr<UiElement> keep = shared_from_this();
    Detach();
    MarkDestroyed();
}

// Sets the flag first, so a Destroy call on this element from a hook returns at once. The children
// are moved to a local list, which hooks can't alter during the loop, and their OnDestroy runs
// before this element's own.
void UiElement::MarkDestroyed() {
    destroyed_ = true;
    std::vector<std::shared_ptr<UiElement>> children = std::move(children_);
    children_.clear();
    for (const auto& child : children) {
        child->parent_.reset();
        child->MarkDestroyed();
    }
    try {
        OnDestroy();
    } catch (...) {
        // No handler is passed down here, so the report goes out with an empty one. Catching lets
        // the rest of the subtree be destroyed.
        rx::ReportError({}, "ui destroy", std::current_exception());
    }
}

// --- Active flags.

void UiElement::SetActive(bool active) {
    if (activeSelf_ != active) {
        activeSelf_ = active;
        MarkLayoutDirty();
    }
}

bool UiElement::ActiveInHierarchy() const {
    // Destroying leaves activeSelf_ as it was, so the flag has to be checked separately.
    if (destroyed_) {
        return false;
    }
    for (const UiElement* e = this; e != nullptr; e = e->parent_.lock().get()) {
        if (!e->activeSelf_) {
            return false;
        }
    }
    return true;
}

// --- Rect transform.

void UiElement::SetTransformChecked(const RectTransform& transform) {
    // All transform setters end here. Writing an equal transform costs no layout, so callers may
    // set the same value every frame.
    if (!(transform == transform_)) {
        transform_ = transform;
        MarkLayoutDirty();
    }
}

void UiElement::SetTransform(const RectTransform& transform) {
    SetTransformChecked(transform);
}

void UiElement::SetAnchorMin(core::Vector2 anchor) {
    RectTransform t = transform_;
    t.anchorMin = anchor;
    SetTransformChecked(t);
}

void UiElement::SetAnchorMax(core::Vector2 anchor) {
    RectTransform t = transform_;
    t.anchorMax = anchor;
    SetTransformChecked(t);
}

void UiElement::SetAnchors(core::Vector2 anchorMin, core::Vector2 anchorMax) {
    RectTransform t = transform_;
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    SetTransformChecked(t);
}

void UiElement::SetPivot(core::Vector2 pivot) {
    RectTransform t = transform_;
    t.pivot = pivot;
    SetTransformChecked(t);
}

void UiElement::SetAnchoredPosition(core::Vector2 position) {
    RectTransform t = transform_;
    t.anchoredPosition = position;
    SetTransformChecked(t);
}

void UiElement::SetSizeDelta(core::Vector2 sizeDelta) {
    RectTransform t = transform_;
    t.sizeDelta = sizeDelta;
    SetTransformChecked(t);
}

void UiElement::SetLocalScale(core::Vector2 scale) {
    RectTransform t = transform_;
    t.localScale = scale;
    SetTransformChecked(t);
}

void UiElement::SetOffsetMin(core::Vector2 offset) {
    RectTransform t = transform_;
    t.SetOffsetMin(offset);
    SetTransformChecked(t);
}

void UiElement::SetOffsetMax(core::Vector2 offset) {
    RectTransform t = transform_;
    t.SetOffsetMax(offset);
    SetTransformChecked(t);
}

// --- Layout results.

const UiElement& UiElement::Top() const {
    const UiElement* top = this;
    for (auto p = top->Parent(); p; p = p->Parent()) {
        top = p.get();
    }
    return *top;
}

// EnsureLaidOut reads only the root's flag, so a change anywhere makes the whole tree due for
// layout.
void UiElement::MarkLayoutDirty() {
    // Every element is owned through a shared_ptr, so the cast only drops the const of Top().
    const_cast<UiElement&>(Top()).layoutDirty_ = true;
}

void UiElement::EnsureLaidOut() const {
    const UiElement& top = Top();
    if (!top.layoutDirty_) {
        return;
    }
    // Only a canvas can start a layout. Under any other root the flag stays set and the getters
    // return whatever was stored last.
    if (auto* canvas = dynamic_cast<const Canvas*>(&top)) {
        const_cast<Canvas*>(canvas)->LayoutNow();
    }
}

render::RectF UiElement::LocalRect() const {
    EnsureLaidOut();
    return localRect_;
}

render::RectF UiElement::CanvasRect() const {
    EnsureLaidOut();
    return canvasRect_;
}

Canvas* UiElement::RootCanvas() const {
    return const_cast<Canvas*>(dynamic_cast<const Canvas*>(&Top()));
}

render::RectF UiElement::ScreenRect() const {
    Canvas* root = RootCanvas();
    if (root == nullptr) {
        return {};
    }
    EnsureLaidOut();
    auto toScreen = root->CanvasToScreen();
    return toScreen ? toScreen->Apply(canvasRect_) : render::RectF{};
}

std::optional<core::Vector2> UiElement::ScreenToCanvas(core::Vector2 screenPoint) const {
    Canvas* root = RootCanvas();
    if (root == nullptr) {
        return std::nullopt;
    }
    return root->ScreenPointToCanvas(screenPoint);
}

// Goes from screen to canvas units, then back through this element's toCanvas_. The result is
// empty without a root canvas, when the canvas can't map the point, or when the transform has no
// inverse.
std::optional<core::Vector2> UiElement::ScreenToLocal(core::Vector2 screenPoint) const {
    auto canvasPoint = ScreenToCanvas(screenPoint);
    if (!canvasPoint) {
        return std::nullopt;
    }
    EnsureLaidOut();
    auto inverse = toCanvas_.Inverse();
    if (!inverse) {
        return std::nullopt;
    }
    return inverse->Apply(*canvasPoint);
}

float UiElement::InheritedAlpha() const {
    EnsureLaidOut();
    return state_.alpha;
}

bool UiElement::IsInteractableInHierarchy() const {
    EnsureLaidOut();
    return state_.interactable;
}

bool UiElement::BlocksRaycastsInHierarchy() const {
    EnsureLaidOut();
    return state_.blocksRaycasts;
}

std::optional<render::RectF> UiElement::ClipRect() const {
    EnsureLaidOut();
    return state_.clip;
}

bool UiElement::HitTest(core::Vector2 canvasPoint) const {
    // Uses the stored rectangle without running a layout, so the caller must make sure it is
    // current.
    return canvasRect_.Contains(canvasPoint);
}

float UiElement::PreferredHeight(float /*width*/) const {
    return transform_.sizeDelta.y;
}

render::RectF UiElement::ComputeLocalRect(const render::RectF& parentRect,
                                          const AxisTransform& /*parentToCanvas*/) const {
    return transform_.Compute(parentRect);
}

// --- Traversals.

void UiElement::LayoutTree(const render::RectF& parentRect, const AxisTransform& parentToCanvas,
                           const InheritedState& inherited, std::vector<std::weak_ptr<Canvas>>& separateRoots,
                           const rx::ErrorHandler& errors) {
    // This hook may change the element's own transform, so it has to run before the rectangle is
    // computed from it. Inactive elements are laid out as well, unlike in the draw and update
    // walks.
    Guarded(errors, "ui layout", [&] { OnBeforeLayout(parentRect); });
    localRect_ = ComputeLocalRect(parentRect, parentToCanvas);
    // The own scale is applied about this point: x = 10, width 100 and pivot 0.5 put it at 60.
    core::Vector2 pivotPoint{localRect_.x + localRect_.width * transform_.pivot.x,
                             localRect_.y + localRect_.height * transform_.pivot.y};
    // A root ignores its own scale: the canvas scaler (or the world scale) sizes it.
    core::Vector2 scale = parent_.expired() ? core::Vector2{1.0f, 1.0f} : transform_.localScale;
    toCanvas_ = parentToCanvas * AxisTransform::ScaleAbout(pivotPoint, scale);
    canvasRect_ = toCanvas_.Apply(localRect_);
    state_ = ApplyGroup(inherited);
    if (IsSeparateDrawRoot()) {
        // The cast is unchecked, so only a Canvas may return true from IsSeparateDrawRoot.
        separateRoots.push_back(std::static_pointer_cast<Canvas>(shared_from_this()));
    }
    // Runs once this element's results are stored and before the children are visited, so anchors
    // driven here take effect in the same pass.
    Guarded(errors, "ui layout", [&] { OnLaidOut(); });
    // The element's own clip narrows only what its children inherit; its own state keeps the clip
    // from above.
    InheritedState forChildren = state_;
    if (ClipsChildren()) {
        forChildren.clip = Intersect(state_.clip, canvasRect_);
    }
    // Hooks may change the child list, which would invalidate iterators; the index is checked
    // against the current size and the copied pointer keeps the child alive during its visit.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<UiElement> child = children_[i];
        child->layoutDirty_ = false;
        child->LayoutTree(localRect_, toCanvas_, forChildren, separateRoots, errors);
    }
}

void UiElement::DrawTree(DrawContext& context, bool passRoot, const rx::ErrorHandler& errors) {
    // passRoot is true for the element a pass starts from, which would otherwise skip itself as a
    // separate root. Nested ones are left to their own pass.
    if (!activeSelf_ || destroyed_ || (!passRoot && IsSeparateDrawRoot())) {
        return;
    }
    Guarded(errors, "ui draw", [&] { OnDraw(context); });
    if (children_.empty()) {
        return;
    }
    bool clips = ClipsChildren();
    if (clips) {
        auto clip = Intersect(state_.clip, canvasRect_);
        render::PixelRect pixels = context.ToPixels(*clip);
        // Nothing of the children could show. Returning before PushClipRect keeps pushes and pops
        // paired.
        if (clip->width <= 0.0f || clip->height <= 0.0f || pixels.IsEmpty()) {
            return;
        }
        context.renderer.PushClipRect(pixels);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<UiElement> child = children_[i];
        child->DrawTree(context, false, errors);
    }
    if (clips) {
        context.renderer.PopClipRect();
    }
}

void UiElement::UpdateTree(float deltaTime, const rx::ErrorHandler& errors) {
    if (!activeSelf_ || destroyed_) {
        return;
    }
    // OnUpdate may remove or destroy this element. The reference keeps it valid, and after a
    // destroy children_ is empty, so the loop ends at once.
    std::shared_ptr<UiElement> keep = shared_from_this();
    Guarded(errors, "ui update", [&] { OnUpdate(deltaTime); });
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<UiElement> child = children_[i];
        child->UpdateTree(deltaTime, errors);
    }
}

std::shared_ptr<UiElement> UiElement::RaycastTree(core::Vector2 canvasPoint, bool passRoot) {
    // An element that doesn't block raycasts hides its whole subtree from them; a descendant can't
    // turn them back on.
    if (!activeSelf_ || destroyed_ || (!passRoot && IsSeparateDrawRoot()) || !state_.blocksRaycasts) {
        return nullptr;
    }
    bool insideClip = !state_.clip || state_.clip->Contains(canvasPoint);
    if (!insideClip) {
        return nullptr;  // the clip holds for every descendant too
    }
    // Without clipping, children are tried even where they stick out of this rectangle.
    if (!ClipsChildren() || canvasRect_.Contains(canvasPoint)) {
        // Last to first, since later children are drawn on top; three children are tried as 2, 1,
        // 0. The decrement inside the condition keeps the unsigned index from wrapping in the
        // body.
        for (std::size_t i = children_.size(); i-- > 0;) {
            if (auto hit = children_[i]->RaycastTree(canvasPoint, false)) {
                return hit;
            }
        }
    }
    // Tried after the children because the element is drawn behind them.
    if (raycastTarget_ && HitTest(canvasPoint)) {
        return shared_from_this();
    }
    return nullptr;
}

}  // namespace corvalla::platform::ui
