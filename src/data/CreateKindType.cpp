/*
 * Gives each icon group the exact text that DataCreateKinds::Kinds compares with a row's `kind`.
 */
#include "data/CreateKindType.h"

std::string_view CreateKindTypeName(CreateKindType type) {
    switch (type) {
        case CreateKindType::food:
            return "food";
        case CreateKindType::life:
            return "life";
        case CreateKindType::fun:
            return "fun";
        case CreateKindType::other:
            return "other";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {};
}
