/*
 * Runs the journal's page editor: it shows one page's records as element views, arms brush
 * strokes, and stores, shares or discards the result. Init resets the outcome flags, then Create
 * or LoadData fills the panel from a page. Views sit in one pool per kind, and an inactive view
 * counts as free, so hiding a view is what gives it back. Edits reach records shared with
 * NotepadManager, but stacking order lives in the views' sibling indexes until UpdateLayer writes
 * it. Closing ends in OnClosePanel, which reads the stored data again unless the page was saved or
 * already discarded.
 */
#include "journal/TemplateEditorPanel.h"

#include <algorithm>
#include <cmath>

#include "data/FileUtil.h"
#include "data/Lang.h"
#include "data/TextureUtil.h"
#include "framework/ClickEffect.h"
#include "framework/MessageBox.h"
#include "framework/PageCapture.h"
#include "framework/ResourcesManager.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/ImageEditorPanel.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadPenData.h"
#include "journal/NotepadTapeData.h"
#include "journal/SizeAndAlphaPanel.h"
#include "journal/TemplateBgSelectPanel.h"
#include "journal/TemplateBrushBar.h"
#include "journal/TemplateImage.h"
#include "journal/TemplateInputPanel.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateLineSelectPanel.h"
#include "journal/TemplatePen.h"
#include "journal/TemplateTags.h"
#include "journal/TemplateTape.h"
#include "journal/TemplateText.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/AchievementProgress.h"
#include "profile/ShareManager.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateEditorPanel);

namespace {

// Name of the picture LoadBackgroud falls back to when the page has no background of its own or
// its id finds none.
constexpr const char* kNoBackground{"Pic_Nothing_Backgrand"};
// The tool panels the editor closes; they are looked up by class name, so one that was never
// shown (or is not built into this version) is simply not there.
constexpr const char* kSubPanels[] = {"TemplateLineSelectPanel", "TemplateBgSelectPanel", "TagsSelectPanel",
                                      "SizeAndAlphaPanel",       "LineEditorPanel",       "TextEditorPanel"};

// Accepts an empty reference and does nothing, so the code below can show or hide optional parts
// of the layout without testing them first.
void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.get()) n->SetActive(shown);
}

// The same for a component: the node carrying it is switched, and with it whatever else hangs
// below that node.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->node()->SetActive(shown);
}

// A sibling drawn like `source`: the separators and tiles are plain pictures.
Image* CopyImageNode(const Image& source, const std::string& name) {
    // Copies the rectangle, the tag and the Image settings. Children and other components of the
    // source stay behind, so a pattern that relies on them would come out incomplete.
    Node* from = source.node();
    Node* copy = Node::New(name, from->parent());
    RectTransform& to = copy->rectTransform();
    const RectTransform& rect = from->rectTransform();
    // Anchors and pivot go first because the size delta and the anchored position are measured
    // against them.
    to.SetAnchors(rect.anchorMin(), rect.anchorMax());
    to.SetPivot(rect.pivot());
    to.SetSizeDelta(rect.sizeDelta());
    to.SetAnchoredPosition(rect.anchoredPosition());
    copy->SetTag(from->tag());
    auto* image = copy->AddComponent<Image>();
    image->SetSprite(source.sprite());
    image->SetType(source.type());
    image->SetColor(source.color());
    image->SetRaycastTarget(source.raycastTarget());
    return image;
}

// Views of a kind after the first are numbered, so scripts can reach each one by its path.
template <class View>
View* AddToPool(std::vector<Ref<View>>& pool, View* view) {
    // The number is the pool's size before the insertion: the first view keeps the name it was
    // made with, the second ends in 1, the third in 2.
    if (!pool.empty()) view->node()->SetName(std::string(View::ClassName()) + std::to_string(pool.size()));
    // A new view enters the pool inactive, that is, free. Whoever takes it has to activate it.
    view->node()->SetActive(false);
    pool.emplace_back(view);
    return view;
}

// Drops references whose view has been destroyed. The loops that dereference pool entries without
// a test rely on this having run just before them.
template <class View>
void Prune(std::vector<Ref<View>>& pool) {
    std::erase_if(pool, [](const Ref<View>& view) { return !view; });
}

// Looks in the place that fits the page's origin first and in the other one second. A template
// page tries the template's asset, then the local picture; a user's page goes the other way round.
// When both fail the result is null, which is logged and passed on to the caller.
TexturePtr LoadPicture(const std::string& id, bool fromTemplate) {
    // Template pictures are also copied into the pictures folder, and photos added later exist
    // only there: each source backs up the other.
    TexturePtr picture = fromTemplate ? FileUtil::GetAsseteTexture(id) : FileUtil::GetLocalTexture(id);
    if (!picture) picture = fromTemplate ? FileUtil::GetLocalTexture(id) : FileUtil::GetAsseteTexture(id);
    if (!picture) Log::Warning("TemplateEditorPanel: the picture of photo " + id + " is missing");
    return picture;
}

}  // namespace

// The strings are handed to the visitor exactly as written, odd spellings included, so a respelled
// one is a different field to it even when the member keeps its name.
void TemplateEditorPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("backgroud", backgroud);
    v.Field("pageRect", pageRect);
    v.Field("addPage", addPage);
    v.Field("scrollRect", scrollRect);
    v.Field("line", line);
    v.Field("bgImage", bgImage);
    v.Field("undo", undo);
    v.Field("noUndo", noUndo);
    v.Field("redo", redo);
    v.Field("noRedo", noRedo);
    v.Field("layer", layer);
    v.Field("unLayer", unLayer);
    v.Field("layerPanel", layerPanel);
    v.Field("brushBar", brushBar);
    v.Field("bottomBrushSelect", bottomBrushSelect);
    v.Field("bottomFunctions", bottomFunctions);
    v.Field("namePanel", namePanel);
    v.Field("inputField", inputField);
    v.Field("savePanelContext", savePanelContext);
    v.Field("pageFrame", pageFrame);
    v.Field("closeButton", closeButton);
    v.Field("saveButton", saveButton);
    v.Field("shareButton", shareButton);
    v.Field("undoButton", undoButton);
    v.Field("redoButton", redoButton);
    v.Field("layerButton", layerButton);
    v.Field("unLayerButton", unLayerButton);
    v.Field("topLayerButton", topLayerButton);
    v.Field("bottomLayerButton", bottomLayerButton);
    v.Field("upperLayerButton", upperLayerButton);
    v.Field("downLayerButton", downLayerButton);
    v.Field("brushButton", brushButton);
    v.Field("pictureButton", pictureButton);
    v.Field("textButton", textButton);
    v.Field("tagsButton", tagsButton);
    v.Field("backgroundButton", backgroundButton);
    v.Field("addPageButton", addPageButton);
    v.Field("cutPageButton", cutPageButton);
    v.Field("saveNameButton", saveNameButton);
    v.Field("closeNameButton", closeNameButton);
}

