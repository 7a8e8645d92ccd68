/*
 * Exercises digests and AES enciphering through each way in: byte arrays, text carried as Base64,
 * streams and files. Fixed answers pin the format, so data enciphered earlier stays readable, and
 * round trips show that the ways in agree. Failures come back as an empty optional or false, and
 * some also leave an error in the log. The file test further checks that a failed call leaves the
 * destination and the source as they were.
 */
#include "data/SecurityUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/AesEncAlgorithm.h"
#include "platform/core/Log.h"
#include "platform/services/TempFolder.h"

using platform::LogLevel;
using platform::RecordingLog;
using Bytes = SecurityUtil::Bytes;

namespace {

// Gives the byte-array overloads their input; a std::string argument would pick the Base64 text
// overloads instead.
Bytes B(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SecurityUtilTest, DigestsAreLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(SecurityUtil::MD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SecurityUtil::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    platform::test::TempFolder dir;
    dir.Put("a.txt", "abc");
    EXPECT_EQ(SecurityUtil::MD5File(dir.File("a.txt")), "900150983cd24fb0d6963f7d28e17f72");
    RecordingLog log;
    EXPECT_FALSE(SecurityUtil::MD5File(dir.File("none.txt")));
}

TEST(SecurityUtilTest, TheAlgorithmIsAesInAnyCaseAndNothingElse) {
    for (const char* name : {"aes", "AES", "Aes"})
        EXPECT_NE(SecurityUtil::GetAlgorithm(name), nullptr) << name;
    // The log is set up before the failing call so that it can hold the message looked for below.
    RecordingLog log;
    EXPECT_EQ(SecurityUtil::GetAlgorithm("des"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Specified algorithm is not supported yet:des"));
    EXPECT_FALSE(SecurityUtil::Encrypt(B("x"), "k", "rot13"));
}

// Known answers made with the OpenSSL command line: PBKDF2-HMAC-SHA1, 1000 rounds, the salt, the
// first 32 bytes the key and the next 16 the vector.
TEST(SecurityUtilTest, TextsEncipherToTheKnownAnswersAndBack) {
    EXPECT_EQ(SecurityUtil::Encrypt(std::string("hello"), "secret", "aes"), "EU37DZ+Vn+OjSUd7ub/YTy==");
    EXPECT_EQ(SecurityUtil::Encrypt(std::string(""), "secret", "aes"), "b6n65e5poR/20CVvI3YhXV==")
        << "the empty text is one block of padding, 24 characters of Base64";
    // Padding is added even when the data fills its blocks, so 16 bytes become 32.
    EXPECT_EQ(SecurityUtil::Encrypt(B(std::string(16, 'a')), "secret", "aes")->size(), 32u);
    EXPECT_EQ(SecurityUtil::Decrypt(std::string("EU37DZ+Vn+OjSUd7ub/YTy=="), "secret", "aes"), "hello");

    std::string text = "小明的日记 ✏️";
    auto cipher = SecurityUtil::Encrypt(text, "钥匙", "aes");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(SecurityUtil::Encrypt(text, "钥匙", "aes"), cipher) << "the vector comes from the key";
    EXPECT_EQ(SecurityUtil::Decrypt(*cipher, "钥匙", "AES"), text);
}

TEST(SecurityUtilTest, AWrongKeyDamagedDataOrAnotherTextFail) {
    RecordingLog log;
    auto cipher = *SecurityUtil::Encrypt(B("my diary"), "right", "aes");
    EXPECT_EQ(SecurityUtil::Decrypt(cipher, "right", "aes"), B("my diary"));
    EXPECT_FALSE(SecurityUtil::Decrypt(cipher, "wrong", "aes"));
    // The eight bytes of text make one 16-byte block; cutting a byte leaves 15, which is no whole
    // number of blocks.
    EXPECT_FALSE(SecurityUtil::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), "right", "aes"));
    EXPECT_FALSE(SecurityUtil::Decrypt(std::string("not base64!"), "right", "aes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "deciphering failed"));
}

TEST(SecurityUtilTest, StreamsGoThroughInPiecesLikeTheWholeArray) {
    std::string big;
    // Since 7 and 256 share no factor, the bytes run through all 256 values, zero included, so
    // code treating the data as text would show. The length of 10000 is exactly 625 blocks, so the
    // padding is a block of its own.
    for (int i = 0; i < 10000; ++i) big += static_cast<char>(i * 7);
    std::istringstream in(big);
    auto cipher = SecurityUtil::Encrypt(in, "k", "aes");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher, SecurityUtil::Encrypt(B(big), "k", "aes"));
    std::istringstream back(std::string(cipher->begin(), cipher->end()));
    EXPECT_EQ(SecurityUtil::Decrypt(back, "k", "aes"), B(big));
}

TEST(SecurityUtilTest, FilesAreWrittenWholeOrNotAndNeverOverTheirSource) {
    platform::test::TempFolder dir;
    dir.Put("page.txt", "Sunday picnic");
    ASSERT_TRUE(SecurityUtil::Encrypt(dir.File("page.txt"), dir.File("page.aes"), "k", "aes"));
    // The old content is far longer than the 13 bytes written over it, so any remainder left
    // behind would show.
    dir.Put("out.txt", std::string(500, 'x'));
    ASSERT_TRUE(SecurityUtil::Decrypt(dir.File("page.aes"), dir.File("out.txt"), "k", "aes"));
    EXPECT_EQ(dir.Get("out.txt"), "Sunday picnic") << "only the new content";

    RecordingLog log;
    // The link and the "./" spelling name the source by other paths, so comparing path texts would
    // not be enough to protect it.
    std::filesystem::create_symlink(dir.File("page.txt"), dir.File("link.txt"));
    for (const char* dst : {"page.txt", "link.txt", "./page.txt"}) {
        EXPECT_FALSE(SecurityUtil::Encrypt(dir.File("page.txt"), dir.File(dst), "k", "aes")) << dst;
        EXPECT_EQ(dir.Get("page.txt"), "Sunday picnic") << dst;
    }
    // A wrong key writes nothing: the old destination stays.
    EXPECT_FALSE(SecurityUtil::Decrypt(dir.File("page.aes"), dir.File("out.txt"), "other", "aes"));
    EXPECT_EQ(dir.Get("out.txt"), "Sunday picnic");
    EXPECT_FALSE(SecurityUtil::Decrypt(dir.File("none.aes"), dir.File("x.txt"), "k", "aes"));
    // The exact list shows that the failed call made no x.txt and that no working file was left
    // behind.
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"link.txt", "out.txt", "page.aes", "page.txt"}));
}

}  // namespace
