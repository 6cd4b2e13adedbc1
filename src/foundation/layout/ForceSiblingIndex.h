#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IFrameSource.h"

namespace corvalla::foundation::layout {

// Keeps its object at a fixed place among its siblings (drawn last, or at a given index): from
// the moment it is attached it checks every frame, while its object is active, whether the
// parent's number of children changed, and then moves the object back into place. The first
// check counts as a change. A root object has no parent to watch and is left alone.
class ForceSiblingIndex final : public platform::engine::Component {
public:
    // fixedIndex below 0 counts as 0; one past the last sibling as the last place. Throws
    // ArgumentNullError without frames.
    ForceSiblingIndex(std::shared_ptr<platform::rx::IFrameSource> frames, bool forceLast, int fixedIndex);
    ~ForceSiblingIndex() override;

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    void Check();
    void PutInPlace(platform::engine::SceneObject& object) const;

    std::shared_ptr<platform::rx::IFrameSource> frames_;
    bool forceLast_;
    int fixedIndex_;
    std::optional<std::size_t> watchedChildCount_;
    platform::rx::DisposablePtr watch_;
};

}  // namespace corvalla::foundation::layout
