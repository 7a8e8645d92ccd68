#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/UIPanelBase.h"
#include "journal/NotepadEditor.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

namespace platform {
class Animator;
class Button;
class Image;
class InputField;
class Node;
class ScrollRect;
class Text;
}  // namespace platform

class NotepadImageData;
class NotepadLineData;
class NotepadPenData;
class NotepadTagsData;
class NotepadTapeData;
class NotepadTextData;
class TemplateBase;
class TemplateBrushBar;
class TemplateImage;
class TemplateLine;
class TemplatePen;
class TemplateTags;
class TemplateTape;
class TemplateText;
class UserNotepadData;
struct PhotoData;

// The panel on which one journal page is edited: the page as a scrolling column of page layouts
// over background tiles, one pooled view per element, the tool and layer buttons, and the
// routines that end an edit (save with a thumbnail, draft, discard, full-page capture, export).
// At most one stroke view is armed to capture the next stroke.
class TemplateEditorPanel : public UIPanelBase, public NotepadEditor {
    PLATFORM_COMPONENT(TemplateEditorPanel)
public:
    // Page layout height in reference-canvas units; a half page is half of it.
    static constexpr int SINGLE_LAYOUT_LENGTH{1430};
    static constexpr int HALF_LAYOUT_LENGTH{SINGLE_LAYOUT_LENGTH / 2};
    // The thumbnail is read at this share of the screen width per 1080 reference units.
    static constexpr float THUMBNAIL_SCALE{0.94f};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Image> backgroud{};
    platform::Ref<platform::Node> pageRect{};
    platform::Ref<platform::Node> addPage{};
    platform::Ref<platform::ScrollRect> scrollRect{};
    platform::Ref<platform::Node> line{};
    platform::Ref<platform::Image> bgImage{};
    platform::Ref<platform::Node> undo{};
    platform::Ref<platform::Node> noUndo{};
    platform::Ref<platform::Node> redo{};
    platform::Ref<platform::Node> noRedo{};
    platform::Ref<platform::Node> layer{};
    platform::Ref<platform::Node> unLayer{};
    platform::Ref<platform::Node> layerPanel{};
    platform::Ref<TemplateBrushBar> brushBar{};
    platform::Ref<platform::Node> bottomBrushSelect{};
    platform::Ref<platform::Animator> bottomFunctions{};
    platform::Ref<platform::Node> namePanel{};
    platform::Ref<platform::InputField> inputField{};
    platform::Ref<platform::Text> savePanelContext{};
    // The scaled frame around the page; a full-page capture reads it at the screen's own scale.
    platform::Ref<platform::Node> pageFrame{};

