#pragma once

#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/services/GalleryBackend.h"

namespace platform {

class FolderGallery;
class Runtime;

// The desktop's picture chooser: a screen over everything else with the gallery folder's pictures
// as thumbnails, newest first. A tap on one answers with it; the close button cancels.
class GalleryChooser {
public:
    // Thumbnails are made for at most this many pictures.
    static constexpr size_t MAX_PICTURES{60};
    static constexpr int THUMBNAIL_SIZE{240};

    explicit GalleryChooser(Runtime& runtime) : m_runtime(runtime) {}

    // Makes a chooser the folder gallery's.
    static void Install(Runtime& runtime, FolderGallery& gallery);

    void Show(std::vector<std::string> files, GalleryBackend::Answer answer);
    bool open() const { return m_root.get() != nullptr; }
    // The chooser's screen while it is open.
    Node* root() const { return m_root.get(); }

private:
    void Answer(std::string path);

    Runtime& m_runtime;
    Ref<Node> m_root{};
    GalleryBackend::Answer m_answer{};
};

}  // namespace platform
