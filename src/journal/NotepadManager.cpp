/*
 * Keeps the notebook store and the current notebook, page and undo history, and carries out the
 * journal's changes on them. LoadData brings in a store through UseStore, which resets what
 * pointed into the old one; notebook and page changes then go to the file through SaveBook.
 * Selecting or creating a page clears the history, and element methods work on that current page.
 * Snapshots are taken after a change, so the top of the undo stack is meant to match the page. The
 * editor is told of changes while it is open, and otherwise the data alone changes.
 */
#include "journal/NotepadManager.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "data/NextId.h"
#include "data/PinHash.h"
#include "framework/ColorUtil.h"
#include "framework/FLog.h"
#include "framework/PasswordPanel.h"
#include "framework/ResourcesManager.h"
#include "framework/TimeUtil.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/NoteCatalogPanel.h"
#include "journal/RecordList.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Bind.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Gallery.h"
#include "profile/ZorvicServer.h"

using platform::Log;

PLATFORM_REGISTER_COMPONENT(NotepadManager);

namespace {

// The store and the current notebook, page and element belong to the runtime they were read in.
[[maybe_unused]] const bool kStaticsReset = platform::Runtime::AddReset([] {
    NotepadManager::userBookDatas = nullptr;
    NotepadManager::currentBook = nullptr;
    NotepadManager::currentNote = nullptr;
    NotepadManager::currentSelect = nullptr;
});

// Colour text is channel numbers joined by underscores. Strokes keep their opacity in a separate
// alpha field.
constexpr std::string_view kLineColor{"72_72_72"};
constexpr float kLineRowSize{85};
constexpr std::string_view kTextColor{"0_0_0_255"};

// A stroke made from a style row: the row's style in its kind's default look, at the view's centre.
template <class Stroke>
std::shared_ptr<Stroke> StyledStroke(int style, float size, std::string_view color, float y) {
    auto stroke = std::make_shared<Stroke>();
    stroke->size = size;
    stroke->style = style;
    stroke->color = std::string(color);
    stroke->alpha = 1;
    stroke->position = {0, y};
    return stroke;
}

// A stroke that follows the last one of its kind, at (0, 0) until it is committed.
template <class Stroke>
std::shared_ptr<Stroke> FollowingStroke(const std::optional<NotepadLineStyle>& last, bool takeColor,
                                        std::string_view kind) {
    // Until a stroke of this kind has been styled there is nothing to follow, so callers that pass
    // no table row must be ready for null.
    if (!last) {
        Log::Error(std::string("NotepadManager: no ") + std::string(kind) + " has been styled yet");
        return nullptr;
    }
    auto stroke = std::make_shared<Stroke>();
    if (takeColor) stroke->color = last->color;
    stroke->style = last->style;
    stroke->alpha = last->alpha;
    stroke->size = last->size;
    return stroke;
}

// Copies the look and the box of a stroke, not its drawing: the new stroke gets its own id, and
// its points, position, rotation and layer stay at their defaults.
template <class Stroke>
std::shared_ptr<Stroke> StyleCopy(const Stroke& source) {
    auto copy = std::make_shared<Stroke>();
    copy->alpha = source.alpha;
    copy->color = source.color;
    copy->height = source.height;
    copy->kind = source.kind;
    copy->size = source.size;
    copy->style = source.style;
    copy->width = source.width;
    return copy;
}

// The whole style of this stroke becomes the last style, unlike in SetSize. With a last style of 3
// and a stroke of style 5, colouring the stroke makes the last style 5, while resizing it would
// leave 3.
void SetColor(std::optional<NotepadLineStyle>& last, NotepadLineDataBase& stroke,
              const platform::Color& color) {
    stroke.color = ColorUtil::Color2RGB(color);
    last = NotepadLineStyle::Of(stroke);
}

void SetAlpha(std::optional<NotepadLineStyle>& last, NotepadLineDataBase& stroke, float alpha) {
    stroke.alpha = alpha;
    last = NotepadLineStyle::Of(stroke);
}

// The size alone follows to the last style; the stroke's other fields may differ from it.
void SetSize(std::optional<NotepadLineStyle>& last, NotepadLineDataBase& stroke, float size) {
    stroke.size = size;
    if (last)
        last->size = size;
    else
        last = NotepadLineStyle::Of(stroke);
}

}  // namespace

