#pragma once

#include <memory>

namespace platform {

class SurfaceBackend;
class TextShaper;

// What draws and lays out text: one per program, installed by the backend's own library from a
// static initialiser, so that nothing above render knows which one it is.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The pixels of a new surface, `width` × `height`, transparent.
    virtual std::unique_ptr<SurfaceBackend> MakeSurface(int width, int height) = 0;
    virtual TextShaper& textShaper() = 0;

    static void Install(RenderBackend& backend);
    // The installed backend; null (logged the first time) when the program links none.
    static RenderBackend* Get();
};

}  // namespace platform
