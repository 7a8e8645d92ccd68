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

    // Lists at every showing as well, so a picker shown without the editor's call is never empty.
    void Init() override;
    void UpdateBackgrond();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
