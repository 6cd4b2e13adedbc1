#pragma once

#include <memory>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::shell::views {

struct ViewLifetime {
    // Destroys the view's object when the bag ends, unless it is gone by then (destroyed by
    // someone else, or registered twice).
    static void DestroyOnDisposal(const platform::engine::Component& view,
                                  foundation::lifetime::IDisposer& disposer) {
        std::weak_ptr<platform::engine::SceneObject> weak = view.GetSceneObject();
        foundation::lifetime::DisposerExtensionsUtil::OnDisposal(disposer, [weak] {
            if (auto object = weak.lock(); object && !object->IsDestroyed()) {
                object->Destroy();
            }
        });
    }
};

}  // namespace corvalla::shell::views