// The editor pointer is handed out just while its owning component exists and is active and
// enabled. Go through here instead of using m_editor directly, and expect null.
NotepadEditor* NotepadManager::Editor() const {
    platform::Component* owner = m_editorOwner.get();
    return owner && owner->isActiveAndEnabled() ? m_editor : nullptr;
}

// --- the store -----------------------------------------------------------------------------------

void NotepadManager::Init() {
    undoStack.clear();
    redoStack.clear();
    // This reserves room and sets no limit: PushStack keeps adding beyond it.
    undoStack.reserve(STACK_CAPACITY);
    redoStack.reserve(STACK_CAPACITY);
}

void NotepadManager::LoadData() {
    if (GameConfig::Network == GameConfig::NetworkType::Online) {
        // The cloud's copy is the store as it is; it reaches the file with the next save.
        std::shared_ptr<UserBookDatas> cloud;
        // Relies on the callback running before GetUserBooks returns, since `cloud` is a local
        // that is tested right after the call. If no copy came, loading goes on with the file.
        ZorvicServer::Instance()->GetUserBooks<UserBookDatas>(
            [&cloud](std::shared_ptr<UserBookDatas> copy) { cloud = std::move(copy); });
        if (cloud) {
            cloud->Normalize();
            UseStore(cloud);
            return;
        }
    }
    // The default store is made when the file gives none.
    if (!LoadBookData()) CreateDefaultBook();
}

bool NotepadManager::LoadBookData() {
    auto read = FileUtil::ReadStore<UserBookDatas>(GameConfig::BookDataPath());
    if (!read) return false;
    read->Normalize();
    // Worked out before the store is moved from on the next line; saving has to wait until
    // UseStore has made it the current one.
    const bool clearPin = read->customPassword && PinHash::IsLegacy(*read->customPassword);
    UseStore(std::make_shared<UserBookDatas>(std::move(*read)));
    // A PIN an earlier version kept in the clear leaves the file now, not at some later change.
    if (clearPin) SaveBook();
    return true;
}

void NotepadManager::CreateDefaultBook() {
    UseStore(DefaultBooks());
    SaveBook();
}

std::shared_ptr<UserBookDatas> NotepadManager::DefaultBooks() {
    auto store = std::make_shared<UserBookDatas>();
    // The id rule applied to the new store itself: its one notebook is the initial one, id 0.
    auto book = std::make_shared<BookData>();
    book->id = 0;
    book->bookName = Lang::Tran("notepad_create_my");
    book->property = static_cast<int>(BookProprety::Public);
    store->SetDefaultBook(*book);
    store->AddBook(book);
    return store;
}

bool NotepadManager::SaveBook() {
    if (!userBookDatas) {
        Log::Error("NotepadManager: no notebook store to save");
        return false;
    }
    bool saved = userBookDatas->Save();
    // Raised even when the write failed, because the store in memory has changed all the same. The
    // return value tells about the file.
    onBooksChanged.Raise();
    return saved;
}

void NotepadManager::UseStore(std::shared_ptr<UserBookDatas> store) {
    userBookDatas = std::move(store);
    // The open notebook is looked up again by id, because the old pointer belongs to the replaced
    // store: with notebook 3 open, the new store's notebook 3 takes its place.
    currentBook = currentBook ? userBookDatas->FindBook(currentBook->id) : nullptr;
    // The page, the element and the editing list have no such lookup and are dropped, so nothing
    // goes on changing records of the old store.
    currentNote = nullptr;
    currentSelect = nullptr;
    CleanEditNote();
    onBooksChanged.Raise();
}

bool NotepadManager::StoreHolds(const BookPtr& book) const {
    return userBookDatas && userBookDatas->Holds(book);
}

// --- notebooks -----------------------------------------------------------------------------------

NotepadManager::BookPtr NotepadManager::CreateBook(const std::string& name, int proprety) {
    auto book = std::make_shared<BookData>();
    // The id is worked out from the notebooks already in the store, and nothing is added here. A
    // notebook not yet passed to AddBook does not count towards the next id.
    book->id = userBookDatas ? NextId::After(userBookDatas->BookDatas()) : 0;
    book->bookName = name;
    book->cover = 1;
    book->property = proprety;
    return book;
}

void NotepadManager::AddBook(const BookPtr& book) {
    if (!userBookDatas) return;
    userBookDatas->AddBook(book);
    SaveBook();
}

