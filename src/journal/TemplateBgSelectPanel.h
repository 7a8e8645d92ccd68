#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct DataNoteBg;
class TemplateBgItem;

// The background picker: every owned page background; choosing one sets it and closes the picker.
class TemplateBgSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TemplateBgSelectPanel)
public:
    platform::Ref<platform::Node> content;
    std::vector<platform::Ref<TemplateBgItem>> itemList;
    std::vector<std::shared_ptr<DataNoteBg>> dataList;
    platform::Ref<platform::Button> btnClose;

    // The editor's background button shows the picker, then lists the owned backgrounds.
    void UpdateBackgrond();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
