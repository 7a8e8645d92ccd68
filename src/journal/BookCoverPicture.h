#pragma once

namespace platform {
class Image;
}

// A notebook's cover on a screen, at one of the sizes its atlas holds.
class BookCoverPicture {
public:
    enum class Size { Full, Medium, Small };

    // The cover row's picture; a row or a picture that is missing shows none.
    static void Show(platform::Image* image, int coverId, Size size);
};
