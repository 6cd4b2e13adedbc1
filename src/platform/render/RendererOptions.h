#pragma once

namespace corvalla::platform::render {

struct RendererOptions {
    bool vsync = true;
    bool software = false;       // force SDL's software renderer for a window
    bool smoothTextures = true;  // linear filtering where the backend offers it
};

}  // namespace corvalla::platform::render