    // The panel's buttons, each wired to the operation of the same name.
    platform::Ref<platform::Button> closeButton{};
    platform::Ref<platform::Button> saveButton{};
    platform::Ref<platform::Button> shareButton{};
    platform::Ref<platform::Button> undoButton{};
    platform::Ref<platform::Button> redoButton{};
    platform::Ref<platform::Button> layerButton{};
    platform::Ref<platform::Button> unLayerButton{};
    platform::Ref<platform::Button> topLayerButton{};
    platform::Ref<platform::Button> bottomLayerButton{};
    platform::Ref<platform::Button> upperLayerButton{};
    platform::Ref<platform::Button> downLayerButton{};
    platform::Ref<platform::Button> brushButton{};
    platform::Ref<platform::Button> pictureButton{};
    platform::Ref<platform::Button> textButton{};
    platform::Ref<platform::Button> tagsButton{};
    platform::Ref<platform::Button> backgroundButton{};
    platform::Ref<platform::Button> addPageButton{};
    platform::Ref<platform::Button> cutPageButton{};
    platform::Ref<platform::Button> saveNameButton{};
    platform::Ref<platform::Button> closeNameButton{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<UserNotepadData> notepadData{};
    std::vector<std::shared_ptr<NotepadImageData>> ImageDatas{};
    std::vector<std::shared_ptr<NotepadTextData>> TextDatas{};
    std::vector<std::shared_ptr<NotepadTagsData>> TagsDatas{};
    std::vector<std::shared_ptr<NotepadLineData>> LineDatas{};
    std::vector<std::shared_ptr<NotepadTapeData>> TapeDatas{};
    std::vector<std::shared_ptr<NotepadPenData>> PenDatas{};
    std::vector<platform::Ref<TemplateImage>> ImageList{};
    std::vector<platform::Ref<TemplateText>> TextList{};
    std::vector<platform::Ref<TemplateTags>> TagsList{};
    std::vector<platform::Ref<TemplateLine>> LineList{};
    std::vector<platform::Ref<TemplateTape>> TapeList{};
    std::vector<platform::Ref<TemplatePen>> PenList{};
    // The armed stroke view: at most one of the three is set.
    platform::Ref<TemplateLine> currentLine{};
    platform::Ref<TemplateTape> currentTape{};
    platform::Ref<TemplatePen> currentPen{};
    std::vector<platform::Ref<platform::Node>> lineList{};
    std::vector<platform::Ref<platform::Image>> bgImageList{};
    platform::SpritePtr bgSprite{};
    platform::Ref<TemplateBase> selectTemplate{};
    bool isNew{false};
    std::string templateName{};
    std::string folder{};

    // --- saving ----------------------------------------------------------------------------------
    std::string saveAlertContent{};
    std::function<void()> onClickSave{};
    std::function<void()> onCloseSave{};

    // --- opening ---------------------------------------------------------------------------------
    void Init() override;
    // A new blank page made by NotepadManager::CreateNote.
    void Create(const std::shared_ptr<UserNotepadData>& page);
    // A stored page or draft (isTemplate false, empty names) or a page made from a built-in template.
    void LoadData(const std::shared_ptr<UserNotepadData>& page, bool isTemplate,
                  const std::string& templateName, const std::string& folderName);
    void AddListener() override;
    void RemoveListener() override;

    // --- element views ---------------------------------------------------------------------------
    void CreateImage(const std::shared_ptr<NotepadImageData>& image, const platform::TexturePtr& texture);
    void CreatText(const std::shared_ptr<NotepadTextData>& text);
    void UpdateText(const std::shared_ptr<NotepadTextData>& text) override;
    void CreateTags(const std::shared_ptr<NotepadTagsData>& tags);
    // Arms a free stroke view with the record; the other two kinds are disarmed.
    TemplateLine* CreateLine(const std::shared_ptr<NotepadLineData>& record);
    TemplateTape* CreateTape(const std::shared_ptr<NotepadTapeData>& record);
    TemplatePen* CreatePen(const std::shared_ptr<NotepadPenData>& record);
    // A style chosen in the brush picker: any armed stroke is cancelled, the brush bar shown and
    // the style armed.
    void ArmLine(const std::shared_ptr<NotepadLineData>& record);
    void ArmTape(const std::shared_ptr<NotepadTapeData>& record);
    void ArmPen(const std::shared_ptr<NotepadPenData>& record);
    // Shows a copied stroke as a new, selected element.
    void CopyLine(const std::shared_ptr<NotepadLineData>& record);
    void CopyTape(const std::shared_ptr<NotepadTapeData>& record);
    void CopyPen(const std::shared_ptr<NotepadPenData>& record);
    // Style of the armed stroke.
    void SetLineSize(float size);
    void SetLineColor(const platform::Color& color);
    void SetTapeSize(float size);
    void SetTapeColor(const platform::Color& color);
    void SetTapeBackgroundColor(const platform::Color& color);
    void SetPenSize(float size);
    void SetPenColor(const platform::Color& color);
    void CancelCreateLine();
    void CancelAll();
    void CloseSubPanel();
    void OnSelectTemplateBase(TemplateBase* view);
    float CenterPosition() const override;
    void SetScroll(bool enabled) override;
    void LoadBackgroud();
    void InitBrushBar();
    void ShowBrushBar();
    void HideBrushBar();
    void ShowBottom();
    void HideBottom();
    void UpdateStep(const std::shared_ptr<UserNotepadData>& page) override;
    void CheckUndoOrRedo() override;

    // --- layout ----------------------------------------------------------------------------------
    void UpdatePage();
    void UpdateBgSprite();
    // Page height for `pages` added half pages.
    static float PageHeight(int pages) {
        return static_cast<float>(pages * HALF_LAYOUT_LENGTH + SINGLE_LAYOUT_LENGTH);
    }

    // --- buttons ---------------------------------------------------------------------------------
    void BrushButton();
    void PictureButton();
    void BackgroundButton();
    void TextButton();
    void TagsButton();
    void AddPage();
    void CutPage();
    void ShowLayerPanel();
    void HideLayerPanel();
    void TopLayer();
    void BottomLayer();
    void UpperLayer();
    void DownLayer();
    void Undo();
    void Redo();

    // --- saving, drafts and sharing ------------------------------------------------------------
    void OpenSavePanel();
    void ShowSaveNotePanel(const std::string& context, const std::string& inputText,
                           const std::string& inputTip, const std::string& saveMsg,
                           std::function<void()> onConfirm, std::function<void()> onCancel);
    void SaveNote();
    void CloseSavePanel();
    void OnClickCloseBtn();
    void OnFinishEditing();
    void CheckDraftSave(std::function<void()> callback);
    void OpenSaveDraftPanel(std::function<void()> callback);
    std::string GetNewDraftName() const;
    void OnConfirmSaveDraft();
    void OnCancelSaveDraft();
    void UpdateLayer();
    platform::TexturePtr GetScreenShot();
    void Share();
    platform::Routine CreateFullScreenshot(std::string msg,
                                           std::function<void(platform::TexturePtr)> callback);
    void SaveTemplate();
    void SaveTemplateInEditor(std::function<void()> callback);
    // The back key closes a panel open over the page, else asks what the close button asks; it
    // never reaches the question whether to quit.
    bool OnBackKey() override;
    void OnClosePanel() override;
    void Dispose();
    bool IsSaving() const { return m_saving; }

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::Routine CR_SaveNote();
    platform::Routine CR_Share();
    platform::Routine CR_SaveTemplate(std::function<void()> callback);
    void LoadImages();
    void LoadTexts();
    void LoadTags();
    void LoadStrokes();
    // The style panel of the armed stroke, for its record with no element.
    void EditArmedStroke();
    void OnPhotoPicked(std::shared_ptr<PhotoData> photo);
    void SetSiblingIndex();
    void CloseEditor();
    // What every tool button does first.
    void BeginTool();
    // Ends selections and any stroke, and brings the page back to its top.
    void PrepareCapture();
    void SetPageOffset(float y);
    template <class View>
    View* TakeView(std::vector<platform::Ref<View>>& pool);
    template <class View>
    View* PrepareView(View* view);
    TemplateLine* TakeLineView();
    TemplateTape* TakeTapeView(bool fresh);
    void MoveSelected(int (*target)(int current, int last));

    // The page type the naming field's save button stores (a note or a draft).
    int m_saveTypeTag{0};
    bool m_saving{false};
    // How the current showing ends: stored, or its changes thrown away on purpose.
    bool m_saved{false};
    bool m_discarded{false};
    platform::SignalToken m_selectToken{};
    platform::SignalToken m_hideBottomToken{};
    platform::SignalToken m_openBottomToken{};
    platform::SignalToken m_photoToken{};
};
