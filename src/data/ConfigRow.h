#pragma once

#include <memory>

#include "data/ConfigRowReader.h"
#include "platform/core/Log.h"

// Base of the configuration records: `DeSerialize` builds one record from one row object by
// the record's `VisitFields`, which names every field with its JSON key in declared order.
template <class Row>
struct ConfigRow {
    // Null, with the fault logged, when a field does not convert.
    static std::shared_ptr<Row> DeSerialize(const FJSONObject& json) {
        auto row = std::make_shared<Row>();
        ConfigRowReader reader(json, Row::kTableName);
        row->VisitFields(reader);
        if (!reader.ok()) {
            platform::Log::Error("ConfigManager: " + reader.fault());
            return nullptr;
        }
        return row;
    }
};
