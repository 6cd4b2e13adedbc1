#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::shell::views {

// Makes views from one template through the container; each view's object is destroyed when
// the given bag ends (at once when the bag has already ended).
template <class TView>
class IViewFactory {
public:
    virtual ~IViewFactory() = default;

    // At the scope's default place (a root object of its scene).
    virtual std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer) = 0;
    // The same, then its object activated when visible, deactivated otherwise.
    virtual std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer, bool visible) = 0;
    // As a child of parent.
    virtual std::shared_ptr<TView> Instantiate(
        foundation::lifetime::IDisposer& disposer,
        const std::shared_ptr<platform::engine::SceneObject>& parent) = 0;
    virtual std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer,
                                               const std::shared_ptr<platform::engine::SceneObject>& parent,
                                               bool visible) = 0;
};

}  // namespace corvalla::shell::views
