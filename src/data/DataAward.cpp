/*
 * Settles an award's count and makes independent copies of award rows.
 */
#include "data/DataAward.h"

int DataAward::Count() {
    // Both 0 and -3 become 1 here, in the row itself.
    if (itemNum <= 0) itemNum = 1;
    return itemNum;
}

std::shared_ptr<DataAward> DataAward::DeepCopy(const DataAward& source) {
    // The members are plain numbers and strings, so the copy shares nothing with the source and
    // carries its `refundNum` along.
    return std::make_shared<DataAward>(source);
}
