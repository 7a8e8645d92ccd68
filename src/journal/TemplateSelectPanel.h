#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct DataNote;
class BookData;
class UserBookDatas;
class KindItem;
class TemplateItem;
class UserNotepadData;

// The template picker that starts a new page: blank, from an owned built-in template, or from a
// draft of the current notebook. Tabs: collected, recommended, drafts and one per template kind.
// It closes itself once a page is saved.
class TemplateSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TemplateSelectPanel)
public:
    platform::Ref<platform::Node> content;
    platform::Ref<KindItem> collectKind;
    platform::Ref<KindItem> recommendKind;
    platform::Ref<KindItem> draftKind;
    std::vector<platform::Ref<KindItem>> kindTemplates;
    // Absent until the first listing; kinds first seen later get no tab while the panel lives.
    std::optional<std::vector<std::string>> kindList;
    std::vector<platform::Ref<TemplateItem>> itemList;
    std::vector<std::shared_ptr<DataNote>> dataList;
    platform::Ref<platform::Button> btnCreate;
    platform::Ref<platform::Button> btnClose;

    void Init() override;
    void UpdateTemplate(const std::string& kind);
    // The blank-page entry.
    void Create();

    // The owned templates listed under a tab ("draft" lists none).
    static std::vector<std::shared_ptr<DataNote>> TemplatesOf(const std::string& kind);

    void AddListener() override;
    void RemoveListener() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::Routine CR_Create();
    void ShowTemplates();
    void ShowDrafts(const std::vector<std::shared_ptr<UserNotepadData>>& drafts);
    // Draft rows hold the records of the store they were listed from; a store read again (a
    // discarded edit) lists its own.
    void RefreshDrafts();
    void BuildTabs();
    void MarkTabs(const std::string& kind);

    // The tab listed last, and the store its drafts came from.
    std::string m_kind{};
    std::weak_ptr<UserBookDatas> m_draftStore{};
    platform::SignalToken m_saveToken{};
    platform::SignalToken m_booksToken{};
};
