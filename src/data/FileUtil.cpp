/*
 * Keeps the user's files on disk through AtomicFile, and prepares pictures and ids for them. Names
 * of local pictures and exports pass IsValidFileName before GameConfig turns them into paths.
 * Writes either finish within the call or are queued, so code that checks for or deletes a file
 * waits for its queued writes first. Stores that cannot be read are moved aside, pictures are
 * decoded on request, and GenerateGUID draws from a per-thread pool of random bytes.
 */
#include "data/FileUtil.h"

#include <pthread.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "data/NumberText.h"
#include "data/TextureUtil.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gallery.h"

using platform::AtomicFile;
using platform::Log;
using platform::Texture2D;
using platform::TexturePtr;

namespace fs = std::filesystem;

namespace {

// What is on the disk once the queued writes of `path` are.
bool Exists(const std::string& path) {
    AtomicFile::WaitFor(path);
    std::error_code ec;
    // With an error_code a failed lookup reads as absent instead of throwing.
    return fs::exists(path, ec);
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The other side keeps the photo's shape: size × (1024 / longer side), rounded up, all in floats.
int ScaledSide(int side, int longer, int bound) {
    // The quotient is rounded to float before the multiplication. A 3000 × 2000 photo with bound
    // 1024 gives about 0.3413, then 682.67, so the shorter side becomes 683.
    const float quotient = static_cast<float>(bound) / static_cast<float>(longer);
    const float product = quotient * static_cast<float>(side);
    return static_cast<int>(std::ceil(product));
}

}  // namespace

// --- stores --------------------------------------------------------------------------------------

bool FileUtil::WriteStoreText(const std::string& path, const std::string& text) {
    return AtomicFile::Write(path, text);
}

bool FileUtil::WriteStore(const std::string& path,
                          const std::function<bool(const StoreJsonWriter::Sink&)>& produce) {
    return AtomicFile::Write(path, produce);
}

bool FileUtil::WritesInBackground() {
    return AtomicFile::background();
}

bool FileUtil::QueueStore(const std::string& path,
                          std::function<bool(const StoreJsonWriter::Sink&)> produce) {
    // `produce` may run after this call returns, so it must own what it uses; SaveStore gives it a
    // shared copy of the record.
    return AtomicFile::Queue(path, std::move(produce));
}

std::optional<std::string> FileUtil::ReadStoreText(const std::string& path) {
    // A write killed before its rename would otherwise leave its temporary file for ever.
    AtomicFile::RemoveStaleTemporaries(path);
    if (auto text = AtomicFile::Read(path)) return text;
    // A file that is there but cannot be read must not be saved over either.
    if (Exists(path)) SetAside(path, "the file cannot be read");
    return std::nullopt;
}

void FileUtil::SetAside(const std::string& path, const std::string& reason) {
    Log::Error("FileUtil: the store " + path + " cannot be read (" + reason + ")");
    AtomicFile::MoveAside(path);
}

// --- names ---------------------------------------------------------------------------------------

bool FileUtil::IsValidFileName(std::string_view name) {
    // A NUL would cut the path short at the system call, and a separator or ".." would lead out of
    // the intended folder.
    bool valid = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of("/\\") == std::string_view::npos &&
                 name.find('\0') == std::string_view::npos;
    if (!valid) {
        std::string shown(name);
        std::replace(shown.begin(), shown.end(), '\0', '?');
        Log::Error("FileUtil: \"" + shown + "\" is not a valid file name");
    }
    return valid;
}

// --- pictures ------------------------------------------------------------------------------------

bool FileUtil::CopyUnlessExists(const std::string& target, const std::string& source) {
    // Exists waits for queued writes, so a picture still on its way to the disk counts as present
    // and is not written twice.
    if (Exists(target)) return true;
    auto bytes = AtomicFile::Read(source);
    if (!bytes) {
        Log::Error("FileUtil: cannot read the picture " + source);
        return false;
    }
    return AtomicFile::Write(target, *bytes);
}

bool FileUtil::WriteUnlessExists(const std::string& target, const std::vector<uint8_t>& bytes) {
    if (Exists(target)) return true;
    return AtomicFile::Write(target, bytes);
}

// Shared by the direct and the queued PNG writes. An encoding failure returns before the sink
// receives anything.
bool FileUtil::PngTo(const std::string& target, const Texture2D& texture, const StoreJsonWriter::Sink& sink) {
    auto png = platform::ImageCodec::EncodePng(texture);
    if (png.empty()) {
        Log::Error("FileUtil: cannot encode " + target + " as PNG");
        return false;
    }
    return sink(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool FileUtil::WritePng(const std::string& target, const Texture2D& texture) {
    return AtomicFile::Write(target,
                             [&](const AtomicFile::Sink& sink) { return PngTo(target, texture, sink); });
}

bool FileUtil::SaveLoaclImage(std::string_view fileName, const std::string& path) {
    if (!IsValidFileName(fileName)) return false;
    return CopyUnlessExists(GameConfig::ImageFilePath(fileName), path);
}

bool FileUtil::SaveLoaclImage(std::string_view fileName, const std::vector<uint8_t>& bytes) {
    if (!IsValidFileName(fileName)) return false;
    return WriteUnlessExists(GameConfig::ImageFilePath(fileName), bytes);
}

bool FileUtil::SaveLocalPng(std::string_view fileName, std::shared_ptr<const Texture2D> texture) {
    if (!IsValidFileName(fileName) || !texture) return false;
    std::string target = GameConfig::ImageFilePath(fileName);
    // The lambda may outlive this call, so it holds its own copy of the path and a share of the
    // texture.
    return AtomicFile::Queue(
        target, [target, texture](const AtomicFile::Sink& sink) { return PngTo(target, *texture, sink); });
}

TexturePtr FileUtil::GetLocalTexture(std::string_view fileName) {
    if (!IsValidFileName(fileName)) return nullptr;
    const std::string path = GameConfig::ImageFilePath(fileName);
    auto bytes = AtomicFile::Read(path);
    // A missing picture is an ordinary result and is not logged here; one that does not decode is.
    if (!bytes) return nullptr;
    // Thumbnails and photos stay listed long after they are drawn: their texels may go meanwhile.
    auto texture = platform::ImageCodec::DecodeReleasable(Bytes(*bytes));
    if (!texture) Log::Warning("FileUtil: the picture " + path + " does not decode");
    return texture;
}

TexturePtr FileUtil::GetAsseteTexture(std::string_view fileName) {
    auto asset = shippedPictures ? shippedPictures(fileName) : nullptr;
    if (!asset) return nullptr;
    auto texture = platform::ImageCodec::Decode(asset->bytes);
    if (!texture) Log::Warning("FileUtil: the shipped picture " + std::string(fileName) + " does not decode");
    return texture;
}

void FileUtil::SetShippedPictures(ShippedPictures lookup) {
    shippedPictures = lookup;
}

void FileUtil::DeleteImage(std::string_view fileName) {
    if (!IsValidFileName(fileName)) return;
    const std::string path = GameConfig::ImageFilePath(fileName);
    // A queued write of the picture would bring it back.
    AtomicFile::WaitFor(path);
    std::error_code ec;
    // remove also returns false for a file that was not there, but leaves `ec` clear, so only real
    // failures are logged.
    if (!fs::remove(path, ec) && ec) Log::Error("FileUtil: cannot delete " + path + ": " + ec.message());
}

// --- photos --------------------------------------------------------------------------------------

std::shared_ptr<PhotoData> FileUtil::GetPhonePhoto(const std::string& path) {
    // Trimming serves only this check; the picture is loaded from the path as given.
    if (NumberText::Trim(path).empty()) return nullptr;
    auto texture = platform::Gallery::LoadImage(path);
    if (!texture) return nullptr;
    auto photo = std::make_shared<PhotoData>();
    photo->path = path;
    // Both pointers share one texture until ScalePhoto replaces `texture`, so the original costs
    // no second copy.
    photo->texture = texture;
    photo->originalTexture = texture;
    return photo;
}

void FileUtil::ScalePhoto(PhotoData& data) {
    if (!data.texture) return;
    const int width = data.texture->width(), height = data.texture->height();
    if (width <= MAX_TEXTURE_WIDTH && height <= MAX_TEXTURE_HEIGHT) return;
    int newWidth = MAX_TEXTURE_WIDTH, newHeight = MAX_TEXTURE_HEIGHT;
    // The longer side takes its bound and the other follows. A 2000 × 3000 photo goes through the
    // second branch and becomes 683 × 1024.
    if (height < width)
        newHeight = ScaledSide(height, width, MAX_TEXTURE_WIDTH);
    else
        newWidth = ScaledSide(width, height, MAX_TEXTURE_HEIGHT);
    // If scaling fails, the photo keeps its full-size texture.
    if (auto scaled = TextureUtil::ScaleTexture(*data.texture, newWidth, newHeight)) data.texture = scaled;
}

namespace {

// Random bytes read from the system a few kilobytes at a time: a notebook's load makes an id for
// every element it reads (and then reads the stored one over it), which would otherwise be a
// system call each. Per thread; a forked child starts with none of its parent's.
class RandomBytes {
public:
    // False when the system source failed.
    bool Take(uint8_t* out, size_t count) {
        // The static initialiser registers the handler once per process. The child handler runs on
        // the thread that called fork, the only one in the child, so clearing that thread's count
        // keeps parent and child from handing out the same bytes.
        static const bool kForkHandler = [] {
            ::pthread_atfork(nullptr, nullptr, [] { Current().m_left = 0; });
            return true;
        }();
        (void)kForkHandler;
        // A refill drops any bytes left over, and `count` must not exceed the buffer's 4096. Ids
        // take 16 bytes each, so one refill serves 256 of them.
        if (m_left < count && !Refill()) return false;
        // Unused bytes sit at the end of the buffer: with 4080 left, reading starts at offset 16.
        std::memcpy(out, m_bytes + sizeof m_bytes - m_left, count);
        // Bytes handed out are not kept.
        std::memset(m_bytes + sizeof m_bytes - m_left, 0, count);
        m_left -= count;
        return true;
    }
    static RandomBytes& Current() {
        thread_local RandomBytes bytes;
        return bytes;
    }

private:
    bool Refill() {
        size_t filled = 0;
        while (filled < sizeof m_bytes) {
            // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the
            // loop goes on until the buffer is full.
            ssize_t n = ::getrandom(m_bytes + filled, sizeof m_bytes - filled, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            filled += static_cast<size_t>(n);
        }
        m_left = sizeof m_bytes;
        return true;
    }

    uint8_t m_bytes[4096] = {};
    // Bytes not yet handed out; zero makes the first Take refill.
    size_t m_left{0};
};

}  // namespace

std::string FileUtil::GenerateGUID() {
    uint8_t bytes[16] = {};
    if (!RandomBytes::Current().Take(bytes, sizeof bytes)) {
        Log::Warning("FileUtil: the system random source failed; using the device source");
        std::random_device device;
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // High four bits first: 0x3f becomes "3f".
        text[2 * i] = kHex[bytes[i] >> 4];
        text[2 * i + 1] = kHex[bytes[i] & 0x0f];
    }
    return text;
}

// --- template export -----------------------------------------------------------------------------

bool FileUtil::SaveUploadTemplateImage(std::string_view fileName, std::string_view templateName,
                                       const std::string& path) {
    // Both names are checked because the template name becomes a folder in the path.
    if (!IsValidFileName(fileName) || !IsValidFileName(templateName)) return false;
    return CopyUnlessExists(GameConfig::UploadTemplateImageFilePath(fileName, templateName), path);
}

bool FileUtil::SaveUploadTemplatePNG(std::string_view fileName, std::string_view templateName,
                                     const Texture2D& texture) {
    if (!IsValidFileName(fileName) || !IsValidFileName(templateName)) return false;
    // This goes through Write rather than Queue, so a borrowed texture is enough.
    return WritePng(GameConfig::UploadTemplatePNGFilePath(fileName, templateName), texture);
}
