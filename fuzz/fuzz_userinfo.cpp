// The profile store's reader (UserInfo.json).
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "profile/UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Text that does not read simply returns; a mended profile that fails the round trip traps.
    FuzzStore::ReadMendWrite<UserInfo>(FuzzInput::Text(data, size), [](UserInfo& u) { u.DropNullEntries(); });
    return 0;
}