void TemplateEditorPanel::OnCreated() {
    UIPanelBase::OnCreated();
    // The separator and the background tile from the layout become the first entries of their
    // lists. UpdatePage clones the first entry whenever a page needs more, so with an empty list
    // it would make none.
    if (line) lineList.emplace_back(line.get());
    if (bgImage) bgImageList.push_back(bgImage);
    if (closeButton) closeButton->onClick.Connect(this, &TemplateEditorPanel::OnClickCloseBtn);
    if (saveButton) saveButton->onClick.Connect(this, &TemplateEditorPanel::OpenSavePanel);
    if (shareButton) shareButton->onClick.Connect(this, &TemplateEditorPanel::Share);
    if (undoButton) undoButton->onClick.Connect(this, &TemplateEditorPanel::Undo);
    if (redoButton) redoButton->onClick.Connect(this, &TemplateEditorPanel::Redo);
    if (layerButton) layerButton->onClick.Connect(this, &TemplateEditorPanel::ShowLayerPanel);
    if (unLayerButton) unLayerButton->onClick.Connect(this, &TemplateEditorPanel::HideLayerPanel);
    if (topLayerButton) topLayerButton->onClick.Connect(this, &TemplateEditorPanel::TopLayer);
    if (bottomLayerButton) bottomLayerButton->onClick.Connect(this, &TemplateEditorPanel::BottomLayer);
    if (upperLayerButton) upperLayerButton->onClick.Connect(this, &TemplateEditorPanel::UpperLayer);
    if (downLayerButton) downLayerButton->onClick.Connect(this, &TemplateEditorPanel::DownLayer);
    if (brushButton) brushButton->onClick.Connect(this, &TemplateEditorPanel::BrushButton);
    if (pictureButton) pictureButton->onClick.Connect(this, &TemplateEditorPanel::PictureButton);
    if (textButton) textButton->onClick.Connect(this, &TemplateEditorPanel::TextButton);
    if (tagsButton) tagsButton->onClick.Connect(this, &TemplateEditorPanel::TagsButton);
    if (backgroundButton) backgroundButton->onClick.Connect(this, &TemplateEditorPanel::BackgroundButton);
    if (addPageButton) addPageButton->onClick.Connect(this, &TemplateEditorPanel::AddPage);
    if (cutPageButton) cutPageButton->onClick.Connect(this, &TemplateEditorPanel::CutPage);
    if (saveNameButton) saveNameButton->onClick.Connect(this, &TemplateEditorPanel::SaveNote);
    if (closeNameButton) closeNameButton->onClick.Connect(this, &TemplateEditorPanel::CloseSavePanel);
}

// The tokens are kept because RemoveListener needs them to disconnect exactly these handlers; a
// new connection here must get its own token and its own disconnect there.
void TemplateEditorPanel::AddListener() {
    m_selectToken = UIMessage::OnSelectTemplateBase.Connect(this, &TemplateEditorPanel::OnSelectTemplateBase);
    m_hideBottomToken = UIMessage::OnHideBottom.Connect(this, &TemplateEditorPanel::HideBottom);
    m_openBottomToken = UIMessage::OnOpenBottom.Connect(this, &TemplateEditorPanel::ShowBottom);
    m_photoToken =
        NotepadManager::Instance()->onPhotoPicked.Connect(this, &TemplateEditorPanel::OnPhotoPicked);
}

void TemplateEditorPanel::RemoveListener() {
    UIMessage::OnSelectTemplateBase.Disconnect(m_selectToken);
    UIMessage::OnHideBottom.Disconnect(m_hideBottomToken);
    UIMessage::OnOpenBottom.Disconnect(m_openBottomToken);
    // Asked first so that tearing the panel down does not reach for a manager that is not there.
    if (NotepadManager::IsInstantiated()) NotepadManager::Instance()->onPhotoPicked.Disconnect(m_photoToken);
}

// Hands the photo to the photo panel and adds nothing to the page itself. A panel that is already
// there is reused, so its earlier photos stay; otherwise one is shown first.
void TemplateEditorPanel::OnPhotoPicked(std::shared_ptr<PhotoData> photo) {
    // The photo editor's own add button picks through here as well: it keeps its photos.
    ImageEditorPanel* photos = UIManager::GetUIPanel<ImageEditorPanel>();
    if (!photos) photos = UIManager::ShowPanel<ImageEditorPanel>();
    if (photos) photos->SetImage(photo);
}

// --- opening -------------------------------------------------------------------------------------

void TemplateEditorPanel::Init() {
    // Clears what an earlier opening left behind. A stale m_saved or m_discarded would make
    // OnClosePanel skip the reread that drops unsaved edits, and a stale m_saving would block both
    // saving and closing.
    SetShown(namePanel, false);
    SetShown(layerPanel, false);
    m_saving = false;
    m_saved = false;
    m_discarded = false;
    onClickSave = nullptr;
    onCloseSave = nullptr;
    NotepadManager::Instance()->BindEditor(this);
    // The counterpart is the OpenBottom call in OnClosePanel.
    UIManager::CloseBottom();
    TutorialManager::OpenTutorial(TutorialManager::TutorialType::NoteEditor);
}

// Opens a fresh page. isNew is set before LoadImages because it decides where pictures are looked
// up first, and the template name and folder of an earlier page are cleared so that they cannot
// stick to this one.
void TemplateEditorPanel::Create(const std::shared_ptr<UserNotepadData>& page) {
    if (!page) {
        Log::Error("TemplateEditorPanel: no page to create");
        return;
    }
    notepadData = page;
    isNew = true;
    templateName.clear();
    folder.clear();
    ImageDatas.clear();
    TextDatas.clear();
    TagsDatas.clear();
    LoadImages();
    LoadStrokes();
    LoadTexts();
    LoadTags();
    UpdatePage();
    LoadBackgroud();
    CheckUndoOrRedo();
    // Pushed once the page is fully shown. LoadData pushes nothing, since UpdateStep runs it too
    // and showing a history step must not add another one.
    NotepadManager::Instance()->PushStack("init_create");
    InitBrushBar();
    if (Animator* animator = bottomFunctions.get(); animator && animator->HasState("idle"))
        animator->Play("idle");
}

// Shows an existing page or a template. The same routine serves the first opening and UpdateStep,
// so it has to be repeatable: the loaders below hide the views in use before they fill them again.
void TemplateEditorPanel::LoadData(const std::shared_ptr<UserNotepadData>& page, bool isTemplate,
                                   const std::string& name, const std::string& folderName) {
    if (!page) {
        Log::Error("TemplateEditorPanel: no page to show");
        return;
    }
    notepadData = page;
    isNew = isTemplate;
    templateName = name;
    folder = folderName;
    UpdatePage();
    LoadImages();
    LoadStrokes();
    LoadTexts();
    LoadTags();
    LoadBackgroud();
    // Has to follow the loaders: taking a view moves it to the end of its siblings, so an order
    // set earlier would be undone by the next element loaded.
    SetSiblingIndex();
    CheckUndoOrRedo();
    InitBrushBar();
}

void TemplateEditorPanel::UpdateStep(const std::shared_ptr<UserNotepadData>& page) {
    // An undo shows the page again as it was opened: a template page keeps reading its pictures
    // from the template and keeps its name for the export.
    std::string name = templateName;
    std::string from = folder;
    LoadData(page, isNew, name, from);
}

// Returns a free view, or makes one when none is free, and null if that fails. The view comes back
// inactive, so the caller must activate it before taking another, or the same view would be handed
// out twice.
template <class View>
View* TemplateEditorPanel::TakeView(std::vector<Ref<View>>& pool) {
    Prune(pool);
    View* view = nullptr;
    for (auto& entry : pool)
        if (!entry->node()->activeSelf()) {
            view = entry.get();
            break;
        }
    if (!view) {
        view = ResourcesManager::Instantiate<View>(content.get());
        if (!view) return nullptr;
        AddToPool(pool, view);
    }
    return PrepareView(view);
}

