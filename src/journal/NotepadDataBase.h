#pragma once

#include <string>

#include "data/FileUtil.h"
#include "data/StoreBlank.h"
#include "data/StoreJson.h"
#include "data/Vector2Array.h"
#include "data/Vector3Array.h"

// What every page element has: its identity and its placement on the page. Positions are in units
// of the 1080-wide reference canvas with y up, so places down the page are negative.
class NotepadDataBase {
public:
    NotepadDataBase() = default;
    // For the store reader: no id, which the read gives (see StoreBlankFill).
    explicit NotepadDataBase(StoreBlank) : id{} {}
    virtual ~NotepadDataBase() = default;

    // A new record gets a new id; a copy keeps its source's (undo snapshots rely on that).
    std::string id{FileUtil::GenerateGUID()};
    Vector2Array position{};
    float width{0};
    float height{0};
    float rotation{0};
    int layer{0};
    Vector3Array localScale{1, 1, 1};
    Vector3Array localRotation{};

    STORE_FIELDS(id, position, width, height, rotation, layer, localScale, localRotation)

    // A record read without an id gets a new one, as a new record does.
    template <class Read>
    void StoreBlankFill(const Read& read) {
        if (!read("id")) id = FileUtil::GenerateGUID();
    }
};