void NotepadManager::DeleteBook(const BookPtr& book) {
    if (!userBookDatas || !book) return;
    userBookDatas->DeleteBook(book);
    // Has to come before currentBook is cleared, since it compares against it. The second test
    // catches a new page that was made for this notebook but not yet saved into it.
    if (currentNote && (book->Holds(currentNote) || currentBook == book)) currentNote = nullptr;
    if (currentBook == book) currentBook = nullptr;
    SaveBook();
}

void NotepadManager::ChangeBookName(const BookPtr& book, const std::string& name) {
    if (!book) return;
    book->bookName = name;
    SaveBook();
}

bool NotepadManager::SetBookPassword(std::string_view pin) {
    if (!userBookDatas) return false;
    auto hashed = PinHash::Hash(pin);
    // A PIN that cannot be hashed leaves the earlier one in force. The store has one PIN, shared
    // by its private notebooks.
    if (!hashed) return false;
    userBookDatas->customPassword = std::move(*hashed);
    SaveBook();
    return true;
}

std::optional<std::string> NotepadManager::BookPassword() const {
    return userBookDatas ? userBookDatas->customPassword : std::nullopt;
}

// With no store or no PIN set, nothing matches, not even empty input.
bool NotepadManager::MatchPassword(std::string_view typed) const {
    return userBookDatas && userBookDatas->customPassword &&
           PinHash::Match(typed, *userBookDatas->customPassword);
}

void NotepadManager::SetDefault(const BookPtr& book) {
    if (userBookDatas && book) userBookDatas->SetDefaultBook(*book);
}

bool NotepadManager::IsDefaultBook(const BookData& book) const {
    return userBookDatas && book.id == userBookDatas->DefualtBook();
}

void NotepadManager::ChangeProprety(const BookPtr& book, int proprety) {
    // Changes memory without saving; the value reaches the file with the next SaveBook.
    if (book) book->property = proprety;
}

void NotepadManager::ChangeCover(const BookPtr& book, int cover) {
    if (!book) return;
    book->cover = cover;
    // Listeners get the one notebook that changed. Nothing is saved here either.
    onBookSettingChanged.Raise(book);
}

void NotepadManager::CollectBook(int templateId) {
    if (!userBookDatas) return;
    userBookDatas->CollectBook(templateId);
    SaveBook();
}

void NotepadManager::RemoveCollectBook(int templateId) {
    if (!userBookDatas) return;
    userBookDatas->RemoveCollectBook(templateId);
    // Written here as well: otherwise an un-collect is lost when the store is next read again.
    SaveBook();
}

void NotepadManager::SelectBook(const BookPtr& book) {
    if (!book) return;
    // Set before the gate, so the notebook becomes current even if the PIN is never entered. Being
    // current therefore does not mean it was unlocked.
    currentBook = book;
    RunThroughPrivateGate(book, [book] {
        if (auto* catalog = UIManager::ShowPanel<NoteCatalogPanel>()) catalog->UpdateNoteCatalog(book);
    });
}

// --- the private gate ----------------------------------------------------------------------------

void NotepadManager::RunThroughPrivateGate(const BookPtr& book, std::function<void()> action) {
    // No notebook, or one that is not private, runs the action at once, before this returns. For a
    // private one the prompt appears each time, even if passwordInputted is already set, and the
    // action waits for it.
    if (!book || !book->IsPrivate()) {
        if (action) action();
        return;
    }
    PasswordPanel* prompt = UIManager::ShowPanel<PasswordPanel>();
    if (!prompt) return;
    // The prompt may ask for a match after the manager is gone, so the matcher looks the instance
    // up instead of capturing it, and then matches nothing.
    prompt->Show(
        "notepad_input_pwd",
        [](const std::string& typed) { return IsInstantiated() && Instance()->MatchPassword(typed); },
        platform::Bind(this, [this, action = std::move(action)] {
            // Set before the action runs, so that code reached from it already finds the drafts
            // open.
            passwordInputted = true;
            if (action) action();
        }));
}

bool NotepadManager::DraftsOpen() {
    // Called for its side effect: with no notebook open it makes the first one current, and the
    // next line must judge that notebook.
    GetCurrentDraftList();
    return passwordInputted || !currentBook || !currentBook->IsPrivate();
}

// --- pages ---------------------------------------------------------------------------------------