// Puts a view into a neutral state: a reused one may still carry the position and scale of its
// last element. As the last sibling it lies above the elements already on the page.
template <class View>
View* TemplateEditorPanel::PrepareView(View* view) {
    if (!view) return nullptr;
    RectTransform& rect = view->node()->rectTransform();
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    view->node()->SetAsLastSibling();
    return view;
}

// Takes a free line view, or makes one. Unlike TakeView it also clears a reused view, so the last
// stroke's record is gone before a new one is set.
TemplateLine* TemplateEditorPanel::TakeLineView() {
    // Searched from the last: destroyed entries are dropped on the way.
    for (size_t i = LineList.size(); i-- > 0;) {
        // Going backwards keeps the erase harmless: it shifts only entries that were visited
        // already, and the index still points at the next one to check.
        if (!LineList[i]) {
            LineList.erase(LineList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!LineList[i]->node()->activeSelf()) {
            TemplateLine* view = LineList[i].get();
            view->Clear();
            return PrepareView(view);
        }
    }
    auto* view = ResourcesManager::Instantiate<TemplateLine>(content.get());
    if (!view) return nullptr;
    return PrepareView(AddToPool(LineList, view));
}

// With `fresh` set the search for a free view is skipped and a new one is made, which CopyTape
// asks for. Either way the view is cleared before it is handed out.
TemplateTape* TemplateEditorPanel::TakeTapeView(bool fresh) {
    Prune(TapeList);
    TemplateTape* view = nullptr;
    if (!fresh)
        for (auto& entry : TapeList)
            if (!entry->node()->activeSelf()) {
                view = entry.get();
                break;
            }
    if (!view) {
        view = ResourcesManager::Instantiate<TemplateTape>(content.get());
        if (!view) return nullptr;
        AddToPool(TapeList, view);
    }
    view->Clear();
    return PrepareView(view);
}

// Rebuilds the picture views from the page. Hiding the old ones first frees them for TakeView, so
// loading a page with three pictures over one with five reuses three views and leaves two hidden.
void TemplateEditorPanel::LoadImages() {
    Prune(ImageList);
    for (auto& view : ImageList) view->node()->SetActive(false);
    // The list is copied but its entries are shared with the page: a change made through a record
    // shows in both, while adding to one list does not extend the other. A missing page gives an
    // empty list.
    ImageDatas = notepadData ? notepadData->imageDatas : decltype(ImageDatas){};
    for (const auto& record : ImageDatas) {
        TemplateImage* view = TakeView(ImageList);
        // A view that cannot be made ends the loop, so the remaining records stay without a view.
        if (!view) return;
        view->node()->SetActive(true);
        // isNew chooses the lookup order in LoadPicture. The texture may be null when neither
        // place has the picture.
        view->SetImage(record, LoadPicture(record->id, isNew));
    }
}

void TemplateEditorPanel::LoadTexts() {
    Prune(TextList);
    for (auto& view : TextList) view->node()->SetActive(false);
    TextDatas = notepadData ? notepadData->textDatas : decltype(TextDatas){};
    for (const auto& record : TextDatas) {
        TemplateText* view = TakeView(TextList);
        if (!view) return;
        view->node()->SetActive(true);
        // The false marks a text that was already on the page; CreatText passes true for one just
        // added.
        view->SetText(record, false);
    }
}

void TemplateEditorPanel::LoadTags() {
    Prune(TagsList);
    for (auto& view : TagsList) view->node()->SetActive(false);
    TagsDatas = notepadData ? notepadData->tagsDatas : decltype(TagsDatas){};
    for (const auto& record : TagsDatas) {
        TemplateTags* view = TakeView(TagsList);
        if (!view) return;
        view->node()->SetActive(true);
        view->SetTags(record);
    }
}

void TemplateEditorPanel::LoadStrokes() {
    // The armed stroke is forgotten before the views are cleared. Left in place, the reference
    // would point at a view that is about to show some other stroke, and the size and colour
    // setters would change that one.
    currentLine = nullptr;
    currentTape = nullptr;
    currentPen = nullptr;
    Prune(LineList);
    Prune(TapeList);
    Prune(PenList);
    // Clearing drops the stroke a view holds; hiding it makes it free again. The loops below then
    // draw on these views before new ones are made.
    for (auto& view : LineList) {
        view->Clear();
        view->node()->SetActive(false);
    }
    for (auto& view : TapeList) {
        view->Clear();
        view->node()->SetActive(false);
    }
    for (auto& view : PenList) {
        view->Clear();
        view->node()->SetActive(false);
    }
    LineDatas = notepadData ? notepadData->lineDatas : decltype(LineDatas){};
    TapeDatas = notepadData ? notepadData->tapeDatas : decltype(TapeDatas){};
    PenDatas = notepadData ? notepadData->penDatas : decltype(PenDatas){};
    for (const auto& record : LineDatas) {
        TemplateLine* view = TakeLineView();
        // Only the lines stop here; tapes and pens are still loaded. The other two loops end in
        // the same way.
        if (!view) break;
        view->node()->SetActive(true);
        view->SetLine(record);
    }
    for (const auto& record : TapeDatas) {
        TemplateTape* view = TakeTapeView(false);
        if (!view) break;
        view->node()->SetActive(true);
        view->SetTape(record);
    }
    for (const auto& record : PenDatas) {
        TemplatePen* view = TakeView(PenList);
        if (!view) break;
        // TakeView does not clear, unlike TakeLineView and TakeTapeView, so pens need this step of
        // their own. CreatePen and CopyPen do the same.
        view->Clear();
        view->node()->SetActive(true);
        view->SetPen(record, false);
    }
}

// Matches by identity: a view belongs to a record when both hold the same object, not when their
// contents are equal. Hidden views are passed over, since they may still hold the record of an
// earlier element.
void TemplateEditorPanel::SetSiblingIndex() {
    // Record by record in list order, the view showing it moves to the record's layer.
    auto place = [](auto& records, auto& views) {
        for (const auto& record : records)
            for (auto& view : views)
                if (view && view->node()->activeSelf() && view->dataBase == record) {
                    view->node()->SetSiblingIndex(record->layer);
                    break;
                }
    };
    place(ImageDatas, ImageList);
    place(TextDatas, TextList);
    place(LineDatas, LineList);
    place(TapeDatas, TapeList);
    place(PenDatas, PenList);
    place(TagsDatas, TagsList);
    // Done last, because the moves above can push the base image away from index 0, and
    // BottomLayer and DownLayer count on finding it there.
    if (Image* base = backgroud.get()) base->node()->SetAsFirstSibling();
}

// --- layout --------------------------------------------------------------------------------------

void TemplateEditorPanel::UpdatePage() {
    // `pages` counts half layouts added to the page's basic length. It is clamped, so a stored
    // value outside the range cannot stretch the page or give it a negative length.
    int p = notepadData ? std::clamp(notepadData->pages, 0, UserNotepadData::MAX_PAGES) : 0;
    float height = PageHeight(p);
    if (Node* c = content.get()) {
        RectTransform& rect = c->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, height});
        Vec3 at = rect.localPosition();
        // The offset grows by half of HALF_LAYOUT_LENGTH for each added half. With p = 2 it is two
        // of those halves plus the fixed HALF_LAYOUT_LENGTH, so twice that length downwards.
        rect.SetLocalPosition({at.x, -(p * HALF_LAYOUT_LENGTH * 0.5f) - HALF_LAYOUT_LENGTH, at.z});
    }
    if (Image* base = backgroud.get()) {
        RectTransform& rect = base->node()->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, height});
    }
    // The add-page row sits directly below the page, and the scrolled area is made longer by its
    // height, so it can be scrolled into view. Without the row the area ends with the page.
    float extra = addPage ? addPage->rectTransform().sizeDelta().y : 0;
    if (addPage) addPage->rectTransform().SetAnchoredPosition({0, -height});
    if (Node* page = pageRect.get()) {
        RectTransform& rect = page->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, height + extra});
    }
    // Scrolls back to the top; AddPage therefore reads the offset before calling this and sets it
    // again afterwards.
    SetPageOffset(0);

    Prune(lineList);
    // One separator for each full layout started beyond the first: p = 0 needs none, p = 1 and p =
    // 2 need one, p = 3 needs two.
    int separators = static_cast<int>(std::ceil(p * 0.5));
    if (!lineList.empty()) {
        Image* pattern = lineList.front()->GetComponent<Image>();
        // Grows the list and does not shrink it. Separators a shorter page has no use for are
        // hidden below and come back when the page grows again.
        while (pattern && static_cast<int>(lineList.size()) < separators)
            lineList.emplace_back(CopyImageNode(*pattern, "Line" + std::to_string(lineList.size()))->node());
    }
    for (size_t i = 0; i < lineList.size(); ++i) {
        lineList[i]->rectTransform().SetAnchoredPosition(
            {0, -static_cast<float>(SINGLE_LAYOUT_LENGTH) * static_cast<float>(i + 1)});
        lineList[i]->SetActive(static_cast<int>(i) < separators);
    }

    Prune(bgImageList);
    // The page is p + 2 halves long and a tile covers two of them, rounded up: p = 0 gives one
    // tile, p = 1 gives two, with the second reaching past the page's end, and p = 3 gives three.
    int tiles = static_cast<int>(std::ceil((p + 2) * 0.5));
    if (!bgImageList.empty()) {
        while (static_cast<int>(bgImageList.size()) < tiles)
            bgImageList.emplace_back(
                CopyImageNode(*bgImageList.front(), "BgImage" + std::to_string(bgImageList.size())));
    }
    for (size_t i = 0; i < bgImageList.size(); ++i) {
        bgImageList[i]->rectTransform().SetAnchoredPosition(
            {0, -static_cast<float>(SINGLE_LAYOUT_LENGTH) * static_cast<float>(i)});
        // Tiles stay made; those below a shortened page are only hidden.
        bgImageList[i]->node()->SetActive(static_cast<int>(i) < tiles);
    }
    // New tiles are copies of the first, but the sprite and the width are set again for the whole
    // list, so a page made longer gets its background without LoadBackgroud.
    UpdateBgSprite();
    SetScroll(true);
}

