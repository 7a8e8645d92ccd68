#include "accountbook/MainPanelKindPage.h"

#include <string>

#include "accountbook/KindItemData.h"
#include "accountbook/MainPanelKindItem.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MainPanelKindPage);

void MainPanelKindPage::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("content", content);
}

void MainPanelKindPage::Init(const std::vector<std::shared_ptr<KindItemData>>& datas) {
    std::erase_if(itemList, [](const Ref<MainPanelKindItem>& item) { return !item; });
    for (auto& item : itemList) item->node()->SetActive(false);
    while (itemList.size() < datas.size()) {
        auto* item = ResourcesManager::Instantiate<MainPanelKindItem>(content.get());
        if (!item) return;
        item->node()->SetName("Kind" + std::to_string(itemList.size()));
        itemList.emplace_back(item);
    }
    for (size_t i = 0; i < datas.size(); ++i) itemList[i]->Init(datas[i]);
}