NotepadManager::NotePtr NotepadManager::CreateNote() {
    auto page = std::make_shared<UserNotepadData>();
    // Unique within the open notebook as it stands; without one the id is 0. The page joins the
    // notebook in SaveNote, not here.
    page->id = currentBook ? NextId::After(currentBook->userNotepadDatas) : 0;
    currentNote = page;
    // The old page's history goes, and no first snapshot is taken, unlike in SelectNote:
    // LoadTemplate, for one, has yet to fill the page.
    Clear();
    return page;
}

void NotepadManager::SelectNote(const NotePtr& page) {
    if (!page) return;
    currentNote = page;
    Clear();
    // This snapshot is the bottom of the history: the state undo can go back to and DiscardAll
    // returns to.
    PushStack("init_exist");
}

void NotepadManager::EditNote(const NotePtr& page) {
    if (!page) return;
    // Comes before the panel is shown, so the page is current and its history started by the time
    // the editor loads it.
    SelectNote(page);
    if (auto* editor = UIManager::ShowPanel<TemplateEditorPanel>()) editor->LoadData(page, false, "", "");
}

bool NotepadManager::SaveNote(const NotePtr& page, const std::string& name,
                              const platform::TexturePtr& texture) {
    if (!page) return false;
    // A notebook outside the store would take the page but never be written, so the save is
    // refused before the page is touched.
    if (!StoreHolds(currentBook)) {
        Log::Error("NotepadManager: the page is not saved, no notebook of the store is open");
        return false;
    }
    page->noteName = name;
    // Set on each save, so a page saved again moves to the front of the lists sorted by date.
    page->createTime = TimeUtil::ConvertDateTimeToInt(platform::Clock::Now());
    // Page ids repeat across notebooks (and moved pages keep theirs), so a first thumbnail name
    // takes the notebook, the page and a GUID; names already stored are kept as they are.
    if (!page->litimg || page->litimg->empty())
        page->litimg =
            std::to_string(currentBook->id) + "_" + std::to_string(page->id) + "_" + FileUtil::GenerateGUID();
    currentBook->AddNotepad(page);
    SaveBook();
    // The thumbnail name is set by now on every path; for page 5 of notebook 2 a new one begins
    // with "2_5_". Without a texture the picture file is left as it is.
    if (texture) FileUtil::SaveLocalPng(*page->litimg, texture);
    UIMessage::OnSaveNote.Raise(currentBook);
    return true;
}

void NotepadManager::DeleteNote(const NotePtr& page) {
    if (!currentBook || !page) return;
    currentBook->DeleteNotepad(page);
    SaveBook();
}

void NotepadManager::MoveNote(const NotePtr& page, const BookPtr& target) {
    // Choosing the notebook the page is already in is no error and changes nothing.
    if (!page || !target || target == currentBook) return;
    // All conditions are tested before the page is removed, so a refused move cannot leave it in
    // neither notebook.
    if (!currentBook || !currentBook->Holds(page) || !StoreHolds(target)) {
        Log::Error("NotepadManager: a page moves only from the open notebook into another of the store");
        return;
    }
    currentBook->DeleteNotepad(page);
    target->AddNotepad(page);
    // One save after both steps, so this move does not write a store with the page missing from
    // both.
    SaveBook();
}

NotepadManager::NotePtr NotepadManager::LoadTemplate(std::string_view name) {
    auto asset = ResourcesManager::GetTemplate(name);
    if (!asset) return nullptr;
    // Read into a separate record, so a template that is missing or does not parse leaves the
    // current page and its history untouched.
    UserNotepadData read;
    std::string error;
    if (!StoreJson::Read(asset->text(), read, &error)) {
        Log::Error("NotepadManager: the template " + std::string(name) + " does not read (" + error + ")");
        return nullptr;
    }
    read.Normalize();
    NotePtr page = CreateNote();
    // An image element finds its picture by its own id, so each picture is copied into the local
    // folder under that id. One that is missing is logged, and its element still goes on the page.
    for (const auto& image : read.imageDatas) {
        FLog::I("{0} is loading", image->id);
        if (auto picture = ResourcesManager::GetImageData(image->id))
            FileUtil::SaveLoaclImage(image->id, picture->bytes);
        else
            Log::Warning("NotepadManager: the template picture " + image->id + " is missing");
    }
    // The lists and the background are taken over; the page keeps its own new id, and the
    // template's name and date are not used.
    page->imageDatas = std::move(read.imageDatas);
    page->lineDatas = std::move(read.lineDatas);
    page->textDatas = std::move(read.textDatas);
    page->penDatas = std::move(read.penDatas);
    page->tagsDatas = std::move(read.tagsDatas);
    page->tapeDatas = std::move(read.tapeDatas);
    page->currentBg = read.currentBg;
    return page;
}

