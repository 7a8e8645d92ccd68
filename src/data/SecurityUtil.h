#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/EncAlgorithm.h"

// Two digests and a symmetric cipher, chosen by name, for byte arrays, texts (Base64), streams and
// files. Nothing in the application uses it: the stores and pictures are written in the clear.
// Failures are logged and yield nothing.
class SecurityUtil {
public:
    using Bytes = EncAlgorithm::Bytes;

    // "aes" in any letter case; anything else logs "Specified algorithm is not supported yet:NAME".
    static std::unique_ptr<EncAlgorithm> GetAlgorithm(std::string_view algorithm);

    // 32 lower-case hexadecimal digits of the text's UTF-8 bytes or of the file's bytes.
    static std::string MD5String(std::string_view content);
    static std::optional<std::string> MD5File(const std::string& path);

    static std::optional<Bytes> Encrypt(const Bytes& source, const std::string& key,
                                        std::string_view algorithm);
    static std::optional<Bytes> Decrypt(const Bytes& source, const std::string& key,
                                        std::string_view algorithm);
    // Text in, Base64 out; Base64 in, text out.
    static std::optional<std::string> Encrypt(const std::string& source, const std::string& key,
                                              std::string_view algorithm);
    static std::optional<std::string> Decrypt(const std::string& source, const std::string& key,
                                              std::string_view algorithm);
    static std::optional<Bytes> Encrypt(std::istream& stream, const std::string& key,
                                        std::string_view algorithm);
    static std::optional<Bytes> Decrypt(std::istream& stream, const std::string& key,
                                        std::string_view algorithm);
    // A destination that is the source itself (by any name) is refused.
    static bool Encrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key,
                        std::string_view algorithm);
    static bool Decrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key,
                        std::string_view algorithm);
};
