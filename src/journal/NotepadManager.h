#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataLineItem.h"
#include "data/DataPenItem.h"
#include "data/DataTagItem.h"
#include "data/DataTapeItem.h"
#include "data/PhotoData.h"
#include "framework/Singleton.h"
#include "journal/BookData.h"
#include "journal/BookProprety.h"
#include "journal/NotepadDataStack.h"
#include "journal/NotepadEditor.h"
#include "journal/NotepadLineStyle.h"
#include "journal/UserBookDatas.h"
#include "journal/UserNotepadData.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

class TemplateBase;

// The journal's one manager: it owns the notebook store and knows the current notebook, page and
// selected element. Every change to a page goes through here; notebook-level changes write the
// store. It also keeps the style handed from stroke to stroke, the catalogue's editing list and
// the page's undo history.
//
// Records are shared: after the store is read again (a discarded edit, a restart) the current
// notebook is looked up again by id in the new store and the current page is dropped, so nothing
// refers into a store that is gone.
class NotepadManager : public Singleton<NotepadManager> {
    PLATFORM_COMPONENT(NotepadManager)
public:
    using BookPtr = std::shared_ptr<BookData>;
    using NotePtr = std::shared_ptr<UserNotepadData>;
    using NoteList = std::vector<NotePtr>;

    // Page y of the centre of the visible area when the page is not scrolled.
    static constexpr float InitalY{-685.0f};
    static constexpr size_t STACK_CAPACITY{20};

    static inline std::shared_ptr<UserBookDatas> userBookDatas{};
    static inline BookPtr currentBook{};
    static inline NotePtr currentNote{};
    static inline platform::Ref<TemplateBase> currentSelect{};

    // One-finger moves of a selected element are allowed (the page background sets it).
    bool canMove{false};
    // Style of the last stroke of each kind made from a style row or restyled since.
    std::optional<NotepadLineStyle> lastLine{};
    std::optional<NotepadLineStyle> lastTape{};
    std::optional<NotepadLineStyle> lastPen{};
    std::string customSelectColor{};
    std::vector<NotepadDataStack> undoStack{};
    std::vector<NotepadDataStack> redoStack{};

    // --- the screens built on the manager --------------------------------------------------------
    // Each subscriber passes itself as the owner, so a destroyed screen is never called.
    // The notebooks or their pages were written or read again: open lists refresh.
    platform::Signal<> onBooksChanged;
    // A notebook's cover changed: its open settings refresh.
    platform::Signal<BookPtr> onBookSettingChanged;
    // The catalogue's editing list changed; empty closes the editing panel.
    platform::Signal<NoteList> onEditListChanged;
    // A photo was picked from the gallery: the photo editor shows it.
    platform::Signal<std::shared_ptr<PhotoData>> onPhotoPicked;

    // The page editor binds itself while it is shown; it counts as open while its node is active.
    template <class Editor>
    void BindEditor(Editor* editor) {
        m_editorOwner = editor;
        m_editor = editor;
    }
    NotepadEditor* Editor() const;

    // --- the store -------------------------------------------------------------------------------
    void Init();
    // Reads BookData.json, or creates and writes the default store when there is none (a damaged
    // file is set aside first). Re-binds the current notebook and drops the current page.
    void LoadData();
    bool LoadBookData();
    void CreateDefaultBook();
    // A new store holding one public notebook, id 0, which is also the default notebook.
    static std::shared_ptr<UserBookDatas> DefaultBooks();
    bool SaveBook();

    // --- notebooks -------------------------------------------------------------------------------
    // Not added: its id is the last listed notebook's + 1 (0 when there is none), cover 1.
    BookPtr CreateBook(const std::string& name, int proprety);
    void AddBook(const BookPtr& book);
    // Forgets the notebook as current when it (or the page being edited) belongs to it. Its pages'
    // pictures stay in the pictures folder.
    void DeleteBook(const BookPtr& book);
    void ChangeBookName(const BookPtr& book, const std::string& name);
    // Keeps the PIN hashed; false (nothing changed) for a PIN that is not 6 characters.
    bool SetBookPassword(std::string_view pin);
    std::optional<std::string> BookPassword() const;
    bool MatchPassword(std::string_view typed) const;
    // Not saved: the caller saves.
    void SetDefault(const BookPtr& book);
    bool IsDefaultBook(const BookData& book) const;
    static bool IsInitialBook(const BookData& book) { return book.id == 0; }
    void ChangeProprety(const BookPtr& book, int proprety);
    static BookProprety GetBookProprety(int proprety) { return static_cast<BookProprety>(proprety); }
    void ChangeCover(const BookPtr& book, int cover);
    void CollectBook(int templateId);
    void RemoveCollectBook(int templateId);
    // Makes the notebook current and opens its catalogue; a private one opens only after the
    // notebook PIN, and stays current when the PIN is not given.
    void SelectBook(const BookPtr& book);
    bool StoreHolds(const BookPtr& book) const;