bool NotepadManager::UploadNote(const NotePtr& page, const std::string& templateName,
                                const platform::TexturePtr& texture) {
    if (!page) return false;
    const std::string name = templateName.empty() ? "temp" : templateName;
    bool ok = FileUtil::SaveUploadTemplateData(name, name, *page);
    // The call stands before `&& ok` on purpose: swapped, one failure would skip the remaining
    // files. As it is, each is tried and a single failure makes the result false.
    if (texture) ok = FileUtil::SaveUploadTemplatePNG(name, name, *texture) && ok;
    for (const auto& image : page->imageDatas)
        ok = FileUtil::SaveUploadTemplateImage(image->id, name, GameConfig::ImageFilePath(image->id)) && ok;
    return ok;
}

void NotepadManager::AddPage() {
    if (currentNote) currentNote->AddPage();
}

void NotepadManager::DeletePage() {
    if (currentNote) currentNote->DeletePage();
}

// --- queries -------------------------------------------------------------------------------------

NotepadManager::NoteList NotepadManager::SortNotepadDataByDate(const BookData& book) {
    // Sorts a copy, so the notebook keeps its own order. Times 100, 300, 200 come out as 300, 200,
    // 100, and pages with equal times keep their order. The pages must not be null.
    NoteList sorted = book.userNotepadDatas;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const NotePtr& a, const NotePtr& b) { return a->createTime > b->createTime; });
    return sorted;
}

NotepadManager::NoteList NotepadManager::GetNotepadByTag(const BookData& book, int tag) {
    NoteList tagged = SortNotepadDataByDate(book);
    // Erasing keeps the order, so the result is still newest first.
    std::erase_if(tagged, [tag](const NotePtr& page) { return page->typeTag != tag; });
    return tagged;
}

NotepadManager::NoteList NotepadManager::GetCurrentDraftList() {
    // A query that can change state: with no notebook open, the first of the store becomes current
    // and stays so.
    if (!currentBook && userBookDatas && !userBookDatas->BookDatas().empty())
        currentBook = userBookDatas->BookDatas().front();
    return currentBook ? GetAllDraftNotepadData(*currentBook) : NoteList{};
}

// --- the catalogue's editing list ----------------------------------------------------------------

void NotepadManager::CleanEditNote() {
    editList = {};
    onEditListChanged.Raise(editList);
}

void NotepadManager::AddEditNote(const NotePtr& page) {
    if (!page) return;
    // Duplicates are not checked, so a page added twice is listed twice.
    editList.push_back(page);
    onEditListChanged.Raise(editList);
}

void NotepadManager::RemoveEditNote(const NotePtr& page) {
    RecordList::Remove(editList, page);
    // Raised even if the page was not in the list.
    onEditListChanged.Raise(editList);
}

// --- placing elements ----------------------------------------------------------------------------

float NotepadManager::CenterPosition() const {
    NotepadEditor* editor = Editor();
    // Keeps new elements in view on a scrolled page. If InitalY were -900 and the page scrolled by
    // 400, the result would be -1300, which is further down since y points up.
    return editor ? InitalY - editor->CenterPosition() : InitalY;
}

void NotepadManager::SetScroll(bool enabled) {
    if (NotepadEditor* editor = Editor()) editor->SetScroll(enabled);
}

// --- photos --------------------------------------------------------------------------------------

void NotepadManager::CreateImageFromGallery(const NotePtr& page) {
    // The pick is answered later through OnOpen, and CreateImage places the photo on whatever page
    // is current then. Passing null keeps the present page.
    if (page) currentNote = page;
    platform::Gallery::Get().PickImage(platform::Bind(this, &NotepadManager::OnOpen));
}

void NotepadManager::OnOpen(const std::string& path) {
    // A blank path is a cancelled pick: no photo, nothing opens.
    auto photo = FileUtil::GetPhonePhoto(path);
    if (!photo) return;
    // The photo goes to the listeners and not onto the page; that happens when CreateImage is
    // called with it.
    onPhotoPicked.Raise(photo);
}

