/*
 * Builds the paths of the user's files from persistentDataPath() and fixed folder names, and
 * answers whether this is a debug run. Paths are put together anew on each call. Nothing here
 * creates folders or checks names, so names made from data must be checked by the caller.
 */
#include "data/GameConfig.h"

#include <filesystem>

#include "platform/core/Runtime.h"
#include "platform/services/Application.h"

namespace {

// Registers the reset during static initialisation; the variable exists only to run that call.
[[maybe_unused]] const bool networkReset =
    platform::Runtime::AddReset([] { GameConfig::Network = GameConfig::NetworkType::Offline; });

std::string Join(std::initializer_list<std::string_view> parts) {
    std::filesystem::path path(platform::Application::persistentDataPath());
    // An absolute part would replace everything before it, so "/x" would leave the data folder.
    for (std::string_view part : parts) path /= std::filesystem::path(part);
    return path.string();
}

std::string WithExtension(std::string_view file, std::string_view extension) {
    // Appended, not substituted: "a.b" with ".bytes" gives "a.b.bytes".
    return std::string(file) + std::string(extension);
}

}  // namespace

bool GameConfig::IsDebugMode() {
    // The text may stand anywhere in the identifier, in lower case.
    return platform::Application::identifier().find("ota") != std::string_view::npos ||
           platform::Application::isDebugBuild();
}

std::string GameConfig::DataPath() {
    return Join({"Data"});
}
std::string GameConfig::UserInfoPath() {
    return Join({"Data", "UserInfo.json"});
}
std::string GameConfig::BookDataPath() {
    return Join({"Data", "BookData.json"});
}
std::string GameConfig::ChargeDataPath() {
    return Join({"Data", "ChargeData.json"});
}
std::string GameConfig::YardDataPath() {
    return Join({"Data", "YardData.json"});
}
std::string GameConfig::AchievementDataPath() {
    return Join({"Data", "AchievementData.json"});
}
std::string GameConfig::EventDataPath() {
    return Join({"Data", "TimeEventData.json"});
}

std::string GameConfig::ImagePath() {
    return Join({"ImageData"});
}
std::string GameConfig::ImageFilePath(std::string_view file) {
    return Join({"ImageData", WithExtension(file, ".bytes")});
}

std::string GameConfig::UploadTemplatePath() {
    return Join({"UploadData", "Template"});
}
std::string GameConfig::UploadTemplateDataFilePath(std::string_view file, std::string_view templateName) {
    // Each template has its own folder: file "card" of template "t1" goes to
    // UploadData/Template/t1/card.json.
    return Join({"UploadData", "Template", templateName, WithExtension(file, ".json")});
}
std::string GameConfig::UploadTemplateImageFilePath(std::string_view file, std::string_view templateName) {
    return Join({"UploadData", "Template", templateName, WithExtension(file, ".bytes")});
}
std::string GameConfig::UploadTemplatePNGFilePath(std::string_view file, std::string_view templateName) {
    return Join({"UploadData", "Template", templateName, WithExtension(file, ".png")});
}
