#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Lists of shared records, in which "listed" means the same record object, not an equal one.
class RecordList {
public:
    template <class T>
    static bool Holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
        return record && std::find(list.begin(), list.end(), record) != list.end();
    }
    // True when the record was not listed and now is.
    template <class T>
    static bool AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
        if (!record || Holds(list, record)) return false;
        list.push_back(record);
        return true;
    }
    // Removes the first listing of the record. By value: the caller may hand in the
    // list's own element and read it afterwards.
    template <class T>
    static void Remove(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> record) {
        auto it = std::find(list.begin(), list.end(), record);
        if (it != list.end()) list.erase(it);
    }
};