void TemplateEditorPanel::UpdateBgSprite() {
    // The scroll area stretches with the screen: its own rectangle, not its size delta, is its width.
    float width = scrollRect ? scrollRect->rectTransform().rect().width : 1080.0f;
    for (auto& tile : bgImageList) {
        if (!tile) continue;
        tile->SetSprite(bgSprite);
        tile->rectTransform().SetSizeDelta({width, static_cast<float>(SINGLE_LAYOUT_LENGTH)});
    }
}

// Id 0 means no background was chosen and skips the lookup. Tiles must exist by now to receive the
// sprite, which is why both ways of opening a page run UpdatePage first.
void TemplateEditorPanel::LoadBackgroud() {
    int bg = notepadData ? notepadData->currentBg : 0;
    bgSprite = bg != 0 ? NotepadManager::GetBackgroudByID(bg) : nullptr;
    // An unknown row shows the empty page rather than no page at all.
    if (!bgSprite) bgSprite = ResourcesManager::GetBackground(kNoBackground);
    UpdateBgSprite();
}

// Movement is stopped first; otherwise the momentum of a swipe would carry the page away from the
// position just set. Captures depend on the page staying put.
void TemplateEditorPanel::SetPageOffset(float y) {
    if (scrollRect) scrollRect->StopMovement();
    if (Node* page = pageRect.get()) page->rectTransform().SetAnchoredPosition({0, y});
}

float TemplateEditorPanel::CenterPosition() const {
    return pageRect ? pageRect->rectTransform().anchoredPosition().y : 0;
}

void TemplateEditorPanel::SetScroll(bool enabled) {
    if (ScrollRect* scroll = scrollRect.get()) scroll->SetVertical(enabled);
}

// --- element views -------------------------------------------------------------------------------

void TemplateEditorPanel::CreateImage(const std::shared_ptr<NotepadImageData>& image,
                                      const TexturePtr& texture) {
    if (!image) return;
    TemplateImage* view = TakeView(ImageList);
    if (!view) return;
    view->node()->SetActive(true);
    view->CreatImage(image, texture);
}

void TemplateEditorPanel::CreatText(const std::shared_ptr<NotepadTextData>& text) {
    if (!text) return;
    TemplateText* view = TakeView(TextList);
    if (!view) return;
    view->node()->SetActive(true);
    view->SetText(text, true);
}

// Finds views by the text's id, not by the record object, so an edited copy of the record updates
// the right view as well.
void TemplateEditorPanel::UpdateText(const std::shared_ptr<NotepadTextData>& text) {
    if (!text) return;
    for (auto& view : TextList)
        if (view && view->textData && view->textData->id == text->id) view->UpdateText(text);
}

void TemplateEditorPanel::CreateTags(const std::shared_ptr<NotepadTagsData>& tags) {
    if (!tags) return;
    TemplateTags* view = TakeView(TagsList);
    if (!view) return;
    view->node()->SetActive(true);
    view->CreateTags(tags);
}

// Arms a line: the view returned waits for its stroke. The other two references are dropped first,
// so at most one of line, tape and pen is armed, which CancelCreateLine and EditArmedStroke rely
// on. If no view can be had, nothing is armed.
TemplateLine* TemplateEditorPanel::CreateLine(const std::shared_ptr<NotepadLineData>& record) {
    if (!record) return nullptr;
    currentTape = nullptr;
    currentPen = nullptr;
    TemplateLine* view = TakeLineView();
    currentLine = view;
    if (!view) return nullptr;
    view->node()->SetActive(true);
    view->Create(record);
    return view;
}

TemplateTape* TemplateEditorPanel::CreateTape(const std::shared_ptr<NotepadTapeData>& record) {
    if (!record) return nullptr;
    currentLine = nullptr;
    currentPen = nullptr;
    TemplateTape* view = TakeTapeView(false);
    currentTape = view;
    if (!view) return nullptr;
    view->node()->SetActive(true);
    view->Create(record);
    return view;
}

TemplatePen* TemplateEditorPanel::CreatePen(const std::shared_ptr<NotepadPenData>& record) {
    if (!record) return nullptr;
    currentLine = nullptr;
    currentTape = nullptr;
    TemplatePen* view = TakeView(PenList);
    currentPen = view;
    if (!view) return nullptr;
    view->Clear();
    view->node()->SetActive(true);
    view->Create(record);
    return view;
}

