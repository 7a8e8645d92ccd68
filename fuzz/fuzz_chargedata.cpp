// The account-book store's reader (ChargeData.json).
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "accountbook/UserChargeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The record is written only after DropNullRecords, so the text that must survive a second
    // read is the mended one.
    FuzzStore::ReadMendWrite<UserChargeData>(FuzzInput::Text(data, size),
                                             [](UserChargeData& store) { store.DropNullRecords(); });
    return 0;
}
