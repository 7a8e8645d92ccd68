#pragma once

#include <memory>
#include <string>

#include "data/AwardType.h"
#include "data/ConfigRow.h"

// A configured award. Id 1 is the coin award and id 2 the ticket award. Whatever shows or grants
// another count or a refund works on a copy (DeepCopy); `Count` is the only write into a loaded
// row.
struct DataAward : ConfigRow<DataAward> {
    static constexpr const char* kTableName = "DataAward";
    static constexpr int kCoinId = 1;
    static constexpr int kTicketId = 2;

    // The coin refund a card of the card draw carries on its own copy; not in the document.
    int refundNum{0};
    int id{0};
    std::string name;
    // An AwardType name or "inventory".
    std::string type;
    int itemID{0};
    int itemNum{0};
    std::string icon;

    AwardType Type() const { return AwardTypeFromName(type); }
    // `itemNum` when above 0; otherwise 1, written back so later reads of the row see 1.
    int Count();
    static std::shared_ptr<DataAward> DeepCopy(const DataAward& source);

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("type", type);
        v("itemID", itemID);
        v("itemNum", itemNum);
        v("icon", icon);
    }
};