// Cancelling comes before CreateLine because creating overwrites the references: a stroke armed
// earlier would then be out of reach, still shown and still waiting for input. ArmTape and ArmPen
// keep the same order.
void TemplateEditorPanel::ArmLine(const std::shared_ptr<NotepadLineData>& record) {
    CancelCreateLine();
    ShowBrushBar();
    CreateLine(record);
}

void TemplateEditorPanel::ArmTape(const std::shared_ptr<NotepadTapeData>& record) {
    CancelCreateLine();
    ShowBrushBar();
    CreateTape(record);
}

void TemplateEditorPanel::ArmPen(const std::shared_ptr<NotepadPenData>& record) {
    CancelCreateLine();
    ShowBrushBar();
    CreatePen(record);
}

// Shows a stroke that is already complete, so it goes through SetLine and not Create. The armed
// references are left alone, and the copy ends up selected.
void TemplateEditorPanel::CopyLine(const std::shared_ptr<NotepadLineData>& record) {
    if (!record) return;
    TemplateLine* view = TakeLineView();
    if (!view) return;
    view->node()->SetActive(true);
    view->SetLine(record);
    view->SetSelect();
}

void TemplateEditorPanel::CopyTape(const std::shared_ptr<NotepadTapeData>& record) {
    if (!record) return;
    // A copy gets a view of its own in all cases; hidden tape views are not reused here.
    TemplateTape* view = TakeTapeView(true);
    if (!view) return;
    view->node()->SetActive(true);
    view->SetTape(record);
    view->SetSelect();
}

void TemplateEditorPanel::CopyPen(const std::shared_ptr<NotepadPenData>& record) {
    if (!record) return;
    TemplatePen* view = TakeView(PenList);
    if (!view) return;
    view->Clear();
    view->node()->SetActive(true);
    view->SetPen(record, false);
    view->SetSelect();
}

// This and the setters below act on the armed stroke only. With a different kind armed, or none,
// they do nothing.
void TemplateEditorPanel::SetLineSize(float size) {
    if (TemplateLine* view = currentLine.get()) view->SetLineWidth(size);
}

void TemplateEditorPanel::SetLineColor(const Color& color) {
    if (TemplateLine* view = currentLine.get()) view->SetLineColor(color);
}

void TemplateEditorPanel::SetTapeSize(float size) {
    if (TemplateTape* view = currentTape.get()) view->SetTapeWidth(size);
}

void TemplateEditorPanel::SetTapeColor(const Color& color) {
    if (TemplateTape* view = currentTape.get()) view->SetTapeColor(color);
}

void TemplateEditorPanel::SetTapeBackgroundColor(const Color& color) {
    if (TemplateTape* view = currentTape.get()) view->SetBackgroundColor(color);
}

void TemplateEditorPanel::SetPenSize(float size) {
    if (TemplatePen* view = currentPen.get()) view->SetPenWidth(size);
}

void TemplateEditorPanel::SetPenColor(const Color& color) {
    if (TemplatePen* view = currentPen.get()) view->SetPenColor(color);
}

// Disarms whichever stroke is waiting and hides its view, which returns it to the pool. At most
// one is set, so the first match is enough. Calling it with nothing armed is fine, and the methods
// below do so freely.
void TemplateEditorPanel::CancelCreateLine() {
    Node* armed = nullptr;
    if (TemplateLine* view = currentLine.get()) {
        view->canCreate = false;
        armed = view->node();
    } else if (TemplatePen* pen = currentPen.get()) {
        pen->canCreate = false;
        armed = pen->node();
    } else if (TemplateTape* tape = currentTape.get()) {
        tape->CancleCreate();
        armed = tape->node();
    }
    currentLine = nullptr;
    currentTape = nullptr;
    currentPen = nullptr;
    if (!armed) return;
    // Hiding frees the view for reuse, and moving it to the end takes it out from between the
    // elements that remain.
    armed->SetActive(false);
    armed->SetAsLastSibling();
}

// Ends selections, turns scrolling back on and closes the tool panels. It does not disarm a
// waiting stroke, which is why callers that need that as well add CancelCreateLine.
void TemplateEditorPanel::CancelAll() {
    auto end = [](auto& pool) {
        for (auto& view : pool)
            if (view) view->CancleSelect();
    };
    end(ImageList);
    end(TextList);
    end(TagsList);
    end(LineList);
    end(TapeList);
    end(PenList);
    SetScroll(true);
    CloseSubPanel();
}

void TemplateEditorPanel::CloseSubPanel() {
    // By name and through the manager, so closing does not first create a panel that was never
    // opened.
    if (UIManager* manager = UIManager::Instance())
        for (const char* panel : kSubPanels) manager->CloseSubPanel(panel);
    SetShown(layer, true);
    SetShown(unLayer, false);
    SetShown(layerPanel, false);
    HideBrushBar();
}

// CancelAll would be wrong here, as it also ends the selection of the view that has just been
// selected. This runs only the parts of it that are still needed and disarms the waiting stroke.
void TemplateEditorPanel::OnSelectTemplateBase(TemplateBase* view) {
    selectTemplate = view;
    CloseSubPanel();
    CancelCreateLine();
}

void TemplateEditorPanel::InitBrushBar() {
    HideBrushBar();
    TemplateBrushBar* bar = brushBar.get();
    if (!bar) return;
    // The callbacks outlive this call, so they hold a checked reference instead of `this` and do
    // nothing once the editor is gone. They are assigned, not connected: running this again with
    // each LoadData replaces them and does not stack them.
    Ref<TemplateEditorPanel> self(this);
    bar->onEdit = [self] {
        if (self) self->EditArmedStroke();
    };
    bar->onClose = [self] {
        if (!self) return;
        self->SetScroll(true);
        self->CancelCreateLine();
        SetShown(self->bottomBrushSelect, false);
    };
}

// Opens the settings of the armed stroke. Lines and tapes share one panel, the pen has its own.
// With nothing armed no panel opens.
void TemplateEditorPanel::EditArmedStroke() {
    if (TemplateLine* view = currentLine.get()) {
        if (auto* panel = UIManager::ShowPanel<LineEditorPanel>())
            panel->Show(view->lineData, nullptr, nullptr);
    } else if (TemplateTape* tape = currentTape.get()) {
        if (auto* panel = UIManager::ShowPanel<LineEditorPanel>())
            panel->Show(tape->tapeData, nullptr, nullptr);
    } else if (TemplatePen* pen = currentPen.get()) {
        if (auto* panel = UIManager::ShowPanel<SizeAndAlphaPanel>()) panel->Show(pen->penData, nullptr);
    }
}

void TemplateEditorPanel::ShowBrushBar() {
    SetShown(brushBar, true);
    SetShown(bottomBrushSelect, true);
}

void TemplateEditorPanel::HideBrushBar() {
    SetShown(brushBar, false);
    SetShown(bottomBrushSelect, false);
}

void TemplateEditorPanel::ShowBottom() {
    // Asked first, so a layout whose animator lacks the state simply stays as it is.
    if (Animator* animator = bottomFunctions.get(); animator && animator->HasState("showMain"))
        animator->Play("showMain");
}

void TemplateEditorPanel::HideBottom() {
    if (Animator* animator = bottomFunctions.get(); animator && animator->HasState("showNotepad"))
        animator->Play("showNotepad");
}

void TemplateEditorPanel::CheckUndoOrRedo() {
    // The editor offers no undo or redo button: all four stay hidden whatever the history holds.
    for (const auto& button : {undo, noUndo, redo, noRedo}) SetShown(button, false);
}

