// The notebook store's reader (BookData.json).
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "journal/UserBookDatas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Normalize runs between the first read and the write, so the round trip is checked on the
    // mended notebook.
    FuzzStore::ReadMendWrite<UserBookDatas>(FuzzInput::Text(data, size),
                                            [](UserBookDatas& store) { store.Normalize(); });
    return 0;
}
