/*
 * Saves stores, photos, thumbnails and exported templates through FileUtil into the fixture's data
 * folder, then checks the files and what reads back. Stores go from struct to JSON to file and
 * return through ReadStore, which moves a damaged file aside and clears leftover temporaries.
 * Copied photos keep their first content, while PNG pictures and stores are replaced. The last two
 * tests turn on background writing, where reads and deletions must come after the writes queued
 * before them.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "framework/ResourcesManager.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gate.h"
#include "support/AppFixture.h"

using platform::DateTime;
using platform::LogLevel;
using platform::Texture2D;

namespace fs = std::filesystem;

namespace {

// A small store with a number, a list and a date-time, enough to show how each is written.
// STORE_FIELDS names the saved fields, and the JSON expected below has them in that order.
struct Profile {
    int coin{0};
    std::vector<int> ids;
    DateTime lastLoginTime{DateTime::Make(1970, 1, 1)};
    STORE_FIELDS(coin, ids, lastLoginTime)
};

Profile WithCoin(int coin) {
    Profile profile;
    profile.coin = coin;
    return profile;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::shared_ptr<Texture2D> Solid(int width, int height, platform::Color32 colour) {
    auto texture = Texture2D::Create(width, height);
    texture->Fill(colour);
    return texture;
}

std::vector<uint8_t> Jpeg(int width, int height) {
    // Three bytes per pixel, all 200, make a plain grey picture. The cast comes first so that the
    // whole product is computed as size_t.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 200), jpeg;
    // The encoder hands over its output in pieces, so the callback appends each to the vector it
    // gets through the context pointer. The lambda captures nothing because it has to convert to a
    // plain function pointer.
    stbi_write_jpg_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(out);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpeg, width, height, 3, rgb.data(), 90);
    return jpeg;
}

// A store whose records are shared, as the application's are.
struct Entry {
    std::string kind;
    float amount{0};
    STORE_FIELDS(kind, amount)
};
// "last" may point to a record that is also in "entries", so one change through either pointer
// shows in both. The background test depends on this.
struct Book {
    std::vector<std::shared_ptr<Entry>> entries;
    std::shared_ptr<Entry> last;
    STORE_FIELDS(entries, last)
};

// A picture large enough that its encode takes a while.
std::shared_ptr<Texture2D> Noise(int side) {
    auto texture = Texture2D::Create(side, side);
    // The fixed start gives the same picture on each run. Unsigned arithmetic wraps at 32 bits by
    // definition, and the top byte is used because the low bits of such a generator repeat
    // quickly.
    uint32_t state = 1;
    for (uint8_t& byte : texture->data())
        byte = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    return texture;
}

class FileUtilTest : public app::test::AppFixture {
protected:
    // Paths under the data folder, as the folder's own relative names.
    std::string Data(const std::string& name) const { return data.File(name); }
    bool Exists(const std::string& name) const { return fs::exists(Data(name)); }
    // Every file below the data folder, relative to it.
    std::set<std::string> AllFiles() const {
        std::set<std::string> files;
        // Folders are left out, so an empty result means that no file exists, even if a folder was
        // created.
        for (auto& entry : fs::recursive_directory_iterator(data.path()))
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), data.path()).string());
        return files;
    }
};

}  // namespace

TEST_F(FileUtilTest, EachStoreIsSavedWholeToItsFileAndReadBack) {
    struct Case {
        // The lambdas give six separate calls one signature, so a single loop can check them all.
        std::function<bool(const Profile&)> save;
        std::string (*path)();
        const char* file;
    } cases[] = {
        {[](const Profile& p) { return FileUtil::SaveUserinfo(p); }, GameConfig::UserInfoPath,
         "Data/UserInfo.json"},
        {[](const Profile& p) { return FileUtil::SaveBookData(p); }, GameConfig::BookDataPath,
         "Data/BookData.json"},
        {[](const Profile& p) { return FileUtil::SaveChargeData(p); }, GameConfig::ChargeDataPath,
         "Data/ChargeData.json"},
        {[](const Profile& p) { return FileUtil::SaveYardData(p); }, GameConfig::YardDataPath,
         "Data/YardData.json"},
        {[](const Profile& p) { return FileUtil::SaveAchievementData(p); }, GameConfig::AchievementDataPath,
         "Data/AchievementData.json"},
        {[](const Profile& p) { return FileUtil::SaveEventData(p); }, GameConfig::EventDataPath,
         "Data/TimeEventData.json"},
    };
    // The ids are out of order on purpose: the saved text must keep 3 before 1.
    Profile profile{12, {3, 1}, DateTime::Make(2026, 12, 27, 10, 0, 0)};
    for (const auto& c : cases) {
        EXPECT_EQ(c.path(), Data(c.file));
        ASSERT_TRUE(c.save(profile)) << c.file;
        EXPECT_EQ(data.Get(c.file), R"({"coin":12,"ids":[3,1],"lastLoginTime":"2026-12-27T10:00:00"})");
        auto back = FileUtil::ReadStore<Profile>(c.path());
        ASSERT_TRUE(back) << c.file;
        EXPECT_EQ(back->coin, 12);
        EXPECT_EQ(back->ids, (std::vector<int>{3, 1}));
        EXPECT_EQ(back->lastLoginTime, profile.lastLoginTime);
    }
    // A second save replaces the first, leaving no temporary files behind.
    profile.coin = 13;
    ASSERT_TRUE(FileUtil::SaveUserinfo(profile));
    EXPECT_EQ(FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath())->coin, 13);
    // Six stores make six files. A temporary left by one of the seven saves would raise the count.
    EXPECT_EQ(data.List("Data").size(), 6u);
}

TEST_F(FileUtilTest, AMissingStoreReadsAsMissingWithoutNoise) {
    // A store that doesn't exist yet is a normal state: the read gives nothing, creates no file
    // and logs no error.
    EXPECT_FALSE(FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath()));
    EXPECT_TRUE(AllFiles().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FileUtilTest, ADamagedStoreIsMovedAsideAndReadsAsMissing) {
    // The cases fail at different stages. Some aren't complete JSON, while others parse but don't
    // fit the fields: a quoted 12 isn't converted to an int, 4294967296 is 2 to the power 32 and
    // too large for one, and the date has the wrong form. The last puts a folder where the file
    // should be.
    struct Case {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"bad JSON", [&] { data.Put("Data/UserInfo.json", R"({"coin":12,"ids":[3,)"); }},
        {"empty file", [&] { data.Put("Data/UserInfo.json", ""); }},
        {"wrong type", [&] { data.Put("Data/UserInfo.json", R"({"coin":"12"})"); }},
        {"out of range", [&] { data.Put("Data/UserInfo.json", R"({"coin":4294967296})"); }},
        {"bad date-time", [&] { data.Put("Data/UserInfo.json", R"({"lastLoginTime":"27/12/2026"})"); }},
        {"null", [&] { data.Put("Data/UserInfo.json", "null"); }},
        {"not a file", [&] { fs::create_directories(Data("Data/UserInfo.json/inside")); }},
    };
    // The suffix is the time of the move, 2026-12-27 10:00:00, without separators. A constant name
    // can match only while the application's clock stands still at that moment.
    const std::string aside = "Data/UserInfo.json.bad-20261227100000";
    for (const auto& c : cases) {
        // Each case would use the same name for the moved file, so the one from the case before
        // has to go first.
        fs::remove_all(Data("Data"));
        c.damage();
        log.Clear();
        // Both values are taken before the read, which moves the file away. A folder has no bytes
        // to compare, so that case checks only that it was moved.
        const bool wasFile = fs::is_regular_file(Data("Data/UserInfo.json"));
        const std::string before = wasFile ? data.Get("Data/UserInfo.json") : "";

        EXPECT_FALSE(FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath())) << c.name;
        EXPECT_FALSE(Exists("Data/UserInfo.json")) << c.name;
        ASSERT_TRUE(Exists(aside)) << c.name;
        if (wasFile) {
            EXPECT_EQ(data.Get(aside), before) << c.name;
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside)) << c.name;

        // The owner starts afresh; what was there stays beside it.
        ASSERT_TRUE(FileUtil::SaveUserinfo(Profile{}));
        // The new save must succeed with the damaged file still beside it, and must not overwrite
        // that file.
        EXPECT_TRUE(FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath())) << c.name;
        EXPECT_TRUE(Exists(aside)) << c.name;
    }
}

TEST_F(FileUtilTest, AnInterruptedWriteLeavesTheLastStoreReadable) {
    ASSERT_TRUE(FileUtil::SaveUserinfo(WithCoin(5)));
    // What a crash between writing and renaming leaves: a torn temporary file beside the store.
    data.Put("Data/UserInfo.json.tmp-4242-0", R"({"coin":6,"ids":[)");
    // The torn file is ignored because the store is opened by its exact name, so the last complete
    // save is what reads back.
    auto read = FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coin, 5);
    ASSERT_TRUE(FileUtil::SaveUserinfo(WithCoin(7)));
    EXPECT_EQ(FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath())->coin, 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FileUtilTest, AStoresLoadRemovesTheTemporariesOfItsKilledWrites) {
    ASSERT_TRUE(FileUtil::SaveUserinfo(WithCoin(5)));
    const std::string own = std::to_string(::getpid());
    // The number after "tmp-" is the process that wrote the file, and it decides the outcome. A
    // file goes if that process no longer runs or is this one, and stays if another running
    // process may still need it, such as process 1.
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {"Data/UserInfo.json.tmp-2147483646-0", true},   // its writer is gone
        {"Data/UserInfo.json.tmp-" + own + "-7", true},  // no write of it runs during its load
        {"Data/UserInfo.json.tmp-1-0", false},           // a running process may be writing it
        {"Data/UserInfo.json.tmp-notes", false},         // not a temporary of ours
        {"Data/BookData.json.tmp-2147483646-0", false},  // another store's, left to its own load
        {"Data/UserInfo.json.bad-20261227100000", false},
    };
    // All of them hold torn JSON, so taking any for the store would make the read fail.
    for (const auto& c : cases) data.Put(c.name, R"({"coin":6,"ids":[)");
    auto read = FileUtil::ReadStore<Profile>(GameConfig::UserInfoPath());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coin, 5);
    for (const auto& c : cases) EXPECT_EQ(Exists(c.name), !c.removed) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FileUtilTest, AFailedSaveIsLoggedAndWritesNothing) {
    data.Put("Data", "a file where the folder should be");
    // A plain file already has the folder's name, so the folder can't be created. The save has to
    // report this by its result and the log, and leave that file as it was.
    EXPECT_FALSE(FileUtil::SaveYardData(WithCoin(1)));
    EXPECT_GT(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(data.Get("Data"), "a file where the folder should be");
    EXPECT_EQ(AllFiles(), (std::set<std::string>{"Data"}));
}

TEST_F(FileUtilTest, NamesMadeFromDataPassOneCheck) {
    // A valid name is a single path component: other scripts, spaces and a leading dot are fine,
    // but separators of either kind, "." and ".." are not. The last case gives its length
    // explicitly, since the text would otherwise end at the zero byte and become a valid "a".
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {FileUtil::GenerateGUID(), true},
        {"17", true},
        {"template_cover_01", true},
        {"我的 模板", true},
        {".notes", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../Data/UserInfo", false},
        {"a/b", false},
        {"..\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtil::IsValidFileName(c.name), c.valid) << c.name;

    // A refused name reaches no file, inside the folder or outside it.
    data.Put("Data/UserInfo.bytes", "keep");
    // This file exists and can be copied, so a copy refused below is refused for its name and not
    // for its source. The file put before it lies where "../Data/UserInfo" would lead from the
    // picture folder.
    data.Put("ImageData/x.bytes", "keep");
    auto texture = Solid(2, 2, {1, 2, 3, 255});
    log.Clear();
    for (const std::string bad : {"", "..", "../Data/UserInfo", "a/b", "a\\b"}) {
        EXPECT_FALSE(FileUtil::SaveLoaclImage(bad, Bytes("new")));
        EXPECT_FALSE(FileUtil::SaveLoaclImage(bad, Data("ImageData/x.bytes")));
        EXPECT_FALSE(FileUtil::SaveLocalPng(bad, texture));
        EXPECT_FALSE(FileUtil::GetLocalTexture(bad));
        FileUtil::DeleteImage(bad);
        EXPECT_FALSE(FileUtil::SaveUploadTemplateData("page", bad, Profile{}));
        // The folder name is checked as well as the file name, so the bad name is tried in both
        // places.
        EXPECT_FALSE(FileUtil::SaveUploadTemplateData(bad, "mine", Profile{}));
        EXPECT_FALSE(FileUtil::SaveUploadTemplateImage(bad, "mine", Data("ImageData/x.bytes")));
        EXPECT_FALSE(FileUtil::SaveUploadTemplatePNG("thumb", bad, *texture));
    }
    // Nine calls for each of five names must log one error each, 45 in all. This includes
    // DeleteImage, which has no result to check here.
    EXPECT_EQ(log.Count(LogLevel::Error), 5 * 9);
    EXPECT_EQ(AllFiles(), (std::set<std::string>{"Data/UserInfo.bytes", "ImageData/x.bytes"}));
    EXPECT_EQ(data.Get("Data/UserInfo.bytes"), "keep");
}

TEST_F(FileUtilTest, ACopiedPhotoKeepsItsFirstCopy) {
    data.Put("gallery/first.jpg", "first photo bytes");
    data.Put("gallery/second.jpg", "second photo bytes");
    EXPECT_TRUE(FileUtil::SaveLoaclImage("e1", Data("gallery/first.jpg")));
    // Once an id has a file, a later save succeeds without writing, whether it is given a path or
    // bytes. True therefore means that the picture is present, not that this content was stored.
    EXPECT_TRUE(FileUtil::SaveLoaclImage("e1", Data("gallery/second.jpg")));
    EXPECT_TRUE(FileUtil::SaveLoaclImage("e1", Bytes("other bytes")));
    EXPECT_EQ(data.Get("ImageData/e1.bytes"), "first photo bytes");
    EXPECT_EQ(GameConfig::ImageFilePath("e1"), Data("ImageData/e1.bytes"));

    EXPECT_TRUE(FileUtil::SaveLoaclImage("e2", Bytes("given bytes")));
    EXPECT_TRUE(FileUtil::SaveLoaclImage("e2", Data("gallery/first.jpg")));
    EXPECT_EQ(data.Get("ImageData/e2.bytes"), "given bytes");

    EXPECT_FALSE(FileUtil::SaveLoaclImage("e3", Data("gallery/missing.jpg")));
    // A copy that fails must leave no empty file, or the rule of keeping the first copy would hold
    // on to it for good.
    EXPECT_FALSE(Exists("ImageData/e3.bytes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.jpg"));
}

TEST_F(FileUtilTest, ThumbnailsAreReplacedAndPicturesLoadBack) {
    ASSERT_TRUE(FileUtil::SaveLocalPng("3", Solid(4, 2, {255, 0, 0, 255})));
    // The second picture has another size, so the width read back tells which is stored. Unlike a
    // copied photo, a thumbnail is replaced.
    ASSERT_TRUE(FileUtil::SaveLocalPng("3", Solid(3, 5, {0, 0, 255, 255})));
    auto thumbnail = FileUtil::GetLocalTexture("3");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width(), 3);
    // Pixels count from 0, so (2, 4) is the far corner of a picture 3 wide and 5 high.
    EXPECT_EQ(thumbnail->GetPixel32(2, 4), (platform::Color32{0, 0, 255, 255}));

    // JPEG and PNG data both go under the ".bytes" ending, so the loader has to recognise the
    // format from the content.
    ASSERT_TRUE(FileUtil::SaveLoaclImage("photo", Jpeg(8, 6)));
    auto photo = FileUtil::GetLocalTexture("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->height(), 6);

    ASSERT_TRUE(FileUtil::SaveLoaclImage("junk", Bytes("not a picture")));
    EXPECT_FALSE(FileUtil::GetLocalTexture("junk"));
    EXPECT_FALSE(FileUtil::GetLocalTexture("absent"));

    FileUtil::DeleteImage("3");
    // Deleting again finds no file and has to pass quietly over that.
    FileUtil::DeleteImage("3");
    EXPECT_FALSE(Exists("ImageData/3.bytes"));
    EXPECT_FALSE(FileUtil::GetLocalTexture("3"));
}

TEST_F(FileUtilTest, ShippedPicturesComeFromThePreloadedImageData) {
    auto asset = std::make_shared<platform::TextAsset>();
    asset->name = "tpl_photo";
    asset->bytes = platform::ImageCodec::EncodePng(*Solid(5, 4, {9, 9, 9, 255}));
    auto junk = std::make_shared<platform::TextAsset>();
    junk->bytes = Bytes("not a picture");
    ResourcesManager::imageData = {{"tpl_photo", asset}, {"tpl_junk", junk}};

    auto texture = FileUtil::GetAsseteTexture("tpl_photo");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_FALSE(FileUtil::GetAsseteTexture("tpl_junk"));
    EXPECT_FALSE(FileUtil::GetAsseteTexture("tpl_absent"));
    // The map is static and outlives the test, so it is emptied for the tests that follow.
    ResourcesManager::imageData.clear();
}

TEST_F(FileUtilTest, PhonePhotosLoadFromTheirPath) {
    platform::ImageCodec::WritePng(*Solid(6, 3, {1, 2, 3, 255}), Data("cat.png"));
    data.Put("notes.txt", "not a picture");
    auto photo = FileUtil::GetPhonePhoto(Data("cat.png"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->path, Data("cat.png"));
    ASSERT_TRUE(photo->texture);
    EXPECT_EQ(photo->texture->width(), 6);
    // After loading, both pointers share one texture. Only scaling separates them, which the next
    // test checks.
    EXPECT_EQ(photo->originalTexture, photo->texture);
    for (const std::string& path :
         std::vector<std::string>{"", "   ", "\t ", Data("notes.txt"), Data("absent.png")})
        EXPECT_FALSE(FileUtil::GetPhonePhoto(path)) << "'" << path << "'";
}

TEST_F(FileUtilTest, PhotosAreBoundedTo1024KeepingTheirShape) {
    struct Case {
        // The longer side becomes 1024 and the other is multiplied by the same quotient and
        // rounded up. For 3000 x 2000 that is 2000 * 1024 / 3000 = 682.67, so 683; for 1025 x 1024
        // it is just above 1023, so 1024.
        int width, height, scaledWidth, scaledHeight;
    } cases[] = {
        // The 32-bit quotient lies just above 1024 / 4032, so the product just above 768.
        {4032, 3024, 1024, 769},  {3000, 2000, 1024, 683},  {1080, 1920, 576, 1024},
        {2048, 1536, 1024, 768},  {1025, 1024, 1024, 1024}, {2000, 2000, 1024, 1024},
        {1024, 1024, 1024, 1024}, {300, 1024, 300, 1024},   {4000, 3000, 1024, 769},
    };
    for (const auto& c : cases) {
        PhotoData photo;
        photo.texture = Texture2D::Create(c.width, c.height);
        photo.originalTexture = photo.texture;
        // Kept from before the call, because ScalePhoto may put another texture in the photo.
        auto original = photo.texture;
        FileUtil::ScalePhoto(photo);
        ASSERT_TRUE(photo.texture);
        EXPECT_EQ(photo.texture->width(), c.scaledWidth) << c.width << "x" << c.height;
        EXPECT_EQ(photo.texture->height(), c.scaledHeight) << c.width << "x" << c.height;
        EXPECT_EQ(photo.originalTexture, original);
        // A photo with both sides within 1024 must keep the very same texture object, not an equal
        // copy.
        const bool unchanged = c.width <= 1024 && c.height <= 1024;
        EXPECT_EQ(photo.texture == original, unchanged) << c.width << "x" << c.height;
    }
}

TEST_F(FileUtilTest, GuidsAre32LowerCaseHexDigitsAndNeverRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string id = FileUtil::GenerateGUID();
        ASSERT_EQ(id.size(), 32u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so it reaches 2000 only if no id came twice.
    EXPECT_EQ(seen.size(), 2000u);
}

TEST_F(FileUtilTest, TemplatesAreExportedIntoTheirOwnFolder) {
    data.Put("gallery/a.jpg", "photo a");
    data.Put("gallery/b.jpg", "photo b");
    // The file name comes first and the template's folder second. Fields that were not set are
    // written too, with their defaults.
    ASSERT_TRUE(FileUtil::SaveUploadTemplateData("page", "我的模板", WithCoin(4)));
    EXPECT_EQ(data.Get("UploadData/Template/我的模板/page.json"),
              R"({"coin":4,"ids":[],"lastLoginTime":"1970-01-01T00:00:00"})");

    ASSERT_TRUE(FileUtil::SaveUploadTemplateImage("e1", "我的模板", Data("gallery/a.jpg")));
    // Exported photos follow the rule for local ones: the first copy stays and the second call
    // still succeeds.
    ASSERT_TRUE(FileUtil::SaveUploadTemplateImage("e1", "我的模板", Data("gallery/b.jpg")));
    EXPECT_EQ(data.Get("UploadData/Template/我的模板/e1.bytes"), "photo a");

    ASSERT_TRUE(FileUtil::SaveUploadTemplatePNG("thumb", "我的模板", *Solid(2, 2, {0, 0, 0, 255})));
    // An exported PNG is replaced, so the width of 7 must come from this second picture.
    ASSERT_TRUE(FileUtil::SaveUploadTemplatePNG("thumb", "我的模板", *Solid(7, 1, {0, 0, 0, 255})));
    auto png = platform::ImageCodec::LoadFile(GameConfig::UploadTemplatePNGFilePath("thumb", "我的模板"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 7);
    EXPECT_EQ(GameConfig::UploadTemplatePath(), Data("UploadData/Template"));
}

// With writes on the writer thread, a save writes the store as it was when saved, whatever the
// main thread changes afterwards, and a read waits for it.
TEST_F(FileUtilTest, InTheBackgroundAStoreIsWrittenAsItWasSavedAndReadAsLastSaved) {
    platform::AtomicFile::SetBackground(true);
    platform::test::Gate gate;
    // This write occupies the writer thread until the gate opens, so the save below stays queued
    // while the book is changed. The lambda refers to the gate, which therefore has to outlive the
    // write.
    ASSERT_TRUE(platform::AtomicFile::Queue(Data("held"), [&gate](const platform::AtomicFile::Sink& sink) {
        gate.Wait();
        return sink("held");
    }));
    Book book;
    book.entries.push_back(std::make_shared<Entry>(Entry{"food", 12.5f}));
    book.last = book.entries.back();
    ASSERT_TRUE(FileUtil::SaveChargeData(book));
    // These changes go through shared records, so a save that had copied only the pointers would
    // write "changed" and 99. The content has to be fixed when the save is called.
    book.entries.front()->kind = "changed";
    book.entries.push_back(std::make_shared<Entry>(Entry{"bus", 2}));
    book.last->amount = 99;
    // Shows that the write is still waiting, without which the changes above would prove nothing.
    EXPECT_FALSE(fs::exists(GameConfig::ChargeDataPath()));
    // Has to come before the read: ReadStore waits for the queued write, which can't start while
    // the gate is shut.
    gate.Open();

    auto read = FileUtil::ReadStore<Book>(GameConfig::ChargeDataPath());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->entries.size(), 1u);
    EXPECT_EQ(read->entries.front()->kind, "food");
    ASSERT_TRUE(read->last);
    EXPECT_EQ(read->last->amount, 12.5f);

    ASSERT_TRUE(FileUtil::SaveChargeData(book));
    read = FileUtil::ReadStore<Book>(GameConfig::ChargeDataPath());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->entries.size(), 2u);
    EXPECT_EQ(read->entries.front()->kind, "changed");
    // "last" still points to the first record, not to the one added later, so it reads 99 and not
    // 2.
    EXPECT_EQ(read->last->amount, 99);
}

TEST_F(FileUtilTest, InTheBackgroundAThumbnailIsReadAndDeletedAfterItsWrite) {
    platform::AtomicFile::SetBackground(true);
    ASSERT_TRUE(FileUtil::SaveLocalPng("3", Solid(4, 2, {255, 0, 0, 255})));
    // Two writes to one file are now queued. The width of 600 read below shows that the read waits
    // for the later one, not just the first.
    ASSERT_TRUE(FileUtil::SaveLocalPng("3", Noise(600)));
    auto thumbnail = FileUtil::GetLocalTexture("3");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width(), 600);

    ASSERT_TRUE(FileUtil::SaveLocalPng("4", Noise(600)));
    // The deletion has to take effect after the queued write, which would otherwise create the
    // file again. The slow encode makes it likely that the write is still under way.
    FileUtil::DeleteImage("4");
    // Waits for the queued writes, so that a late one can't appear after the checks below.
    EXPECT_TRUE(platform::AtomicFile::Flush());
    EXPECT_FALSE(Exists("ImageData/4.bytes"));
    EXPECT_TRUE(Exists("ImageData/3.bytes"));
}