// --- buttons -------------------------------------------------------------------------------------

void TemplateEditorPanel::BeginTool() {
    // CancelAll also closes the brush bar.
    CancelAll();
    // Closing the bar does not disarm the stroke: without this step a pointer drag under the new
    // tool could still draw.
    CancelCreateLine();
}

void TemplateEditorPanel::BrushButton() {
    BeginTool();
    if (auto* picker = UIManager::ShowPanel<TemplateLineSelectPanel>()) picker->Show(notepadData);
}

void TemplateEditorPanel::PictureButton() {
    BeginTool();
    HideBrushBar();
    NotepadManager::Instance()->CreateImageFromGallery(notepadData);
}

void TemplateEditorPanel::BackgroundButton() {
    BeginTool();
    if (auto* picker = UIManager::ShowPanel<TemplateBgSelectPanel>()) picker->UpdateBackgrond();
}

void TemplateEditorPanel::TextButton() {
    BeginTool();
    HideBrushBar();
    if (auto* input = UIManager::ShowPanel<TemplateInputPanel>()) input->Create();
}

void TemplateEditorPanel::TagsButton() {
    BeginTool();
    UIManager::Instance()->ShowSubPanel("TagsSelectPanel");
}

void TemplateEditorPanel::AddPage() {
    // Read before UpdatePage, which scrolls to the top. Setting it again keeps the reader where
    // the button was pressed. CutPage leaves the page at the top, since the old position may lie
    // beyond the shorter page.
    float offset = CenterPosition();
    NotepadManager::Instance()->AddPage();
    UpdatePage();
    SetPageOffset(offset);
}

void TemplateEditorPanel::CutPage() {
    NotepadManager::Instance()->DeletePage();
    UpdatePage();
}

void TemplateEditorPanel::ShowLayerPanel() {
    SetShown(layerPanel, true);
    SetShown(layer, false);
    SetShown(unLayer, true);
}

void TemplateEditorPanel::HideLayerPanel() {
    SetShown(layerPanel, false);
    SetShown(layer, true);
    SetShown(unLayer, false);
}

// `target` turns the current index and the highest one into the new index. Only the view moves;
// the record learns its layer in UpdateLayer, when the page is saved or captured. Without a
// selection nothing happens.
void TemplateEditorPanel::MoveSelected(int (*target)(int current, int last)) {
    TemplateBase* view = selectTemplate.get();
    if (!view || !view->node()->parent()) return;
    Node* element = view->node();
    element->SetSiblingIndex(target(element->GetSiblingIndex(), element->parent()->childCount() - 1));
}

void TemplateEditorPanel::TopLayer() {
    MoveSelected([](int, int last) { return last; });
}

void TemplateEditorPanel::BottomLayer() {
    // Index 0 is the page's base image.
    MoveSelected([](int, int) { return 1; });
}

void TemplateEditorPanel::UpperLayer() {
    MoveSelected([](int current, int) { return current + 1; });
}

void TemplateEditorPanel::DownLayer() {
    // Stops at 1, just above the base image: index 3 goes to 2 and 2 goes to 1, while 1 stays.
    MoveSelected([](int current, int) { return current > 1 ? current - 1 : current; });
}

// Selections are ended first, so no view is still being edited while the history changes the page
// beneath it. Redo does the same.
void TemplateEditorPanel::Undo() {
    CancelAll();
    NotepadManager::Instance()->Undo();
    CheckUndoOrRedo();
}

void TemplateEditorPanel::Redo() {
    CancelAll();
    NotepadManager::Instance()->Redo();
    CheckUndoOrRedo();
}

// --- saving --------------------------------------------------------------------------------------

void TemplateEditorPanel::OpenSavePanel() {
    if (m_saving) return;
    CancelAll();
    CancelCreateLine();
    auto book = NotepadManager::currentBook;
    saveAlertContent = Lang::Tran("alert_save_to_notepad", book ? book->bookName : std::string{});
    std::string tip;
    if (isNew || !notepadData || notepadData->noteName.value_or("").empty())
        tip = Lang::Tran("notepad_mynote", (book ? book->userNotepadDatas.size() : 0) + 1);
    else
        tip = *notepadData->noteName;
    // Set anew each time, because the draft prompt leaves its own type here and SaveNote copies
    // this value into the page.
    m_saveTypeTag = UserNotepadData::TYPE_NOTE;
    ShowSaveNotePanel(Lang::Tran("notepad_new_name"), "", tip, saveAlertContent, nullptr, nullptr);
}

void TemplateEditorPanel::ShowSaveNotePanel(const std::string& context, const std::string& inputText,
                                            const std::string& inputTip, const std::string& saveMsg,
                                            std::function<void()> onConfirm, std::function<void()> onCancel) {
    if (Text* title = savePanelContext.get()) title->SetText(context);
    if (InputField* field = inputField.get()) {
        field->SetText(inputText);
        if (auto* placeholder = dynamic_cast<Text*>(field->placeholder())) placeholder->SetText(inputTip);
    }
    saveAlertContent = saveMsg;
    SetShown(namePanel, true);
    Ref<TemplateEditorPanel> self(this);
    // Wrapped so that the callback works once: it clears the member before calling on. Even
    // without a callback the member is set, and running it just clears it.
    onClickSave = [self, onConfirm = std::move(onConfirm)] {
        if (self) self->onClickSave = nullptr;
        if (onConfirm) onConfirm();
    };
    onCloseSave = [self, onCancel = std::move(onCancel)] {
        if (self) self->onCloseSave = nullptr;
        if (onCancel) onCancel();
    };
}

void TemplateEditorPanel::SaveNote() {
    // A second tap while the page is being stored would store it twice.
    if (m_saving || !notepadData) return;
    m_saving = true;
    // The type is applied here, at the moment of saving, from what the prompt that was opened last
    // asked for.
    notepadData->typeTag = m_saveTypeTag;
    StartRoutine(CR_SaveNote(), "CR_SaveNote");
}

Routine TemplateEditorPanel::CR_SaveNote() {
    // Layer buttons move views only: every shown view writes its place before the page is stored.
    UpdateLayer();
    CancelAll();
    CancelCreateLine();
    std::string name;
    if (InputField* field = inputField.get()) {
        name = field->text();
        auto* placeholder = dynamic_cast<Text*>(field->placeholder());
        // An empty field means the suggestion shown in it was accepted.
        if (name.empty() && placeholder) name = placeholder->text();
    }
    SetShown(namePanel, false);
    // The tap that pressed save must not land in the page's picture.
    if (ClickEffect* effect = UIManager::clickEffect.get()) effect->DisableView();
    SetPageOffset(0);
    // The name panel was hidden and the page scrolled only in this frame. Waiting lets that reach
    // the screen before GetScreenShot reads it; otherwise the panel would be in the thumbnail.
    co_await EndOfFrame{};

    NotepadManager* manager = NotepadManager::Instance();
    if (!manager->SaveNote(notepadData, name, GetScreenShot())) {
        // On failure the editor stays open with the edits intact, and releasing the flag allows
        // another attempt. onClickSave is not run.
        m_saving = false;
        co_return;
    }
    // Set before closing, so that OnClosePanel does not reread the data as if the edits had been
    // abandoned.
    m_saved = true;
    UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"), saveAlertContent);
    AchievementProgress::UpdateAchievement(AchievementType::notepad, 1);
    ZorvicStatisticsManager::Instance().GameAnalytics("notepad");
    // m_saving stays set across this frame too, so a tap on save or close is still ignored until
    // the editor closes itself.
    co_await EndOfFrame{};

    m_saving = false;
    CloseEditor();
    if (onClickSave) {
        // Called through a copy because the function clears onClickSave as its first step, and
        // that would destroy it, with the callback it holds, while it is still running.
        // CloseSavePanel copies for the same reason.
        auto run = onClickSave;
        run();
    }
}

