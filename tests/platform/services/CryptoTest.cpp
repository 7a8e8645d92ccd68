/*
 * Compares the key derivation, digest, AES and Base64 functions with published test vectors, then
 * probes the edges those vectors leave out. Binary results are turned into lowercase hex before
 * comparison, so a mismatch is readable in the output. Bad input is expected to yield an empty
 * result or no value rather than an exception, and the log is checked for the errors it should
 * hold and for plain text it must not.
 */
#include "platform/services/Crypto.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Reads two digits per byte, so "603d" gives 0x60, 0x3d. A single digit left over at the end is
// dropped.
Crypto::Bytes FromHex(std::string_view hex) {
    Crypto::Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The length of `expected` also sets how many bytes are asked for: 40 hex digits request 20 bytes.
// A row therefore can't disagree with its own output length.
struct KdfCase {
    std::string_view password;
    std::string_view salt;
    int iterations;
    std::string_view expected;
};

TEST(CryptoTest, Pbkdf2Sha1MatchesRfc6070) {
    using namespace std::string_view_literals;
    // SHA-1 yields 20 bytes per block, so the 50-digit row (25 bytes) needs a second, shortened
    // block, and the last row cuts the first block to 16 bytes. The sv suffix keeps the embedded
    // NULs: "pass\0word"sv has 9 characters, where a plain literal would end at "pass".
    const KdfCase cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2Sha1(c.password, c.salt, c.iterations, c.expected.size() / 2)),
                  c.expected)
            << c.password << " " << c.iterations;
}

TEST(CryptoTest, Pbkdf2Sha256MatchesRfc7914) {
    // Each answer has 128 hex digits, or 64 bytes, which takes two whole SHA-256 blocks of 32.
    const KdfCase cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c7"
         "1b845b1e3"
         "0bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a2"
         "72bdebba1"
         "d078478f62b397f33c8d"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2Sha256(c.password, c.salt, c.iterations, c.expected.size() / 2)),
                  c.expected);
}

TEST(CryptoTest, Pbkdf2RejectsNonsenseParameters) {
    RecordingLog log;
    // Zero iterations and a zero output length are each refused with an empty result and one
    // logged error, hence the two counted below.
    EXPECT_TRUE(Crypto::Pbkdf2Sha1("p", "s", 0, 20).empty());
    EXPECT_TRUE(Crypto::Pbkdf2Sha256("p", "s", 1, 0).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(CryptoTest, DigestsMatchTheStandards) {
    const std::pair<std::string_view, std::string_view> md5[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (auto& [input, expected] : md5) EXPECT_EQ(Crypto::Md5Hex(input), expected) << input;

    // The last message is 56 bytes long. The padding bit and the 8-byte length no longer fit into
    // its 64-byte block, so the hash has to process a second one.
    const std::pair<std::string_view, std::string_view> sha256[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (auto& [input, expected] : sha256) EXPECT_EQ(Crypto::Hex(Crypto::Sha256(input)), expected) << input;
}

// NIST SP 800-38A, CBC-AES256; PKCS#7 then adds one whole block of padding to the aligned text.
TEST(CryptoTest, AesCbcMatchesNistAndPadsToWholeBlocks) {
    auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    auto plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f"
        "2445df4f9b1"
        "7ad2b417be66c3710");
    std::string nist =
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb"
        "05e2c39be9f"
        "cda6c19078c6a9d1b";

    auto cipher = Crypto::AesEncrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    // 64 bytes of text become 80. Only the first 64 are compared below, since the published vector
    // has no padding block.
    ASSERT_EQ(cipher->size(), plain.size() + 16);
    EXPECT_EQ(Crypto::Hex(*cipher).substr(0, nist.size()), nist);
    EXPECT_EQ(Crypto::AesDecrypt(*cipher, key, iv), plain);

    // These lengths surround the block boundary. Padding is added even to a full block, so 0, 1
    // and 15 bytes seal to 16, while 16 and 17 seal to 32.
    for (size_t length : {0, 1, 15, 16, 17}) {
        std::string text(length, 'k');
        auto sealed = Crypto::AesEncrypt(text, key, iv);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Crypto::AesDecrypt(*sealed, key, iv), Crypto::Bytes(text.begin(), text.end()));
    }
}

TEST(CryptoTest, AesRefusesBadKeysAndDamagedTexts) {
    RecordingLog log;
    Crypto::Bytes key(32, 7), iv(16, 1);
    auto cipher = *Crypto::AesEncrypt("secret message", key, iv);

    // A 16-byte key is valid for AES-128, but this interface takes 32-byte keys only and must not
    // quietly switch to the weaker variant.
    EXPECT_FALSE(Crypto::AesEncrypt("x", Crypto::Bytes(16, 7), iv));
    EXPECT_FALSE(Crypto::AesDecrypt(cipher, key, Crypto::Bytes(8, 1)));
    // The 14-byte message seals to 16 bytes; with one gone, the rest is no longer a whole number
    // of blocks.
    auto truncated = cipher;
    truncated.pop_back();
    EXPECT_FALSE(Crypto::AesDecrypt(truncated, key, iv));
    Crypto::Bytes wrongKey(32, 8);
    // A wrong key almost always breaks the padding; when it does not, the text must still differ.
    EXPECT_NE(Crypto::AesDecrypt(cipher, wrongKey, iv), ByteView("secret message").ToVector());
    // None of the refusals above may write the plain text to the log.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(CryptoTest, Base64MatchesRfc4648AndIsStrict) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(plain), encoded);
        EXPECT_EQ(Crypto::Base64Decode(encoded), ByteView(plain).ToVector()) << encoded;
    }
    // Covers each byte value once. 256 is 85 * 3 + 1, so the encoding also ends in a padded group.
    Crypto::Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);

    // Covers wrong or misplaced padding, line breaks and characters outside the alphabet. "Zh=="
    // is subtler: 'h' is 33, binary 100001, and its low four bits belong to no byte. Accepting it
    // would give "f" a second spelling besides "Zg==".
    for (std::string_view bad : {"Zg=", "Zg", "Z===", "Zm=v", "Zm9v====", "Zh==", "Zm9\n", "Zm9-", "=Zm9"})
        EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}

TEST(CryptoTest, RandomBytesAndConstantTimeCompare) {
    // A repeat among eight 16-byte values is too improbable to happen by chance, so a smaller set
    // means the generator repeats itself.
    std::set<Crypto::Bytes> seen;
    for (int i = 0; i < 8; ++i) {
        auto bytes = Crypto::RandomBytes(16);
        EXPECT_EQ(bytes.size(), 16u);
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());

    EXPECT_TRUE(Crypto::ConstantTimeEquals("abc", "abc"));
    EXPECT_TRUE(Crypto::ConstantTimeEquals("", ""));
    EXPECT_FALSE(Crypto::ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(Crypto::ConstantTimeEquals("abc", "ab"));
    // The zeros in front of small values must stay, or the digits would no longer pair up into
    // bytes.
    EXPECT_EQ(Crypto::Hex(Crypto::Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

}  // namespace
}  // namespace platform
