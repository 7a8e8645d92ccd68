#pragma once

#include <string_view>

// The icon groups offered for a category the user creates; the rows' `kind` texts are these
// names exactly.
enum class CreateKindType {
    food = 0,
    life = 1,
    fun = 2,
    other = 3,
};

std::string_view CreateKindTypeName(CreateKindType type);