// What this does depends on who opened the prompt. For a note it merely hides the panel; for a
// draft onCloseSave leads to OnCancelSaveDraft, which drops the edits and closes the editor.
void TemplateEditorPanel::CloseSavePanel() {
    if (onCloseSave) {
        auto run = onCloseSave;
        run();
    }
    SetShown(namePanel, false);
}

void TemplateEditorPanel::OnClickCloseBtn() {
    OnFinishEditing();
}

// A save in progress closes the editor itself, so a request to close is ignored meanwhile.
// Otherwise the manager decides whether there is something to offer as a draft.
void TemplateEditorPanel::OnFinishEditing() {
    if (m_saving) return;
    if (NotepadManager::Instance()->CanSave())
        OpenSaveDraftPanel(nullptr);
    else
        CloseEditor();
}

// Leaves the editor and then goes on to something else. With nothing to save the callback runs
// straight after closing; otherwise it goes into the draft prompt, where both answers lead to it.
void TemplateEditorPanel::CheckDraftSave(std::function<void()> callback) {
    if (NotepadManager::Instance()->CanSave()) {
        OpenSaveDraftPanel(std::move(callback));
        return;
    }
    CloseEditor();
    if (callback) callback();
}

std::string TemplateEditorPanel::GetNewDraftName() const {
    auto drafts = NotepadManager::Instance()->GetCurrentDraftList();
    // Numbered by the drafts present: with two stored, the next is suggested as number 3.
    return Lang::Tran("notepad_mydraft", drafts.size() + 1);
}

void TemplateEditorPanel::OpenSaveDraftPanel(std::function<void()> callback) {
    CancelAll();
    if (!notepadData) return;
    std::string text = notepadData->noteName.value_or("");
    if (text.empty()) {
        text = GetNewDraftName();
        // Written into the page itself, so the name is there even before the prompt is answered;
        // the field then shows the same text.
        notepadData->noteName = text;
    }
    std::string title = isNew ? Lang::Tran("notepad_new_draft") : Lang::Tran("notepad_update_draft", text);
    notepadData->typeTag = UserNotepadData::TYPE_DRAFT;
    m_saveTypeTag = UserNotepadData::TYPE_DRAFT;
    Ref<TemplateEditorPanel> self(this);
    // Both answers hold their own copy of the callback, since it is not known yet which will run.
    // The editor is checked first, but the callback runs even if the editor is gone by then.
    auto confirm = [self, callback] {
        if (self) self->OnConfirmSaveDraft();
        if (callback) callback();
        ZorvicStatisticsManager::Instance().GameAnalytics("notepad_draft");
    };
    auto cancel = [self, callback] {
        if (self) self->OnCancelSaveDraft();
        if (callback) callback();
    };
    ShowSaveNotePanel(title, text, GetNewDraftName(), Lang::Tran("alert_save_to_draftbox"), confirm, cancel);
}

// Reached through onClickSave, at the end of CR_SaveNote, so the editor has already been closed by
// the time it runs.
void TemplateEditorPanel::OnConfirmSaveDraft() {
    CancelAll();
    CancelCreateLine();
    onClickSave = nullptr;
    if (!notepadData) return;
    notepadData->typeTag = UserNotepadData::TYPE_DRAFT;
    if (!notepadData->noteName || notepadData->noteName->empty()) notepadData->noteName = GetNewDraftName();
}

void TemplateEditorPanel::OnCancelSaveDraft() {
    onCloseSave = nullptr;
    NotepadManager* manager = NotepadManager::Instance();
    // Discards first and then reads the stored data back, which replaces the edited records.
    // m_discarded tells OnClosePanel that this is done, so closing does not read it a second time.
    manager->DiscardAll();
    manager->LoadData();
    m_discarded = true;
    Dispose();
    CloseEditor();
}

// Writes the position and the layer of shown views into their records. It must run before a page
// is stored or captured, because moving a view between layers changes nothing but its sibling
// index.
void TemplateEditorPanel::UpdateLayer() {
    if (!notepadData) return;
    // The page's own lists: elements added since the opening (stickers from the picker, copies)
    // are shown by views past the ones loaded then.
    auto write = [](const auto& records, auto& views) {
        size_t n = records.size();
        size_t seen = 0;
        for (auto& view : views) {
            // Counts shown views, not pool entries, and stops after as many as the page has
            // records: with two records and views shown, hidden, shown, the first and third write
            // and the loop ends there.
            if (seen >= n) break;
            if (!view || !view->node()->activeSelf()) continue;
            view->UpdateTransform(false);
            view->WriteLayer();
            ++seen;
        }
    };
    write(notepadData->textDatas, TextList);
    write(notepadData->imageDatas, ImageList);
    write(notepadData->tagsDatas, TagsList);
    // An armed stroke view shows no stroke of the page: only committed ones write back.
    auto writeStrokes = [](auto& views) {
        for (auto& view : views) {
            if (!view || !view->node()->activeSelf() || view->canCreate) continue;
            view->UpdateTransform(false);
            view->WriteLayer();
        }
    };
    writeStrokes(LineList);
    writeStrokes(TapeList);
    writeStrokes(PenList);
}

// Reads the visible part of the page as its thumbnail. The caller has to clear the screen of
// panels and let a frame pass. Null is returned when the page cannot be read.
TexturePtr TemplateEditorPanel::GetScreenShot() {
    ScrollRect* scroll = scrollRect.get();
    if (!scroll) return nullptr;
    auto rect = PageCapture::ScreenRect(scroll->rectTransform().WorldRect(), Runtime::Current().screenSize());
    if (!rect) {
        Log::Error("TemplateEditorPanel: the page is not on the screen, no thumbnail");
        return nullptr;
    }
    TexturePtr shot = ScreenRenderer::current().ReadPixels(*rect);
    if (!shot) return nullptr;
    // The thumbnail is opaque (24-bit in the store's picture).
    for (size_t i = 3; i < shot->data().size(); i += 4) shot->data()[i] = 255;
    shot->Apply();
    return shot;
}

// Brings the page into the state a capture needs: layers written while the views are still in
// place, then selections and the armed stroke removed, and finally the page scrolled to its top.
void TemplateEditorPanel::PrepareCapture() {
    UpdateLayer();
    CancelAll();
    CancelCreateLine();
    SetPageOffset(0);
}

void TemplateEditorPanel::Share() {
    StartRoutine(CR_Share(), "CR_Share");
}

Routine TemplateEditorPanel::CR_Share() {
    PrepareCapture();
    std::string message = ShareManager::Instance()->GetShareMessage(-1);
    // Made before the wait: temporaries of a co_await's own expression are destroyed twice by g++ 12.
    Routine capture = CreateFullScreenshot({}, [message](TexturePtr texture) {
        // Runs some frames later, when the capture is finished, so the manager is checked again at
        // that point.
        if (ShareManager::IsInstantiated()) ShareManager::Instance()->ShareWithScreenShot(texture, message);
    });
    co_await std::move(capture);
}

