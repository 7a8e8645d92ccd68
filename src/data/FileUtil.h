#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameConfig.h"
#include "data/PhotoData.h"
#include "data/StoreClone.h"
#include "data/StoreJson.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Texture2D.h"

// The user's files: one save per store, the one reading rule every store owner follows, pictures,
// photos from the gallery and new element ids. Every write replaces its file atomically.
//
// Names made from data (element ids, page ids, thumbnail and template names) must be plain file
// names: an invalid one is logged and the operation does nothing (reads give nothing).
class FileUtil {
public:
    static constexpr int MAX_TEXTURE_WIDTH{1024};
    static constexpr int MAX_TEXTURE_HEIGHT{1024};

    // --- stores ----------------------------------------------------------------------------------
    // Each writes the whole root record; false (logged) when the file could not be written, in
    // which case the record in memory keeps its change and the old file stays as it was. With
    // background writes (platform::AtomicFile::SetBackground) the record is copied here and written
    // on the writer thread; false then says that the last write of the file failed, and this save
    // carries the change again. Every read of the file here waits for its queued writes.
    template <class T>
    static bool SaveUserinfo(const T& o) {
        return SaveStore(GameConfig::UserInfoPath(), o);
    }
    template <class T>
    static bool SaveBookData(const T& o) {
        return SaveStore(GameConfig::BookDataPath(), o);
    }
    template <class T>
    static bool SaveChargeData(const T& o) {
        return SaveStore(GameConfig::ChargeDataPath(), o);
    }
    template <class T>
    static bool SaveYardData(const T& o) {
        return SaveStore(GameConfig::YardDataPath(), o);
    }
    template <class T>
    static bool SaveAchievementData(const T& o) {
        return SaveStore(GameConfig::AchievementDataPath(), o);
    }
    template <class T>
    static bool SaveEventData(const T& o) {
        return SaveStore(GameConfig::EventDataPath(), o);
    }
    template <class T>
    static bool SaveStore(const std::string& path, const T& o) {
        // Straight from the record to the file: a large store is never held whole as text.
        if (!WritesInBackground())
            return WriteStore(
                path, [&o](const StoreJsonWriter::Sink& sink) { return StoreJson::WriteTo(o, sink); });
        auto copy = std::make_shared<const T>(StoreClone::Copy(o));
        return QueueStore(
            path, [copy](const StoreJsonWriter::Sink& sink) { return StoreJson::WriteTo(*copy, sink); });
    }

    // The reading rule: the record read from `path` over a freshly constructed T, or std::nullopt
    // when there is no such file. A file that exists but is not the record is moved aside as
    // "<path>.bad-<yyyyMMddHHmmss>" and logged, and reads as missing: the owner builds its defaults
    // without destroying what was there.
    template <class T>
    static std::optional<T> ReadStore(const std::string& path) {
        auto text = ReadStoreText(path);
        if (!text) return std::nullopt;
        T record{};
        std::string error;
        if (StoreJson::Read(*text, record, &error)) return record;
        SetAside(path, error);
        return std::nullopt;
    }

    // --- pictures in the pictures folder ---------------------------------------------------------
    // The first copy wins: nothing happens when the picture already exists. True when the picture
    // is there afterwards.
    static bool SaveLoaclImage(std::string_view fileName, const std::string& path);
    static bool SaveLoaclImage(std::string_view fileName, const std::vector<uint8_t>& bytes);
    // Replaces an existing picture of that name. With background writes the picture is encoded
    // and written on the writer thread, which keeps `texture`: nothing may change it any more.
    static bool SaveLocalPng(std::string_view fileName, std::shared_ptr<const platform::Texture2D> texture);
    // PNG or JPEG; nullptr when the picture is missing or does not decode.
    static platform::TexturePtr GetLocalTexture(std::string_view fileName);
    // A picture shipped with the built-in templates (the preloaded "imageData" assets).
    static platform::TexturePtr GetAsseteTexture(std::string_view fileName);
    // The asset lookup lives above this room and registers where the shipped pictures are found
    // (ResourcesManager::GetImageData); until then there are none.
    using ShippedPictures = platform::TextAssetPtr (*)(std::string_view name);
    static void SetShippedPictures(ShippedPictures lookup);
    static void DeleteImage(std::string_view fileName);

    // --- photos from the phone -------------------------------------------------------------------
    // nullptr for an empty or blank path and for a picture that does not load.
    static std::shared_ptr<PhotoData> GetPhonePhoto(const std::string& path);
    // Bounds `texture` to MAX_TEXTURE_WIDTH × MAX_TEXTURE_HEIGHT keeping its shape (32-bit float
    // arithmetic, sides rounded up); `originalTexture` keeps the picture as loaded.
    static void ScalePhoto(PhotoData& data);

    // 128 random bits from the system as 32 lower-case hexadecimal digits.
    static std::string GenerateGUID();

    // --- template export -------------------------------------------------------------------------
    template <class T>
    static bool SaveUploadTemplateData(std::string_view name, std::string_view templateName, const T& o) {
        if (!IsValidFileName(name) || !IsValidFileName(templateName)) return false;
        return WriteStoreText(GameConfig::UploadTemplateDataFilePath(name, templateName),
                              StoreJson::Write(o));
    }
    // Copies the file at `path` unless the exported picture exists.
    static bool SaveUploadTemplateImage(std::string_view fileName, std::string_view templateName,
                                        const std::string& path);
    // Replaces an existing exported picture.
    static bool SaveUploadTemplatePNG(std::string_view fileName, std::string_view templateName,
                                      const platform::Texture2D& texture);

    // The one check for names made from data: not empty, no "/", "\" or NUL, not "." or "..".
    // Logs the name it refuses.
    static bool IsValidFileName(std::string_view name);

private:
    static bool WriteStoreText(const std::string& path, const std::string& text);
    static bool WriteStore(const std::string& path,
                           const std::function<bool(const StoreJsonWriter::Sink&)>& produce);
    static bool WritesInBackground();
    static bool QueueStore(const std::string& path,
                           std::function<bool(const StoreJsonWriter::Sink&)> produce);
    static std::optional<std::string> ReadStoreText(const std::string& path);
    static void SetAside(const std::string& path, const std::string& reason);
    static bool CopyUnlessExists(const std::string& target, const std::string& source);
    static bool WriteUnlessExists(const std::string& target, const std::vector<uint8_t>& bytes);
    static bool WritePng(const std::string& target, const platform::Texture2D& texture);
    // The PNG of `texture` handed to `sink`; false (logged) when it does not encode.
    static bool PngTo(const std::string& target, const platform::Texture2D& texture,
                      const StoreJsonWriter::Sink& sink);

    static inline ShippedPictures shippedPictures{nullptr};
};
