/*
 * Edits the lists of the notebook store in memory and writes the store out; a change reaches the
 * file at the next Save. After a read, Normalize has to run before FindBook, which dereferences
 * each entry without a null test. AddBook keeps that rule by refusing null.
 */
#include "journal/UserBookDatas.h"

#include <algorithm>

#include "data/FileUtil.h"
#include "data/PinHash.h"
#include "framework/TimeUtil.h"
#include "journal/RecordList.h"
#include "profile/ZorvicServer.h"

void UserBookDatas::AddBook(const std::shared_ptr<BookData>& book) {
    // Tested before the stamp, so adding a listed notebook again keeps its first time.
    if (!book || Holds(book)) return;
    book->time = TimeUtil::CurrentTimeShort();
    bookDataList.push_back(book);
}

void UserBookDatas::DeleteBook(const std::shared_ptr<BookData>& book) {
    RecordList::Remove(bookDataList, book);
}

bool UserBookDatas::Holds(const std::shared_ptr<BookData>& book) const {
    return RecordList::Holds(bookDataList, book);
}

std::shared_ptr<BookData> UserBookDatas::FindBook(int id) const {
    auto it = std::find_if(bookDataList.begin(), bookDataList.end(),
                           [id](const std::shared_ptr<BookData>& book) { return book->id == id; });
    return it == bookDataList.end() ? nullptr : *it;
}

void UserBookDatas::AddCustomColor(const std::string& color) {
    if (std::find(customColor.begin(), customColor.end(), color) != customColor.end()) return;
    // With 12 colours listed, a new one drops the entry at index 0 and the count stays 12.
    if (customColor.size() >= MAX_CUSTOM_COLOR) customColor.erase(customColor.begin());
    customColor.push_back(color);
}

void UserBookDatas::CollectBook(int templateId) {
    if (std::find(collectTemplate.begin(), collectTemplate.end(), templateId) == collectTemplate.end())
        collectTemplate.push_back(templateId);
}

void UserBookDatas::RemoveCollectBook(int templateId) {
    auto it = std::find(collectTemplate.begin(), collectTemplate.end(), templateId);
    if (it != collectTemplate.end()) collectTemplate.erase(it);
}

void UserBookDatas::Normalize() {
    // Nulls go first at each level, because the loops dereference every notebook and then every
    // page.
    std::erase(bookDataList, nullptr);
    for (auto& book : bookDataList) {
        std::erase(book->userNotepadDatas, nullptr);
        for (auto& page : book->userNotepadDatas) page->Normalize();
    }
}

bool UserBookDatas::Save() {
    // Hashed before anything leaves, the cloud copy included.
    if (customPassword) customPassword = PinHash::ForWrite(*customPassword);
    if (GameConfig::Network == GameConfig::NetworkType::Online)
        ZorvicServer::Instance()->SaveUserBook(StoreJson::Write(*this));
    // The result speaks for the file alone; the outcome of the upload is not part of it.
    return FileUtil::SaveBookData(*this);
}
