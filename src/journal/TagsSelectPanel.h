#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct DataTagItem;
class KindItem;
class TagSelectItem;

// The sticker picker: the owned stickers under a "recommend" tab and one tab per sticker kind.
// Choosing one puts it on the page and closes the picker.
class TagsSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TagsSelectPanel)
public:
    platform::Ref<platform::Node> content;
    platform::Ref<KindItem> recommendKind;
    std::vector<platform::Ref<KindItem>> kindTemplates;
    std::vector<platform::Ref<TagSelectItem>> itemList;
    std::vector<std::shared_ptr<DataTagItem>> dataList;
    // Absent until the first listing; kinds first seen later get no tab while the panel lives.
    std::optional<std::vector<std::string>> kindList;
    platform::Ref<platform::Button> btnClose;

    void Init() override;
    void UpdateTags(const std::string& kind);

    // The owned stickers listed under a tab.
    static std::vector<std::shared_ptr<DataTagItem>> TagsOf(const std::string& kind);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