    // --- the private gate ------------------------------------------------------------------------
    // The notebook PIN was given in this run. Only the draft box remembers it: every other way
    // into a private notebook asks each time.
    bool passwordInputted{false};
    // The action runs at once for a notebook that is not private, else after the notebook PIN.
    void RunThroughPrivateGate(const BookPtr& book, std::function<void()> action);
    // The current notebook's drafts may be listed: it is not private, or the PIN was given in this
    // run. With no current notebook the store's first becomes current, as for its draft list.
    bool DraftsOpen();

    // --- pages -----------------------------------------------------------------------------------
    // A new empty page, current, with an empty history; it joins the notebook when it is saved.
    NotePtr CreateNote();
    // A stored page or draft becomes current; its history starts with "init_exist".
    void SelectNote(const NotePtr& page);
    // SelectNote, then the page editor shows the page as stored (not as a template).
    void EditNote(const NotePtr& page);
    // Names and stamps the page, lists it in the current notebook, writes the store and then the
    // thumbnail. The thumbnail name is made unique in the store on the first save and kept after.
    // False (logged, nothing written) when there is no current notebook in the store.
    bool SaveNote(const NotePtr& page, const std::string& name, const platform::TexturePtr& texture);
    void DeleteNote(const NotePtr& page);
    void MoveNote(const NotePtr& page, const BookPtr& target);
    // A new current page from a built-in template, its photos' pictures stored once for every
    // page made from it; nullptr (logged) when the template is missing or does not read.
    NotePtr LoadTemplate(std::string_view name);
    // Writes the page, its thumbnail (when given) and its photos under "UploadData/Template".
    bool UploadNote(const NotePtr& page, const std::string& templateName,
                    const platform::TexturePtr& texture);
    void AddPage();
    void DeletePage();

    // --- queries ---------------------------------------------------------------------------------
    // Newest createTime first; equal times keep their order.
    static NoteList SortNotepadDataByDate(const BookData& book);
    static NoteList GetNotepadByTag(const BookData& book, int tag);
    static NoteList GetUserNotepads(const BookData& book) {
        return GetNotepadByTag(book, UserNotepadData::TYPE_NOTE);
    }
    static NoteList GetUserDrafts(const BookData& book) {
        return GetNotepadByTag(book, UserNotepadData::TYPE_DRAFT);
    }
    static NoteList GetAllDraftNotepadData(const BookData& book) { return GetUserDrafts(book); }
    // With no current notebook the store's first becomes current.
    NoteList GetCurrentDraftList();

    // --- the catalogue's editing list ------------------------------------------------------------
    void CleanEditNote();
    void AddEditNote(const NotePtr& page);
    void RemoveEditNote(const NotePtr& page);
    const NoteList& EditList() const { return editList; }

    // --- placing elements ------------------------------------------------------------------------
    // Page y of the centre of the visible area; InitalY when no editor is open.
    float CenterPosition() const;
    void SetScroll(bool enabled);

    // --- photos ----------------------------------------------------------------------------------
    void CreateImageFromGallery(const NotePtr& page);
    void OnOpen(const std::string& path);
    // Stores the photo's picture under the new record's id and adds the record to the current page;
    // nullptr (logged) without a picture or a current page.
    std::shared_ptr<NotepadImageData> CreateImage(const PhotoData& photo, float dx, float dy);
    static void AddFilter(PhotoData& photo, int filterId) { photo.fliterID = filterId; }
    void DeleteImage(const std::shared_ptr<NotepadImageData>& image);

    // --- texts -----------------------------------------------------------------------------------
    std::shared_ptr<NotepadTextData> CreateText(const std::string& word, float size);
    void AddText(const std::shared_ptr<NotepadTextData>& text);
    void DeleteText(const std::shared_ptr<NotepadTextData>& text);
    static void SetTextWord(NotepadTextData& text, const std::string& word) { text.word = word; }
    void SetTextFont(const std::shared_ptr<NotepadTextData>& text, const std::string& font);
    void SetTextSize(const std::shared_ptr<NotepadTextData>& text, float size);
    void SetTextFromat(const std::shared_ptr<NotepadTextData>& text, int format);
    static void SetTextAlpha(NotepadTextData& text, float percent) { text.alpha = percent / 100.0f; }
    static void SetTextColorRgb(NotepadTextData& text, const platform::Color& color);

