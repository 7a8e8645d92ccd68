#pragma once

#include <memory>
#include <vector>

#include "journal/UserNotepadData.h"

// One step of a page's undo history: deep copies of its six element lists and its background.
// A snapshot shares nothing mutable with the page, before or after it is restored.
class NotepadDataStack {
public:
    std::vector<std::shared_ptr<NotepadImageData>> imageDatas{};
    std::vector<std::shared_ptr<NotepadTextData>> textDatas{};
    std::vector<std::shared_ptr<NotepadPenData>> penDatas{};
    std::vector<std::shared_ptr<NotepadLineData>> lineDatas{};
    std::vector<std::shared_ptr<NotepadTapeData>> tapeDatas{};
    std::vector<std::shared_ptr<NotepadTagsData>> tagsDatas{};
    int currentBg{0};

    NotepadDataStack() = default;
    // Copies every record (keeping its id) and every stroke point; the caller sets currentBg.
    NotepadDataStack(const std::vector<std::shared_ptr<NotepadImageData>>& images,
                     const std::vector<std::shared_ptr<NotepadTextData>>& texts,
                     const std::vector<std::shared_ptr<NotepadPenData>>& pens,
                     const std::vector<std::shared_ptr<NotepadLineData>>& lines,
                     const std::vector<std::shared_ptr<NotepadTapeData>>& tapes,
                     const std::vector<std::shared_ptr<NotepadTagsData>>& tags);

    // A snapshot of the page as it is now.
    static NotepadDataStack Of(const UserNotepadData& page);

    // The page's six lists become fresh copies of this snapshot's; its background, half pages and
    // other fields stay as they are.
    void RestoreTo(UserNotepadData& page) const;
};