std::shared_ptr<NotepadImageData> NotepadManager::CreateImage(const PhotoData& photo, float dx, float dy) {
    if (!currentNote || !photo.texture) {
        Log::Error("NotepadManager: a photo needs a picture and a page to go on");
        return nullptr;
    }
    auto image = std::make_shared<NotepadImageData>();
    // The offsets count from the centre of the view, and a positive dy is higher up.
    image->position = {dx, CenterPosition() + dy};
    image->filterID = photo.fliterID;
    image->mirror = photo.mirror;
    auto png = platform::ImageCodec::EncodePng(*photo.texture);
    // An empty encoding stops here before AddImage is tried, so no element is added without
    // picture data.
    if (png.empty() || !currentNote->AddImage(image, png)) {
        Log::Error("NotepadManager: the photo's picture could not be stored");
        return nullptr;
    }
    return image;
}

void NotepadManager::DeleteImage(const std::shared_ptr<NotepadImageData>& image) {
    // The picture file stays: a stored page or a snapshot may still show it.
    RemoveAndPush(&UserNotepadData::DeleteImage, image, "image_delete");
    // Comes after the removal, when the element no longer needs its picture, and is skipped when
    // no runtime is current.
    if (platform::Runtime::HasCurrent())
        platform::Runtime::Current().Service<platform::AssetCatalogue>().UnloadUnused();
}

// --- texts ---------------------------------------------------------------------------------------

std::shared_ptr<NotepadTextData> NotepadManager::CreateText(const std::string& word, float size) {
    auto text = std::make_shared<NotepadTextData>();
    // Placed at the view's centre but not yet on the page; the caller passes it to AddText.
    text->position = {0, CenterPosition()};
    text->fontSize = size;
    text->format = 0;
    text->alpha = 1;
    text->color = std::string(kTextColor);
    text->word = word;
    return text;
}

void NotepadManager::AddText(const std::shared_ptr<NotepadTextData>& text) {
    if (currentNote) currentNote->AddText(text);
}

void NotepadManager::DeleteText(const std::shared_ptr<NotepadTextData>& text) {
    RemoveAndPush(&UserNotepadData::DeleteText, text, "text_delete");
}

void NotepadManager::SetTextFont(const std::shared_ptr<NotepadTextData>& text, const std::string& font) {
    if (!text) return;
    text->font = font;
    // The record is changed first, then its view reads it again. With no editor open the record
    // alone changes.
    if (NotepadEditor* editor = Editor()) editor->UpdateText(text);
}

void NotepadManager::SetTextSize(const std::shared_ptr<NotepadTextData>& text, float size) {
    if (!text) return;
    text->fontSize = size;
    if (NotepadEditor* editor = Editor()) editor->UpdateText(text);
}

void NotepadManager::SetTextFromat(const std::shared_ptr<NotepadTextData>& text, int format) {
    if (!text) return;
    text->format = format;
    if (NotepadEditor* editor = Editor()) editor->UpdateText(text);
}

void NotepadManager::SetTextColorRgb(NotepadTextData& text, const platform::Color& color) {
    // The editor is not told here, unlike in the setters above, so showing the new colour is left
    // to the caller.
    text.color = ColorUtil::Color2RGB(color);
}

// --- stickers ------------------------------------------------------------------------------------

std::shared_ptr<NotepadTagsData> NotepadManager::CreateTags(int imageId) {
    auto tags = std::make_shared<NotepadTagsData>();
    tags->imageID = imageId;
    tags->position = {0, CenterPosition()};
    // Stickers join the page at once, unlike texts and strokes, so the position has to be set
    // before this.
    AddTags(tags);
    return tags;
}

void NotepadManager::AddTags(const std::shared_ptr<NotepadTagsData>& tags) {
    if (currentNote) currentNote->AddTags(tags);
}

void NotepadManager::DeleteTags(const std::shared_ptr<NotepadTagsData>& tags) {
    RemoveAndPush(&UserNotepadData::DeleteTags, tags, "tags_delete");
}

// --- strokes -------------------------------------------------------------------------------------

