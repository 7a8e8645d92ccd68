#pragma once

#include <string>
#include <string_view>

// Where the user's files live under the persistent data folder, and the build constants.
class GameConfig {
public:
    enum class NetworkType { Online = 0, Offline = 1 };

    // Offline: no cloud call is made anywhere. The start-up chooses Online when the settings name a
    // backend (CloudSettings); it is Offline again when the runtime ends.
    static inline NetworkType Network{NetworkType::Offline};

    static constexpr int DEFAULT_LINE_SIZE{80};
    static constexpr std::string_view DEFAULT_COLOR{"255_255_255"};
    static constexpr float DEFAULT_LINE_ALPHA{1.0f};
    static constexpr float DEFAULT_TAPE_ALPHA{1.0f};

    // Debug builds, or an application identifier containing "ota". Kept here, below every room
    // that asks, so that GameManager::IsDebugMode and the profile's services read the same flag.
    static bool IsDebugMode();

    static std::string DataPath();
    static std::string UserInfoPath();
    static std::string BookDataPath();
    static std::string ChargeDataPath();
    static std::string YardDataPath();
    static std::string AchievementDataPath();
    static std::string EventDataPath();

    static std::string ImagePath();
    // The picture named `file`, with the extension ".bytes" whatever its format.
    static std::string ImageFilePath(std::string_view file);

    static std::string UploadTemplatePath();
    static std::string UploadTemplateDataFilePath(std::string_view file, std::string_view templateName);
    static std::string UploadTemplateImageFilePath(std::string_view file, std::string_view templateName);
    static std::string UploadTemplatePNGFilePath(std::string_view file, std::string_view templateName);
};
