#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/StoreJson.h"
#include "journal/BookProprety.h"
#include "journal/UserNotepadData.h"

// One notebook: its pages (notes and drafts together) in the order they were added.
class BookData {
public:
    int id{0};
    std::string bookName{};
    // A DataBookCover row.
    int cover{1};
    // A BookProprety number.
    int property{static_cast<int>(BookProprety::Public)};
    // The local time of day at which the notebook joined the store, as the culture writes it.
    std::string time{};
    std::vector<std::shared_ptr<UserNotepadData>> userNotepadDatas{};

    STORE_FIELDS(id, bookName, cover, property, time, userNotepadDatas)

    bool IsPrivate() const { return property == static_cast<int>(BookProprety::Private); }
    bool Holds(const std::shared_ptr<UserNotepadData>& page) const;

    // Listed once: adding a listed page does nothing.
    void AddNotepad(const std::shared_ptr<UserNotepadData>& page);
    void DeleteNotepad(const std::shared_ptr<UserNotepadData>& page);
};
