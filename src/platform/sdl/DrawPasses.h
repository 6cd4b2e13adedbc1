#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ErrorBoundary.h"
#include "platform/render/Renderer.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::platform::sdl {

// What draws into a frame: the world, the UI, overlays. Passes run in ascending order, ties in
// the order they were added; one that throws is reported and the others still draw.
class DrawPasses {
public:
    using Pass = std::function<void(render::Renderer&)>;

    // Disposing the result removes the pass. Throws ArgumentNullError for an empty pass.
    rx::DisposablePtr Add(int order, Pass pass);
    void Draw(render::Renderer& renderer, engine::ErrorBoundary& errors);
    bool IsEmpty() const;

private:
    struct Entry {
        int order = 0;
        Pass pass;  // empty once removed
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace corvalla::platform::sdl
