/*
 * Fixes the stored form of a hashed PIN and the rules for comparing a typed PIN with it. A stored
 * hash is four parts joined by '$': scheme, round count, salt and hash, the last two in Base64.
 * Fresh hashes are taken apart and worked out again from their own parts, and fixed texts with
 * known results guard the format against change. The last test covers the move from the older
 * clear form, where Match and ForWrite must agree on what counts as a clear PIN.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PinHash.h"
#include "data/Utf8.h"
#include "platform/services/Crypto.h"

using platform::Crypto;

namespace {

// Empty pieces are kept and the rest after the last '$' is added after the loop, so "a$" gives "a"
// and "", and a text without '$' gives one part.
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find('$', start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Worked out apart from our code: PBKDF2-HMAC-SHA256, salt bytes 0..15, 32-byte hash.
constexpr const char* kKnown100k =
    "pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0ODw==$kJ7FaXFolg2zBMxu5tzj9pr7jnI+dUfTqQuT2V6g5F4=";
// Same salt as above but another PIN and round count, so a Match that assumed 100000 rounds would
// fail on it.
constexpr const char* kKnown1000 =
    "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$7yPCYMavUmJ+OZO0UWpf4j4RkMcKO+wKfHXvAbpFbq4=";

}  // namespace

TEST(PinHashTest, NewHashIsSaltedSchemeTextThatNeverLooksLikeAClearPin) {
    auto first = PinHash::Hash("135790");
    auto second = PinHash::Hash("135790");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "each hash takes its own salt";

    auto parts = Parts(*first);
    // The indexes below rely on there being four parts, hence the assertion that ends the test.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "pbkdf2-sha256");
    EXPECT_GE(std::stoi(parts[1]), 100000);
    auto salt = Crypto::Base64Decode(parts[2]);
    auto hash = Crypto::Base64Decode(parts[3]);
    ASSERT_TRUE(salt && hash);
    EXPECT_EQ(salt->size(), 16u);
    EXPECT_EQ(hash->size(), 32u);
    // Rebuilding the hash from the salt and count in the text shows that the stored text and the
    // PIN are all a later check needs.
    EXPECT_EQ(*hash, Crypto::Pbkdf2Sha256("135790", *salt, std::stoi(parts[1]), 32));

    EXPECT_EQ(first->find("135790"), std::string::npos);
    EXPECT_FALSE(PinHash::IsLegacy(*first));
    EXPECT_TRUE(PinHash::Match("135790", *first));
    EXPECT_TRUE(PinHash::Match("135790", *second));
}

TEST(PinHashTest, HashTakesExactlySixCodePoints) {
    EXPECT_TRUE(PinHash::Hash("密码ab12")) << "six code points in ten bytes";
    // The last PIN is five code points in fifteen bytes, so neither count is six.
    for (const char* pin : {"", "12345", "1234567", "密码密码密"}) EXPECT_FALSE(PinHash::Hash(pin)) << pin;
}

TEST(PinHashTest, MatchComparesExactlyInEveryStoredForm) {
    const std::string hashed = *PinHash::Hash("Ab12cd");
    struct Case {
        const char* typed;
        std::string stored;
        bool match;
    };
    // The malformed texts near the end have to give false rather than throw: no rounds, a round
    // count beyond a 32-bit int (99999999999 against 2147483647), a salt that is not Base64,
    // another scheme, and a missing fourth part.
    const std::vector<Case> cases = {
        {"135790", kKnown100k, true},
        {"135791", kKnown100k, false},
        {"密码ab12", kKnown1000, true},  // the count is read from the text
        {"密码ab1", kKnown1000, false},
        {"Ab12cd", hashed, true},
        {"ab12cd", hashed, false},
        {"Ab12cd ", hashed, false},
        {" Ab12cd", hashed, false},
        {"", hashed, false},
        // The older clear form: six characters, matched as they stand.
        {"654321", "654321", true},
        {"654321 ", "654321", false},
        {"65432", "654321", false},
        {"密码密码密码", "密码密码密码", true},
        {"密码密码密", "密码密码密码", false},
        // Nothing stored matches nothing.
        {"", "", false},
        {"123456", "", false},
        // Texts in neither form.
        {"12345", "12345", false},
        {"1234567", "1234567", false},
        {"135790",
         "pbkdf2-sha256$0$AAECAwQFBgcICQoLDA0ODw==$kJ7FaXFolg2zBMxu5tzj9pr7jnI+dUfTqQuT2V6g5F4=", false},
        {"135790",
         "pbkdf2-sha256$99999999999$AAECAwQFBgcICQoLDA0ODw==$kJ7FaXFolg2zBMxu5tzj9pr7jnI+dUfTqQuT2V6g5F4=",
         false},
        {"135790", "pbkdf2-sha256$100000$not base64$kJ7FaXFolg2zBMxu5tzj9pr7jnI+dUfTqQuT2V6g5F4=", false},
        {"135790",
         "pbkdf2-sha1$100000$AAECAwQFBgcICQoLDA0ODw==$kJ7FaXFolg2zBMxu5tzj9pr7jnI+dUfTqQuT2V6g5F4=", false},
        {"135790", "pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0ODw==", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PinHash::Match(c.typed, c.stored), c.match) << "\"" << c.typed << "\" against " << c.stored;
}

TEST(PinHashTest, WritingHashesTheClearFormAndKeepsEverythingElse) {
    for (const std::string legacy : {"654321", "密码密码密码"}) {
        ASSERT_TRUE(PinHash::IsLegacy(legacy));
        const std::string written = PinHash::ForWrite(legacy);
        EXPECT_FALSE(PinHash::IsLegacy(written));
        // Six code points is the length of the clear form, so a written hash of that length could
        // be taken for a PIN.
        EXPECT_NE(Utf8::CountCodePoints(written), 6u);
        EXPECT_EQ(written.find(legacy), std::string::npos);
        EXPECT_TRUE(PinHash::Match(legacy, written));
        // Hashing a second time would leave a text that the typed PIN no longer matches.
        EXPECT_EQ(PinHash::ForWrite(written), written) << "a hashed value is written as it is";
    }
    // Texts that are not six code points long are no clear PIN and pass through unhashed.
    EXPECT_EQ(PinHash::ForWrite(""), "");
    EXPECT_EQ(PinHash::ForWrite("12345"), "12345");
}
