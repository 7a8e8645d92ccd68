/*
 * Fills the template picker and switches its tabs. `UpdateTemplate` is the single path for the
 * opening list, a tab press and the retry after the private gate: it chooses the records, shows
 * them as template or draft rows in the same `content` and `itemList`, then marks the tab. The
 * tabs themselves are built only on the first pass, once the kinds are known. Between
 * `AddListener` and `RemoveListener`, a saved note closes the panel and a change of books may
 * relist the drafts.
 */
#include "journal/TemplateSelectPanel.h"

#include <algorithm>

#include "data/DataNote.h"
#include "data/RecommendList.h"
#include "framework/FLog.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/KindItem.h"
#include "journal/NotepadManager.h"
#include "journal/PickerChoice.h"
#include "journal/PickerList.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateSelectPanel);

void TemplateSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("collectKind", collectKind);
    v.Field("recommendKind", recommendKind);
    v.Field("draftKind", draftKind);
    v.Field("kindTemplates", kindTemplates);
    v.Field("btnCreate", btnCreate);
    v.Field("btnClose", btnClose);
}

void TemplateSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (btnCreate) btnCreate->onClick.Connect(this, &TemplateSelectPanel::Create);
    if (btnClose) btnClose->onClick.Connect(this, &TemplateSelectPanel::ClosePanel);
}

void TemplateSelectPanel::AddListener() {
    m_saveToken = UIMessage::OnSaveNote.Connect(this, &TemplateSelectPanel::ClosePanel);
    m_booksToken =
        NotepadManager::Instance()->onBooksChanged.Connect(this, &TemplateSelectPanel::RefreshDrafts);
}

void TemplateSelectPanel::RemoveListener() {
    UIMessage::OnSaveNote.Disconnect(m_saveToken);
    // Asked first so that taking the panel down does not call `Instance()` when there is no
    // manager left to disconnect from.
    if (NotepadManager::IsInstantiated()) NotepadManager::Instance()->onBooksChanged.Disconnect(m_booksToken);
}

void TemplateSelectPanel::Init() {
    UpdateTemplate(KindItem::RECOMMEND);
    TutorialManager::OpenTutorial(TutorialManager::TutorialType::NoteTemplate);
}

std::vector<std::shared_ptr<DataNote>> TemplateSelectPanel::TemplatesOf(const std::string& kind) {
    auto owned = UserInfoManager::Instance()->UserSystemTemplates();
    if (kind == KindItem::RECOMMEND) return RecommendList(owned);
    // Drafts are user pages, not `DataNote` records; the empty result is what sends
    // `UpdateTemplate` on to `ShowDrafts`.
    if (kind == KindItem::DRAFT) return {};
    if (kind == KindItem::COLLECT) {
        std::vector<std::shared_ptr<DataNote>> collected;
        if (!NotepadManager::userBookDatas) return collected;
        const auto& ids = NotepadManager::userBookDatas->Collects();
        // Walks the owned templates rather than the collected ids, so the owned order is kept and
        // an id that is not owned drops out: owned 3, 5, 8 with collected 8, 3, 9 lists 3, 8.
        for (const auto& row : owned) {
            if (std::find(ids.begin(), ids.end(), row->id) != ids.end()) collected.push_back(row);
        }
        return collected;
    }
    return PickerList::OfKind(owned, kind);
}

void TemplateSelectPanel::UpdateTemplate(const std::string& kind) {
    NotepadManager* notes = NotepadManager::Instance();
    // A private notebook's drafts wait for its PIN; until then the tab shown stays.
    if (kind == KindItem::DRAFT && !notes->DraftsOpen()) {
        // The retry enters from the top, so `DraftsOpen` is asked again before a draft is listed.
        // `m_kind` must not change before this return, or `RefreshDrafts` would take the drafts
        // for the listed tab.
        notes->RunThroughPrivateGate(NotepadManager::currentBook,
                                     Bind(this, [this] { UpdateTemplate(KindItem::DRAFT); }));
        return;
    }
    m_kind = kind;
    // Read before `emplace`, which makes the optional non-empty for good. `BuildTabs` has to wait
    // until `AddKinds` has filled the list, as it makes the kind tabs from it.
    bool firstListing = !kindList.has_value();
    if (firstListing) kindList.emplace();
    PickerList::AddKinds(*kindList, UserInfoManager::Instance()->UserSystemTemplates());
    dataList = TemplatesOf(kind);
    if (!dataList.empty()) {
        FLog::I("---- Show Template");
        ShowTemplates();
    } else {
        FLog::I("---- Show Draft");
        // A template tab with nothing to list comes here too and passes an empty list, so the rows
        // are still refreshed instead of being left as the previous tab had them.
        ShowDrafts(kind == KindItem::DRAFT ? NotepadManager::Instance()->GetCurrentDraftList()
                                           : NotepadManager::NoteList{});
    }
    if (firstListing) BuildTabs();
    MarkTabs(kind);
    PickerList::ScrollToStart(content.get());
}

void TemplateSelectPanel::ShowTemplates() {
    PickerList::Show(content.get(), itemList, dataList,
                     [](TemplateItem& row, const std::shared_ptr<DataNote>& data) { row.Init(data); });
}

void TemplateSelectPanel::ShowDrafts(const std::vector<std::shared_ptr<UserNotepadData>>& drafts) {
    // Held weakly: the panel remembers which store it listed without keeping a replaced one alive.
    m_draftStore = NotepadManager::userBookDatas;
    PickerList::Show(
        content.get(), itemList, drafts,
        [](TemplateItem& row, const std::shared_ptr<UserNotepadData>& page) { row.InitWithDraftData(page); });
}

void TemplateSelectPanel::RefreshDrafts() {
    if (m_kind != KindItem::DRAFT || !node()->activeInHierarchy()) return;
    // With the same store the rows already hold its records, so nothing is relisted. A store that
    // has since been freed locks to null and so differs from a newly loaded one.
    if (m_draftStore.lock() == NotepadManager::userBookDatas) return;
    ShowDrafts(NotepadManager::Instance()->GetCurrentDraftList());
}

void TemplateSelectPanel::BuildTabs() {
    // The fixed tabs and the per-kind tabs share one callback, and the kind passed to it decides
    // what is listed.
    KindItem::Callback onKind = Bind(this, &TemplateSelectPanel::UpdateTemplate);
    if (collectKind) collectKind->Setup(onKind, KindItem::COLLECT);
    if (recommendKind) recommendKind->Setup(onKind, KindItem::RECOMMEND);
    if (draftKind) draftKind->Setup(onKind, KindItem::DRAFT);
    KindItem::BuildKinds(kindTemplates, *kindList, onKind);
}

void TemplateSelectPanel::MarkTabs(const std::string& kind) {
    KindItem::MarkKinds({collectKind, recommendKind, draftKind}, kind);
    KindItem::MarkKinds(kindTemplates, kind);
}

void TemplateSelectPanel::Create() {
    StartRoutine(CR_Create());
}

Routine TemplateSelectPanel::CR_Create() {
    // A local of the coroutine, so it lives across the wait below and is let go only when the
    // routine ends, `HOLD_SECONDS` after the page was opened. If the choice is not granted, no
    // page is created.
    PickerChoice choice;
    if (!choice) co_return;
    auto page = NotepadManager::Instance()->CreateNote();
    if (auto* editor = UIManager::ShowPanel<TemplateEditorPanel>()) editor->Create(page);
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}
