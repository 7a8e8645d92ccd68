#pragma once

#include <string>
#include <vector>

#include "framework/ResourcesManager.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

// The rows of a list, grid or page, made from the item's template as more are needed and then
// reused: every listing hides the rows it does not need, makes rows until there is one per entry,
// then entry i initialises row i and shows it. Rows that stay shown are not hidden on the way, so a
// long list is not switched off and on again.
class ListRows {
public:
    // Rows are named "<prefix><i>" so scripts can reach them. Rows destroyed with their screen
    // are made again rather than read.
    template <class Item, class Entry, class InitRow>
    static void Show(platform::Node* content, std::vector<platform::Ref<Item>>& rows,
                     const std::vector<Entry>& entries, InitRow init, const std::string& prefix = "Item") {
        std::erase_if(rows, [](const platform::Ref<Item>& row) { return !row; });
        for (size_t i = entries.size(); i < rows.size(); ++i) rows[i]->node()->SetActive(false);
        while (content && rows.size() < entries.size()) {
            Item* made = ResourcesManager::Instantiate<Item>(content);
            if (!made) break;
            made->node()->SetName(prefix + std::to_string(rows.size()));
            made->node()->SetActive(false);
            rows.emplace_back(made);
        }
        for (size_t i = 0; i < entries.size() && i < rows.size(); ++i) {
            init(*rows[i], entries[i]);
            rows[i]->node()->SetActive(true);
        }
    }

    // The list's content back at its start, and its scrolling stopped.
    static void ScrollToStart(platform::Node* content);
    // A row as wide as the scroll view it is listed in.
    static void FitWidth(platform::Node* row, platform::Node* scrollView);
};
