/*
 * Lists the PNG and JPEG files of one folder and gets one of them picked. A pick reads the folder
 * afresh, then hands the sorted list and the answer callback to the installed chooser; without a
 * chooser it answers on the spot with the newest file, or with "" when there is none. The folder
 * is settled at construction.
 */
#include "platform/services/FolderGallery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The extension is lowered first, so "A.JPG" passes. The lambda takes unsigned char because
// std::tolower is undefined for negative values.
bool IsImageName(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

FolderGallery::FolderGallery(std::string folder)
    : m_folder(folder.empty() ? DefaultFolder() : std::move(folder)) {}

std::string FolderGallery::DefaultFolder() {
    // An unset or relative value falls through to HOME.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && pictures[0] == '/')
        return pictures;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/Pictures";
}

std::vector<std::string> FolderGallery::ListImages() const {
    struct Entry {
        fs::file_time_type time{};
        std::string path;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    // An error while stepping ends the loop, but the files found so far are still returned.
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Separate from `ec`, so one unreadable file does not end the listing.
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !IsImageName(it->path())) continue;
        entries.push_back({it->last_write_time(fileError), it->path().string()});
    }
    if (ec) Log::Warning("Gallery: cannot list " + m_folder + ": " + ec.message());
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time > b.time : a.path < b.path;
    });
    std::vector<std::string> paths;
    for (auto& e : entries) paths.push_back(std::move(e.path));
    return paths;
}

void FolderGallery::PickImage(Answer answer) {
    auto files = ListImages();
    if (m_chooser) {
        m_chooser(std::move(files), std::move(answer));
        return;
    }
    if (files.empty()) {
        Log::Info("Gallery: no pictures in " + m_folder);
        answer("");
        return;
    }
    Log::Info("Gallery: no chooser installed; taking the newest picture " + files.front());
    answer(files.front());
}

}  // namespace platform