// Captures the whole page, which is longer than the screen, by scrolling it strip by strip and
// joining the strips into one texture. The callback gets null if nothing could be captured, so it
// has to accept that. Frame scale and scrolling are changed for the duration and put back
// afterwards.
Routine TemplateEditorPanel::CreateFullScreenshot(std::string msg, std::function<void(TexturePtr)> callback) {
    ScrollRect* scroll = scrollRect.get();
    Node* page = pageRect.get();
    if (!scroll || !page || !content) {
        if (callback) callback(nullptr);
        co_return;
    }
    // The page is read at the screen's own scale, not at the editor's reduced one.
    Vec3 frameScale{1, 1, 1};
    if (Node* frame = pageFrame.get()) {
        frameScale = frame->rectTransform().localScale();
        frame->rectTransform().SetLocalScale({1, 1, 1});
    }
    // Switched off so that scrolling cannot shift the page between two strips. The earlier state
    // is remembered, since it need not have been on.
    bool scrolling = scroll->enabled();
    scroll->SetEnabled(false);

    // Read only after the frame is at full scale, because lossyScale includes the scales of the
    // parents. It converts page units to screen pixels.
    float pixelsPerUnit = page->rectTransform().lossyScale().y;
    auto window =
        PageCapture::ScreenRect(scroll->rectTransform().WorldRect(), Runtime::Current().screenSize());
    TexturePtr result;
    if (window && pixelsPerUnit > 0) {
        // A strip is one layout long, or as high as the window if that is less.
        int segment = std::min(window->height, static_cast<int>(pixelsPerUnit * SINGLE_LAYOUT_LENGTH));
        // Takes the strip from the window's far edge in y: a window at y 200 with height 1500 and
        // a segment of 1200 gives y 500, and both end at 1700.
        RectInt source{window->x, window->y + window->height - segment, window->width, segment};
        int fullHeight = static_cast<int>(pixelsPerUnit * content->rectTransform().sizeDelta().y);
        result = Texture2D::Create(source.width, fullHeight);
        for (const auto& part : PageCapture::Segments(source, fullHeight)) {
            // `scrolled` is in pixels and the offset in page units: 600 pixels at 0.5 pixels per
            // unit scroll the page by 1200 units.
            SetPageOffset(static_cast<float>(part.scrolled) / pixelsPerUnit);
            // A strip that cannot be read is left out, and the capture goes on with the next.
            if (TexturePtr read = ScreenRenderer::current().ReadPixels(part.source))
                PageCapture::Paste(*result, *read, part.destinationRow);
            co_await EndOfFrame{};
        }
        result->Apply();
        float scale = PageCapture::ScaleToFit(fullHeight);
        // Too high a picture is shrunk in proportion: at a scale of 0.5 a width of 1000 becomes
        // 500. The height is set to the limit directly, so rounding cannot miss it, and the width
        // is kept at 1 or more.
        if (scale < 1.0f)
            result =
                TextureUtil::ScaleTexture(*result, std::max(1, static_cast<int>(result->width() * scale)),
                                          PageCapture::MAX_TEXTURE_SIZE);
    } else {
        Log::Error("TemplateEditorPanel: the page is not on the screen, nothing captured");
    }
    if (Node* frame = pageFrame.get()) frame->rectTransform().SetLocalScale(frameScale);
    scroll->SetEnabled(scrolling);
    SetPageOffset(0);
    if (!msg.empty()) Log::Info("TemplateEditorPanel: capture for \"" + msg + "\"");
    if (callback) callback(result);
}

void TemplateEditorPanel::SaveTemplate() {
    StartRoutine(CR_SaveTemplate(nullptr), "CR_SaveTemplate");
}

void TemplateEditorPanel::SaveTemplateInEditor(std::function<void()> callback) {
    StartRoutine(CR_SaveTemplate(std::move(callback)), "CR_SaveTemplate");
}

// Exports the page as a template and leaves the editor. The edits are discarded afterwards, so the
// page as stored stays what it was; the callback runs last, even when there was no page to export.
Routine TemplateEditorPanel::CR_SaveTemplate(std::function<void()> callback) {
    PrepareCapture();
    co_await EndOfFrame{};
    if (notepadData) {
        // The export must not turn the page being edited into a draft.
        auto exported = std::make_shared<UserNotepadData>(*notepadData);
        exported->typeTag = UserNotepadData::TYPE_DRAFT;
        NotepadManager::Instance()->UploadNote(exported, templateName, nullptr);
    }
    NotepadManager* manager = NotepadManager::Instance();
    manager->DiscardAll();
    manager->LoadData();
    m_discarded = true;
    CloseEditor();
    if (callback) callback();
}

// --- closing -------------------------------------------------------------------------------------

bool TemplateEditorPanel::OnBackKey() {
    // The pickers and the message box sit on the Pop root, over the page: the top one closes.
    const auto& over = UIManager::Instance()->m_PopPanelStack;
    for (auto panel = over.rbegin(); panel != over.rend(); ++panel) {
        if (!*panel) continue;
        // Destroyed entries are skipped, but a hidden panel ends the search, and the key then goes
        // to the editor itself.
        if (!(*panel)->node()->activeInHierarchy()) break;
        (*panel)->ClosePanel();
        return true;
    }
    if (namePanel && namePanel->activeSelf())
        CloseSavePanel();
    else
        OnClickCloseBtn();
    return true;
}

void TemplateEditorPanel::CloseEditor() {
    ClosePanel();
}

// The one place where closing is completed, whichever way it began. Its steps are harmless to
// repeat, since OnCancelSaveDraft has already run Dispose before it gets here.
void TemplateEditorPanel::OnClosePanel() {
    CancelAll();
    ShowBottom();
    UIManager::OpenBottom();
    if (!m_saved && !m_discarded && notepadData) {
        // Edits change the shared records in place: reading the file again drops them.
        NotepadManager::Instance()->LoadData();
        m_discarded = true;
    }
    Dispose();
}

// Empties the editor but keeps the views for the next opening: selections end, contents are
// dropped and the views are hidden, so the pools count them as free. It may run twice for one
// closing and must stay repeatable.
void TemplateEditorPanel::Dispose() {
    NotepadManager::Instance()->Clear();
    Prune(ImageList);
    Prune(TextList);
    Prune(TagsList);
    for (auto& view : ImageList) {
        view->CancleSelect();
        view->Clear();
        view->node()->SetActive(false);
    }
    for (auto& view : TextList) {
        view->CancleSelect();
        view->node()->SetActive(false);
    }
    for (auto& view : TagsList) {
        view->CancleSelect();
        view->node()->SetActive(false);
    }
    Prune(LineList);
    Prune(TapeList);
    Prune(PenList);
    auto clear = [](auto& views) {
        for (auto& view : views) {
            view->CancleSelect();
            view->Clear();
            view->node()->SetActive(false);
        }
    };
    clear(LineList);
    clear(TapeList);
    clear(PenList);
    currentLine = nullptr;
    currentTape = nullptr;
    currentPen = nullptr;
    selectTemplate = nullptr;
    // Comes last, after the views have let go of their pictures, as a picture still in use would
    // not be unloaded. The check covers a closing at shutdown, when there is no runtime to ask.
    if (Runtime::HasCurrent()) Runtime::Current().Service<AssetCatalogue>().UnloadUnused();
}
