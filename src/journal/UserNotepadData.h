#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/StoreJson.h"
#include "journal/NotepadImageData.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadPenData.h"
#include "journal/NotepadTagsData.h"
#include "journal/NotepadTapeData.h"
#include "journal/NotepadTextData.h"

// One page of a notebook, a note or a draft, with its six lists of elements. Elements are shared
// records: the views and the undo history hold them without owning the page. Nothing here writes
// the store; photos write their pictures when they are added.
class UserNotepadData {
public:
    static constexpr int TYPE_NOTE{0};
    static constexpr int TYPE_DRAFT{1};
    // Half pages a page can have; beyond this a stored count would make a page too tall to lay out.
    static constexpr int MAX_PAGES{100};

    int id{0};
    std::optional<std::string> noteName{};
    int64_t createTime{0};
    int typeTag{TYPE_NOTE};
    // The thumbnail's picture name; null until the page is first saved.
    std::optional<std::string> litimg{};
    int currentBg{0};
    // Half pages added below the first page; 0 to MAX_PAGES.
    int pages{0};
    std::vector<std::shared_ptr<NotepadImageData>> imageDatas{};
    std::vector<std::shared_ptr<NotepadTextData>> textDatas{};
    std::vector<std::shared_ptr<NotepadTagsData>> tagsDatas{};
    std::vector<std::shared_ptr<NotepadLineData>> lineDatas{};
    std::vector<std::shared_ptr<NotepadTapeData>> tapeDatas{};
    std::vector<std::shared_ptr<NotepadPenData>> penDatas{};

    STORE_FIELDS(id, noteName, createTime, typeTag, litimg, currentBg, pages, imageDatas, textDatas,
                 tagsDatas, lineDatas, tapeDatas, penDatas)

    // Photos: when the record is not listed yet, its picture is stored under its id (an existing
    // picture of that name is kept) and then the record is listed. False, with nothing listed, when
    // the picture could not be stored.
    bool AddImage(const std::shared_ptr<NotepadImageData>& image, const std::string& path);
    bool AddImage(const std::shared_ptr<NotepadImageData>& image, const std::vector<uint8_t>& bytes);
    // Lists the record without writing a picture.
    void AddImage(const std::shared_ptr<NotepadImageData>& image);
    void DeleteImage(const std::shared_ptr<NotepadImageData>& image);

    // The same text may be listed twice; every other kind is listed once.
    void AddText(const std::shared_ptr<NotepadTextData>& text);
    void DeleteText(const std::shared_ptr<NotepadTextData>& text);
    void AddLine(const std::shared_ptr<NotepadLineData>& line);
    void DelLine(const std::shared_ptr<NotepadLineData>& line);
    void AddPen(const std::shared_ptr<NotepadPenData>& pen);
    void DelPen(const std::shared_ptr<NotepadPenData>& pen);
    void AddTape(const std::shared_ptr<NotepadTapeData>& tape);
    void DelTape(const std::shared_ptr<NotepadTapeData>& tape);
    void AddTags(const std::shared_ptr<NotepadTagsData>& tags);
    void DeleteTags(const std::shared_ptr<NotepadTagsData>& tags);

    void SetBackgroud(int bg) { currentBg = bg; }
    void AddPage() {
        if (pages < MAX_PAGES) ++pages;
    }
    void DeletePage();

    // After reading from a file or a template: drops missing elements and brings `pages` within
    // 0 to MAX_PAGES, so nothing later meets a null record or a page it cannot lay out.
    void Normalize();
};
