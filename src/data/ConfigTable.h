#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FJSONObject.h"
#include "data/OrderedIdMap.h"
#include "platform/core/Log.h"

// A configuration table: the rows of the document member named after the record class, in
// document order (`datas`, a repeated id keeps every row) and by id (`map`, the first row of an
// id). Rows are shared, so holders keep them when a later load replaces the table.
template <class Row, class Self>
class ConfigTable {
public:
    using RowPtr = std::shared_ptr<Row>;

    std::vector<RowPtr> datas;
    OrderedIdMap<Row> map;

    // Null when no row has the id.
    RowPtr Get(int id) const { return map.Get(id); }

    // A new list of the rows that pass, in table order.
    template <class Predicate>
    std::vector<RowPtr> Where(Predicate predicate) const {
        std::vector<RowPtr> rows;
        for (const auto& row : datas) {
            if (predicate(*row)) rows.push_back(row);
        }
        return rows;
    }

    // Nullopt, with the fault logged, when the member is missing or JSON null, is an object, or
    // holds a row that is not an object or does not convert. A member that is a plain value
    // gives an empty table.
    static std::optional<Self> DeSerialize(const FJSONObject& root) {
        std::string name(Row::kTableName);
        const FJSONObject::Ptr* slot = root.dict() ? root.dict()->Find(name) : nullptr;
        if (!slot) return Fault("the table " + name + " is missing");
        const FJSONObject::Ptr& member = *slot;
        if (!member || member->isNull()) return Fault("the table " + name + " is null");
        if (member->isDict()) return Fault("the table " + name + " is an object, not a list of rows");
        Self table;
        const FJSONObject::List* rows = member->list();
        if (!rows) {
            platform::Log::Warning("ConfigManager: the table " + name +
                                   " is not a list of rows; it stays empty");
            return table;
        }
        table.datas.reserve(rows->size());
        for (size_t i = 0; i < rows->size(); ++i) {
            const FJSONObject::Ptr& element = (*rows)[i];
            if (!element || !element->isDict()) {
                return Fault("row " + std::to_string(i) + " of the table " + name + " is not an object");
            }
            RowPtr row = Row::DeSerialize(*element);
            if (!row)
                return Fault("row " + std::to_string(i) + " of the table " + name + " does not convert");
            table.datas.push_back(row);
            table.map.TryAdd(row->id, row);
        }
        return table;
    }

private:
    static std::optional<Self> Fault(const std::string& what) {
        platform::Log::Error("ConfigManager: " + what);
        return std::nullopt;
    }
};
