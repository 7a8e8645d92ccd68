/*
 * Keeps one small JSON object on disk in which a member set to true means that class has an
 * unconfirmed save. Nothing is held in memory: each query or change reads the file again, and a
 * change rewrites the whole object. Clearing removes the member, so absent and false mean the
 * same.
 */
#include "profile/CloudSaveMark.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

namespace {

nlohmann::json ReadMarks() {
    auto text = platform::AtomicFile::Read(CloudSaveMark::FilePath());
    if (!text) return nlohmann::json::object();
    auto marks = nlohmann::json::parse(*text, nullptr, false);
    // A damaged mark says nothing for sure; the cloud copy is taken then.
    return marks.is_object() ? marks : nlohmann::json::object();
}

}  // namespace

std::string CloudSaveMark::FilePath() {
    return (std::filesystem::path(GameConfig::DataPath()) / "CloudSavePending.json").string();
}

bool CloudSaveMark::IsSet(std::string_view className) {
    auto marks = ReadMarks();
    auto it = marks.find(className);
    return it != marks.end() && it->is_boolean() && it->get<bool>();
}

void CloudSaveMark::Set(std::string_view className) {
    Write(className, true);
}

void CloudSaveMark::Clear(std::string_view className) {
    Write(className, false);
}

void CloudSaveMark::Write(std::string_view className, bool pending) {
    auto marks = ReadMarks();
    auto it = marks.find(className);
    bool now = it != marks.end() && it->is_boolean() && it->get<bool>();
    // An unchanged state is not written, so repeated saves of one class cost a read each and a
    // single write. Clearing against a damaged file also stops here and leaves that file in place
    // until the next Set replaces it.
    if (now == pending) return;
    if (pending)
        marks[std::string(className)] = true;
    else
        marks.erase(std::string(className));
    if (!platform::AtomicFile::Write(FilePath(), marks.dump() + "\n"))
        platform::Log::Warning("CloudSaveMark: the mark for " + std::string(className) +
                               " could not be written");
}
