#pragma once

#include <memory>
#include <vector>

// The id of a new page, notebook or account book: the last listed one's id + 1, or 0 for the
// first. The largest id has no successor, so after it the smallest non-negative id not in use is
// taken instead.
class NextId {
public:
    static int After(const std::vector<int>& listed);

    template <class Record>
    static int After(const std::vector<std::shared_ptr<Record>>& records) {
        std::vector<int> ids;
        ids.reserve(records.size());
        for (const auto& record : records)
            if (record) ids.push_back(record->id);
        return After(ids);
    }
};