std::shared_ptr<NotepadLineData> NotepadManager::CreateLine(const DataLineItem* item) {
    // Scrolling goes off first, and stays off even when no stroke can be returned below.
    SetScroll(false);
    // No row means "another like the last one". After a row with id 4, it gives style 4, size 85,
    // alpha 1 and colour 72_72_72, but at (0, 0) instead of the view's centre.
    if (!item) return FollowingStroke<NotepadLineData>(lastLine, true, "brush line");
    auto line = StyledStroke<NotepadLineData>(item->id, kLineRowSize, kLineColor, CenterPosition());
    lastLine = NotepadLineStyle::Of(*line);
    return line;
}

std::shared_ptr<NotepadLineData> NotepadManager::CreateLine(int style) {
    SetScroll(false);
    // The same steps as from a table row, but with the shared default size and colour in place of
    // the brush line's own.
    auto line = StyledStroke<NotepadLineData>(style, GameConfig::DEFAULT_LINE_SIZE, GameConfig::DEFAULT_COLOR,
                                              CenterPosition());
    lastLine = NotepadLineStyle::Of(*line);
    return line;
}

std::shared_ptr<NotepadTapeData> NotepadManager::CreateTape(const DataTapeItem* item) {
    SetScroll(false);
    if (!item) return FollowingStroke<NotepadTapeData>(lastTape, true, "tape");
    auto tape = StyledStroke<NotepadTapeData>(item->id, GameConfig::DEFAULT_LINE_SIZE,
                                              GameConfig::DEFAULT_COLOR, CenterPosition());
    lastTape = NotepadLineStyle::Of(*tape);
    return tape;
}

std::shared_ptr<NotepadPenData> NotepadManager::CreatePen(const DataPenItem* item) {
    SetScroll(false);
    // The colour is not carried over, so a following pen has none until it is set; style, alpha
    // and size are.
    if (!item) return FollowingStroke<NotepadPenData>(lastPen, false, "colour pen");
    auto pen = StyledStroke<NotepadPenData>(item->id, GameConfig::DEFAULT_LINE_SIZE,
                                            GameConfig::DEFAULT_COLOR, CenterPosition());
    lastPen = NotepadLineStyle::Of(*pen);
    return pen;
}

void NotepadManager::AddLine(const std::shared_ptr<NotepadLineData>& line) {
    // No snapshot is taken on adding, so a new stroke becomes an undo step once PushStack is
    // called after it.
    if (currentNote) currentNote->AddLine(line);
}

void NotepadManager::AddTape(const std::shared_ptr<NotepadTapeData>& tape) {
    if (currentNote) currentNote->AddTape(tape);
}

void NotepadManager::AddPen(const std::shared_ptr<NotepadPenData>& pen) {
    if (currentNote) currentNote->AddPen(pen);
}

void NotepadManager::DeleteLine(const std::shared_ptr<NotepadLineData>& line) {
    RemoveAndPush(&UserNotepadData::DelLine, line, "line_delete");
}

void NotepadManager::DeleteTape(const std::shared_ptr<NotepadTapeData>& tape) {
    RemoveAndPush(&UserNotepadData::DelTape, tape, "tape_delete");
}

void NotepadManager::DeletePen(const std::shared_ptr<NotepadPenData>& pen) {
    RemoveAndPush(&UserNotepadData::DelPen, pen, "pen_delete");
}

std::shared_ptr<NotepadLineData> NotepadManager::DeepCopyLineData(const NotepadLineData& line) {
    // The copy has no points: it carries the look for another stroke, under a new id.
    return StyleCopy(line);
}

std::shared_ptr<NotepadTapeData> NotepadManager::DeepCopyTapeData(const NotepadTapeData& tape) {
    return StyleCopy(tape);
}

std::shared_ptr<NotepadPenData> NotepadManager::DeepCopyPenData(const NotepadPenData& pen) {
    return StyleCopy(pen);
}

