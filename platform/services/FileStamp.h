#pragma once

#include <string>

namespace platform {

// Local clock time as it appears in file names: "yyyyMMddHHmmss".
class FileStamp {
public:
    static std::string Now();
};

}  // namespace platform
