/*
 * Changes the six element lists of a page and its count of half pages. Photos that come with a
 * picture pass through AddWithPicture, which goes to storage before it touches the list; texts are
 * appended directly, and the other additions go through RecordList. Normalize repairs a page just
 * read, so that code walking the lists can use each entry without a null test.
 */
#include "journal/UserNotepadData.h"

#include <algorithm>

#include "data/FileUtil.h"
#include "journal/RecordList.h"

namespace {

// Closes the gaps and keeps the order of the elements that remain.
template <class T>
void DropNulls(std::vector<std::shared_ptr<T>>& list) {
    std::erase(list, nullptr);
}

// The picture (a file to copy, or bytes) is stored before the record is listed, so a listed photo
// always has one.
template <class Picture>
bool AddWithPicture(std::vector<std::shared_ptr<NotepadImageData>>& list,
                    const std::shared_ptr<NotepadImageData>& image, const Picture& picture) {
    if (!image) return false;
    // A listed photo counts as success and writes no picture, so adding the same record twice
    // stores it once.
    if (RecordList::Holds(list, image)) return true;
    // A failure leaves the list as it was, so the caller can drop the record or try again.
    if (!FileUtil::SaveLoaclImage(image->id, picture)) return false;
    list.push_back(image);
    return true;
}

}  // namespace

bool UserNotepadData::AddImage(const std::shared_ptr<NotepadImageData>& image, const std::string& path) {
    return AddWithPicture(imageDatas, image, path);
}

bool UserNotepadData::AddImage(const std::shared_ptr<NotepadImageData>& image,
                               const std::vector<uint8_t>& bytes) {
    return AddWithPicture(imageDatas, image, bytes);
}

void UserNotepadData::AddImage(const std::shared_ptr<NotepadImageData>& image) {
    RecordList::AddOnce(imageDatas, image);
}
void UserNotepadData::DeleteImage(const std::shared_ptr<NotepadImageData>& image) {
    RecordList::Remove(imageDatas, image);
}

void UserNotepadData::AddText(const std::shared_ptr<NotepadTextData>& text) {
    // Only null is refused; unlike the other kinds, there is no search for an earlier entry.
    if (text) textDatas.push_back(text);
}
void UserNotepadData::DeleteText(const std::shared_ptr<NotepadTextData>& text) {
    RecordList::Remove(textDatas, text);
}
void UserNotepadData::AddLine(const std::shared_ptr<NotepadLineData>& line) {
    RecordList::AddOnce(lineDatas, line);
}
void UserNotepadData::DelLine(const std::shared_ptr<NotepadLineData>& line) {
    RecordList::Remove(lineDatas, line);
}
void UserNotepadData::AddPen(const std::shared_ptr<NotepadPenData>& pen) {
    RecordList::AddOnce(penDatas, pen);
}
void UserNotepadData::DelPen(const std::shared_ptr<NotepadPenData>& pen) {
    RecordList::Remove(penDatas, pen);
}
void UserNotepadData::AddTape(const std::shared_ptr<NotepadTapeData>& tape) {
    RecordList::AddOnce(tapeDatas, tape);
}
void UserNotepadData::DelTape(const std::shared_ptr<NotepadTapeData>& tape) {
    RecordList::Remove(tapeDatas, tape);
}
void UserNotepadData::AddTags(const std::shared_ptr<NotepadTagsData>& tags) {
    RecordList::AddOnce(tagsDatas, tags);
}
void UserNotepadData::DeleteTags(const std::shared_ptr<NotepadTagsData>& tags) {
    RecordList::Remove(tagsDatas, tags);
}

void UserNotepadData::DeletePage() {
    // At 0 the call does nothing, which keeps the count from going negative.
    if (pages > 0) --pages;
}

void UserNotepadData::Normalize() {
    // A stored 250 becomes 100, and -3 becomes 0.
    pages = std::clamp(pages, 0, MAX_PAGES);
    DropNulls(imageDatas);
    DropNulls(textDatas);
    DropNulls(tagsDatas);
    DropNulls(lineDatas);
    DropNulls(tapeDatas);
    DropNulls(penDatas);
}
