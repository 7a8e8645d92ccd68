#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

// Puts the translation of a key into the Text on its node, so templates can carry fixed labels in
// every language. Screens are built again after a language change, so reading it once is enough.
class LangText : public platform::Component {
    PLATFORM_COMPONENT(LangText)
public:
    std::string key;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
