/*
 * Strips all but the digits from the clock's text: "2024-01-02 03:04:05" becomes "20240102030405".
 */
#include "platform/services/FileStamp.h"

#include "platform/core/Clock.h"

namespace platform {

std::string FileStamp::Now() {
    std::string stamp = Clock::Now().ToString();  // "yyyy-MM-dd HH:mm:ss"
    std::erase_if(stamp, [](char c) { return c < '0' || c > '9'; });
    return stamp;
}

}  // namespace platform
