#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/GalleryBackend.h"

namespace platform {

// The desktop's photos: the image files (PNG, JPEG) of one folder, by default the user's
// pictures folder. Who chooses among them is a seam: an on-screen chooser installs itself with
// SetChooser; without one the newest picture is taken.
class FolderGallery : public GalleryBackend {
public:
    // Gets the files, newest first; answers the chosen one or "" once.
    using Chooser = std::function<void(std::vector<std::string> files, Answer answer)>;

    // An empty folder means DefaultFolder().
    explicit FolderGallery(std::string folder = "");

    // $XDG_PICTURES_DIR, else ~/Pictures.
    static std::string DefaultFolder();

    const std::string& folder() const { return m_folder; }
    // Full paths, newest first (then by name).
    std::vector<std::string> ListImages() const;
    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    void PickImage(Answer answer) override;

private:
    std::string m_folder;
    Chooser m_chooser;
};

}  // namespace platform
