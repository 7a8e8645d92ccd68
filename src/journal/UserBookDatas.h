#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/BookData.h"

// The notebook store, written whole to "BookData.json": the notebooks, the user's custom colours,
// the collected page templates, the default notebook and the notebook PIN. Nothing but Save
// writes the file.
class UserBookDatas {
public:
    static constexpr size_t MAX_CUSTOM_COLOR{12};

    // The notebook PIN in its stored form (PinHash); null when none is set.
    std::optional<std::string> customPassword{};

    const std::vector<std::shared_ptr<BookData>>& BookDatas() const { return bookDataList; }
    // ColorUtil texts, oldest first.
    const std::vector<std::string>& Colors() const { return customColor; }
    int DefualtBook() const { return defaultBook; }
    // DataNote ids in the order collected.
    const std::vector<int>& Collects() const { return collectTemplate; }

    // Stamps the notebook with the time of day and lists it, when it is not listed yet.
    void AddBook(const std::shared_ptr<BookData>& book);
    void DeleteBook(const std::shared_ptr<BookData>& book);
    bool Holds(const std::shared_ptr<BookData>& book) const;
    // The listed notebook with that id (the first one), or null.
    std::shared_ptr<BookData> FindBook(int id) const;
    void SetDefaultBook(const BookData& book) { defaultBook = book.id; }
    // A bounded queue of distinct colours: a listed colour stays where it is; a new one beyond
    // MAX_CUSTOM_COLOR pushes out the oldest.
    void AddCustomColor(const std::string& color);
    void CollectBook(int templateId);
    void RemoveCollectBook(int templateId);

    // After reading from a file: drops missing notebooks and pages and mends every page.
    void Normalize();

    // Writes BookData.json; a PIN still in the older clear form is hashed first. False (logged)
    // when the file could not be written.
    bool Save();

    template <class Self, class Visit>
    static void StoreFields(Self& self, Visit& visit) {
        visit("customPassword", self.customPassword);
        visit("BookDatas", self.bookDataList);
        visit("Colors", self.customColor);
        visit("DefualtBook", self.defaultBook);
        visit("Collects", self.collectTemplate);
    }

private:
    std::vector<std::shared_ptr<BookData>> bookDataList{};
    std::vector<std::string> customColor{};
    int defaultBook{0};
    std::vector<int> collectTemplate{};
};