void NotepadManager::SetLineColor(NotepadLineDataBase& line, const platform::Color& color) {
    SetColor(lastLine, line, color);
}
void NotepadManager::SetLineAlpha(NotepadLineDataBase& line, float percent) {
    // Percent becomes a fraction: 40 is stored as 0.4, and the last style gets the same value.
    SetAlpha(lastLine, line, percent / 100.0f);
}
void NotepadManager::SetLineSize(NotepadLineDataBase& line, float size) {
    SetSize(lastLine, line, size);
}
// The method called decides which last style is updated, not the stroke's own kind, so a tape has
// to come through the tape setters.
void NotepadManager::SetTapeColor(NotepadLineDataBase& tape, const platform::Color& color) {
    SetColor(lastTape, tape, color);
}
void NotepadManager::SetTapeAlpha(NotepadLineDataBase& tape, float percent) {
    SetAlpha(lastTape, tape, percent / 100.0f);
}
void NotepadManager::SetTapeSize(NotepadLineDataBase& tape, float size) {
    SetSize(lastTape, tape, size);
}
void NotepadManager::SetPenAlpha(NotepadLineDataBase& pen, float alpha) {
    // Already a fraction here, so it is stored undivided: pass 0.4, not 40.
    SetAlpha(lastPen, pen, alpha);
}
void NotepadManager::SetPenSize(NotepadLineDataBase& pen, float size) {
    SetSize(lastPen, pen, size);
}

// --- background and colours ----------------------------------------------------------------------

void NotepadManager::SetBackgroud(int bg) {
    if (currentNote) currentNote->SetBackgroud(bg);
}

platform::SpritePtr NotepadManager::GetBackgroudByID(int bg) {
    auto row = ConfigManager::dataNoteBgs.Get(bg);
    if (!row) {
        Log::Warning("NotepadManager: no background row " + std::to_string(bg));
        return nullptr;
    }
    return ResourcesManager::GetBackground(row->image);
}

void NotepadManager::AddCustomColor(const platform::Color& color) {
    // Remembered as the selected colour even when there is no store to list it in.
    customSelectColor = ColorUtil::Color2RGB(color);
    if (userBookDatas) userBookDatas->AddCustomColor(customSelectColor);
}

std::vector<platform::Color> NotepadManager::GetCustomColor() const {
    std::vector<platform::Color> colors;
    if (!userBookDatas) return colors;
    for (const auto& text : userBookDatas->Colors()) {
        platform::Color color = ColorUtil::RGB2Color(text);
        // The stored text comes from an RGB conversion, so the colours are made fully opaque.
        color.a = 1;
        colors.push_back(color);
    }
    return colors;
}

// --- undo and redo -------------------------------------------------------------------------------

void NotepadManager::PushStack(std::string_view operation) {
    if (!currentNote) {
        Log::Warning("NotepadManager: no page to snapshot for " + std::string(operation));
        return;
    }
    // Call this after the change, not before: the top snapshot must be the page as it now is,
    // because Undo removes the top and restores the one below.
    undoStack.push_back(NotepadDataStack::Of(*currentNote));
    // A new change starts a new branch, so the undone steps can no longer be reapplied. Both
    // stacks are settled before the editor checks them.
    redoStack.clear();
    if (NotepadEditor* editor = Editor()) editor->CheckUndoOrRedo();
}

bool NotepadManager::Undo() {
    if (!CanUndo() || !currentNote) return false;
    // With snapshots A, B, C the page is at C. C moves to the redo stack, B is restored, and A, B
    // remain. That takes two snapshots, as the bottom one has nothing below it to restore.
    redoStack.push_back(std::move(undoStack.back()));
    undoStack.pop_back();
    undoStack.back().RestoreTo(*currentNote);
    UpdateStep(currentNote);
    return true;
}

void NotepadManager::Redo() {
    if (!CanRedo() || !currentNote) return;
    // The reverse of Undo: from A, B with C undone, C returns to the top and is restored, so the
    // top matches the page again.
    undoStack.push_back(std::move(redoStack.back()));
    redoStack.pop_back();
    undoStack.back().RestoreTo(*currentNote);
    UpdateStep(currentNote);
}

void NotepadManager::UpdateStep(const NotePtr& page) {
    if (NotepadEditor* editor = Editor()) editor->UpdateStep(page);
}

void NotepadManager::DiscardAll() {
    // Straight to the first snapshot: stepping back one at a time would show every step.
    if (currentNote && !undoStack.empty()) {
        // Restored before Clear, which destroys the snapshot. The editor is called last, when the
        // history is already empty.
        undoStack.front().RestoreTo(*currentNote);
        Clear();
        UpdateStep(currentNote);
        return;
    }
    Clear();
}

// Afterwards there is no state to return to until PushStack takes a new first snapshot.
void NotepadManager::Clear() {
    undoStack.clear();
    redoStack.clear();
}
