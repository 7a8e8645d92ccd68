#pragma once

#include <string>

#include <cairo.h>

namespace art {

// Writes the generator's outputs beside their final names and renames them over it, so an
// interrupted build never leaves a torn picture for the next one to trust.
class ArtFiles {
public:
    static bool WritePng(cairo_surface_t* picture, const std::string& path);
    static bool WriteText(const std::string& text, const std::string& path);
    // Creates the folder (and its parents); logs and yields false when it cannot.
    static bool MakeFolder(const std::string& dir);
};

}  // namespace art
