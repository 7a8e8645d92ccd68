#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ListRows.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

// What the pickers share: the kinds first seen in a listing, the rows of one kind, and the rows
// shown under a content node, made from the item's template as more are needed and then reused.
class PickerList {
public:
    // Adds every row's kind not yet listed, in first-seen order.
    template <class Row>
    static void AddKinds(std::vector<std::string>& kinds, const std::vector<std::shared_ptr<Row>>& rows) {
        for (const auto& row : rows) {
            if (std::find(kinds.begin(), kinds.end(), row->kind) == kinds.end()) kinds.push_back(row->kind);
        }
    }

    template <class Row>
    static std::vector<std::shared_ptr<Row>> OfKind(const std::vector<std::shared_ptr<Row>>& rows,
                                                    const std::string& kind) {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& row : rows) {
            if (row->kind == kind) out.push_back(row);
        }
        return out;
    }

    // The list's content back at its start, and its scrolling stopped.
    static void ScrollToStart(platform::Node* content) { ListRows::ScrollToStart(content); }

    // Hides every row, makes rows under `content` until there is one per entry, then entry i
    // initialises row i and shows it. Rows are named "Item<i>" so scripts can reach them.
    template <class Item, class Entry, class InitRow>
    static void Show(platform::Node* content, std::vector<platform::Ref<Item>>& rows,
                     const std::vector<Entry>& entries, InitRow init) {
        ListRows::Show(content, rows, entries, init);
    }
};
