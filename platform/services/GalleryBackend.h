#pragma once

#include <functional>
#include <string>

namespace platform {

// Lets the user choose one picture from the phone's photos.
class GalleryBackend {
public:
    using Answer = std::function<void(std::string path)>;

    virtual ~GalleryBackend() = default;
    // Answers exactly once, now or later: the chosen image file, or an empty path when cancelled.
    virtual void PickImage(Answer answer) = 0;
};

}  // namespace platform
