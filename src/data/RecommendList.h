#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// The rows whose `recommend` is above 0, highest first; equal values keep the order given.
template <class Row>
std::vector<std::shared_ptr<Row>> RecommendList(const std::vector<std::shared_ptr<Row>>& rows) {
    std::vector<std::shared_ptr<Row>> recommended;
    for (const auto& row : rows) {
        if (row && row->recommend > 0) recommended.push_back(row);
    }
    std::stable_sort(recommended.begin(), recommended.end(),
                     [](const auto& a, const auto& b) { return a->recommend > b->recommend; });
    return recommended;
}
