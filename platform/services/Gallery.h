#pragma once

#include <deque>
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

    // The answer to the next pick, given before the backend is asked (a script or a test stands in
    // for the user, whatever backend is installed); "" cancels.
    void AnswerNext(std::string path) { m_answers.push_back(std::move(path)); }
    size_t pendingAnswers() const { return m_answers.size(); }

    // The folder the user's pictures are in: the desktop gallery lists it, and scripts name
    // pictures relative to it. $XDG_PICTURES_DIR or ~/Pictures until set.
    const std::string& folder() const { return m_folder; }
    void SetFolder(std::string folder);

    void SetBackend(std::unique_ptr<GalleryBackend> backend);
    GalleryBackend& backend() { return *m_backend; }
    // The scripted backend when it is the one installed (the default), else nullptr.
    ScriptedGallery* scripted();

    // Decodes a PNG or JPEG file; nullptr (and a warning) when it cannot.
    static TexturePtr LoadImage(const std::string& path);

private:
    std::unique_ptr<GalleryBackend> m_backend;
    std::deque<std::string> m_answers;
    std::string m_folder;
    bool m_picking{false};
    MainThreadDelivery m_delivery;
};

}  // namespace platform
