#pragma once

#include <string>

#include "platform/render/Texture2D.h"

// A photo from the phone's gallery while it is being placed: `texture` is what the editor shows
// (bounded by FileUtil::ScalePhoto), `originalTexture` the picture as it was loaded.
struct PhotoData {
    std::string path;
    platform::TexturePtr texture;
    platform::TexturePtr originalTexture;
    // The chosen DataPhotoFilter row, 0 for none.
    int fliterID{0};
    // Shown flipped left to right (a copied photo element keeps its flip).
    bool mirror{false};
    // A frame or shape has been cut out of it.
    bool isCut{false};
};
