/*
 * Finds a free record id, sorting a copy of the list only when the last id is the largest int.
 */
#include "data/NextId.h"

#include <algorithm>
#include <limits>

int NextId::After(const std::vector<int>& listed) {
    if (listed.empty()) return 0;
    if (listed.back() < std::numeric_limits<int>::max()) return listed.back() + 1;
    std::vector<int> used(listed);
    std::sort(used.begin(), used.end());
    int free = 0;
    for (int id : used) {
        // Negative and repeated ids change nothing: -1, 0, 0, 1, 5 gives 2.
        if (id == free) ++free;
        if (id > free) break;
    }
    return free;
}