    // --- stickers --------------------------------------------------------------------------------
    std::shared_ptr<NotepadTagsData> CreateTags(const DataTagItem& item) { return CreateTags(item.id); }
    std::shared_ptr<NotepadTagsData> CreateTags(int imageId);
    void AddTags(const std::shared_ptr<NotepadTagsData>& tags);
    void DeleteTags(const std::shared_ptr<NotepadTagsData>& tags);

    // --- strokes ---------------------------------------------------------------------------------
    // Not added. With a style row: that row's style, placed at the centre of the view, and its
    // style becomes the last of its kind. Without: the last style of its kind at (0, 0); nullptr
    // (logged) when no stroke of the kind has been styled yet.
    std::shared_ptr<NotepadLineData> CreateLine(const DataLineItem* item);
    std::shared_ptr<NotepadLineData> CreateLine(int style);
    std::shared_ptr<NotepadTapeData> CreateTape(const DataTapeItem* item);
    std::shared_ptr<NotepadPenData> CreatePen(const DataPenItem* item);
    void AddLine(const std::shared_ptr<NotepadLineData>& line);
    void AddTape(const std::shared_ptr<NotepadTapeData>& tape);
    void AddPen(const std::shared_ptr<NotepadPenData>& pen);
    void DeleteLine(const std::shared_ptr<NotepadLineData>& line);
    void DeleteTape(const std::shared_ptr<NotepadTapeData>& tape);
    void DeletePen(const std::shared_ptr<NotepadPenData>& pen);
    // A new record (new id, no points) with the style and size of the given one.
    static std::shared_ptr<NotepadLineData> DeepCopyLineData(const NotepadLineData& line);
    static std::shared_ptr<NotepadTapeData> DeepCopyTapeData(const NotepadTapeData& tape);
    static std::shared_ptr<NotepadPenData> DeepCopyPenData(const NotepadPenData& pen);
    void SetLineColor(NotepadLineDataBase& line, const platform::Color& color);
    void SetLineAlpha(NotepadLineDataBase& line, float percent);
    void SetLineSize(NotepadLineDataBase& line, float size);
    void SetTapeColor(NotepadLineDataBase& tape, const platform::Color& color);
    void SetTapeAlpha(NotepadLineDataBase& tape, float percent);
    void SetTapeSize(NotepadLineDataBase& tape, float size);
    // Pens take their opacity as 0..1.
    void SetPenAlpha(NotepadLineDataBase& pen, float alpha);
    void SetPenSize(NotepadLineDataBase& pen, float size);

    // --- background and colours ------------------------------------------------------------------
    void SetBackgroud(int bg);
    // The background picture of that DataNoteBg row; nullptr (logged) for an unknown row.
    static platform::SpritePtr GetBackgroudByID(int bg);
    void AddCustomColor(const platform::Color& color);
    std::vector<platform::Color> GetCustomColor() const;

    // --- undo and redo ---------------------------------------------------------------------------
    // Snapshots the current page; the label names the edit and is not kept.
    void PushStack(std::string_view operation);
    bool CanUndo() const { return undoStack.size() >= 2; }
    bool HasUndo() const { return !undoStack.empty(); }
    bool CanRedo() const { return !redoStack.empty(); }
    // Leaving the editor offers to keep the page as a draft.
    bool CanSave() const { return HasUndo() || CanRedo(); }
    bool Undo();
    void Redo();
    void UpdateStep(const NotePtr& page);
    // The page goes back to its first snapshot, the editor shows it once, and the history empties.
    void DiscardAll();
    void Clear();

private:
    // Makes `store` the store: the current notebook is looked up by id in it, and the current page,
    // the selection and the editing list, which belong to the store that is gone, are dropped.
    void UseStore(std::shared_ptr<UserBookDatas> store);
    // A delete of an element: off the current page, then the snapshot that names it.
    template <class Record>
    void RemoveAndPush(void (UserNotepadData::*remove)(const std::shared_ptr<Record>&),
                       const std::shared_ptr<Record>& record, std::string_view operation) {
        if (!currentNote) return;
        (currentNote.get()->*remove)(record);
        PushStack(operation);
    }

    platform::Ref<platform::Component> m_editorOwner{};
    NotepadEditor* m_editor{nullptr};
    NoteList editList{};
};
