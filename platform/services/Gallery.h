#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"
#include "platform/services/GalleryBackend.h"
#include "platform/services/MainThreadDelivery.h"

namespace platform {

class Runtime;
class ScriptedGallery;

// Picks one picture from the user's photos. Headless runs answer from a script; a window host
// installs the desktop gallery.
class Gallery {
public:
    using Completion = std::function<void(const std::string& path)>;

    static Gallery& Get();

    explicit Gallery(Runtime&);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // `done` runs on the main thread in a later frame with the chosen file, or "" when the user
    // cancelled. Only one pick is open at a time; a second one is cancelled at once.
    void PickImage(Completion done);
    bool picking() const { return m_picking; }

    void SetBackend(std::unique_ptr<GalleryBackend> backend);
    GalleryBackend& backend() { return *m_backend; }
    // The scripted backend when it is the one installed (the default), else nullptr.
    ScriptedGallery* scripted();

    // Decodes a PNG or JPEG file; nullptr (and a warning) when it cannot.
    static TexturePtr LoadImage(const std::string& path);

private:
    std::unique_ptr<GalleryBackend> m_backend;
    bool m_picking{false};
    MainThreadDelivery m_delivery;
};

}  // namespace platform
