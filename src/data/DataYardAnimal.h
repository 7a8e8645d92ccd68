#pragma once

#include <string>

#include "data/ConfigRow.h"

// A yard animal with its outings (`outTime` "H:M" list with `outRate`, `duration` "min,max" minutes), its
// back-gift boxes (`award` with `awardRate`) and its love box.
struct DataYardAnimal : ConfigRow<DataYardAnimal> {
    static constexpr const char* kTableName = "DataYardAnimal";

    int id{0};
    std::string name;
    std::string note;
    std::string asset;
    int preUnlockID{0};
    int washItem{0};
    std::string preUnlockTable;
    std::string loveAward;
    std::string outTime;
    std::string outRate;
    std::string duration;
    std::string award;
    std::string awardRate;
    int unlock{0};
    float washScale{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("note", note);
        v("asset", asset);
        v("preUnlockID", preUnlockID);
        v("washItem", washItem);
        v("preUnlockTable", preUnlockTable);
        v("loveAward", loveAward);
        v("outTime", outTime);
        v("outRate", outRate);
        v("duration", duration);
        v("award", award);
        v("awardRate", awardRate);
        v("unlock", unlock);
        v("washScale", washScale);
    }
};
