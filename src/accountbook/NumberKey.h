#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

// Marks a keypad button with the text it types: "0".."9", ".", "+", "-" or "X" (backspace).
class NumberKey : public platform::Component {
    PLATFORM_COMPONENT(NumberKey)
public:
    std::string key;

    void VisitFields(platform::FieldVisitor& v) override;
};
