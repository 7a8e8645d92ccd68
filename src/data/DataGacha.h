#pragma once

#include <string>

#include "data/ConfigRow.h"

// A card-draw pool row: `eventType` 0 is in every machine, else the timed event whose machine holds it.
struct DataGacha : ConfigRow<DataGacha> {
    static constexpr const char* kTableName = "DataGacha";

    int id{0};
    int eventType{0};
    std::string name;
    std::string rare;
    std::string rareRate;
    std::string type;
    int weight{0};
    std::string gachaRate;
    int awardID{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("eventType", eventType);
        v("name", name);
        v("rare", rare);
        v("rareRate", rareRate);
        v("type", type);
        v("weight", weight);
        v("gachaRate", gachaRate);
        v("awardID", awardID);
    }
};
