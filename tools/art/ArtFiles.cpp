/*
 * Puts finished files in place in two steps: each writer fills `<path>.tmp`, and Replace renames
 * it over the final name only once the write has succeeded.
 */
#include "ArtFiles.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace art {
namespace fs = std::filesystem;

namespace {

bool Replace(const std::string& temporary, const std::string& final) {
    std::error_code ec;
    fs::rename(temporary, final, ec);
    if (ec) {
        platform::Log::Error("art: cannot write " + final + ": " + ec.message());
        // The reason is logged first, because this call reuses `ec`.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

bool ArtFiles::WritePng(cairo_surface_t* picture, const std::string& path) {
    std::string temporary = path + ".tmp";
    if (cairo_surface_write_to_png(picture, temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
        platform::Log::Error("art: cannot write " + path);
        return false;
    }
    return Replace(temporary, path);
}

bool ArtFiles::WriteText(const std::string& text, const std::string& path) {
    std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename. Binary mode keeps newlines as
        // given.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            platform::Log::Error("art: cannot write " + path);
            return false;
        }
    }
    return Replace(temporary, path);
}

bool ArtFiles::MakeFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // An existing folder makes create_directories return false without an error, so only `ec`
    // tells failure.
    if (ec) platform::Log::Error("art: cannot make the folder " + dir + ": " + ec.message());
    return !ec;
}

}  // namespace art
