/*
 * Makes and restores the snapshots behind undo by copying records in both directions. Of copies a
 * page's lists and background into a snapshot, and RestoreTo copies the lists back, so later edits
 * to the page cannot reach the stored step.
 */
#include "journal/NotepadDataStack.h"

namespace {

// Null records are dropped, so the copy can be shorter than its source: {a, null, b} becomes two
// records.
template <class T>
std::vector<std::shared_ptr<T>> DeepCopy(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& record : list) {
        if (record) copy.push_back(std::make_shared<T>(*record));
    }
    return copy;
}

}  // namespace

NotepadDataStack::NotepadDataStack(const std::vector<std::shared_ptr<NotepadImageData>>& images,
                                   const std::vector<std::shared_ptr<NotepadTextData>>& texts,
                                   const std::vector<std::shared_ptr<NotepadPenData>>& pens,
                                   const std::vector<std::shared_ptr<NotepadLineData>>& lines,
                                   const std::vector<std::shared_ptr<NotepadTapeData>>& tapes,
                                   const std::vector<std::shared_ptr<NotepadTagsData>>& tags)
    : imageDatas(DeepCopy(images)),
      textDatas(DeepCopy(texts)),
      penDatas(DeepCopy(pens)),
      lineDatas(DeepCopy(lines)),
      tapeDatas(DeepCopy(tapes)),
      tagsDatas(DeepCopy(tags)) {}

NotepadDataStack NotepadDataStack::Of(const UserNotepadData& page) {
    NotepadDataStack snapshot(page.imageDatas, page.textDatas, page.penDatas, page.lineDatas, page.tapeDatas,
                              page.tagsDatas);
    snapshot.currentBg = page.currentBg;
    return snapshot;
}

void NotepadDataStack::RestoreTo(UserNotepadData& page) const {
    // Copied again, not handed over, so this step can be restored more than once. The page then
    // holds new record objects, and pointers to its former ones no longer belong to it.
    page.imageDatas = DeepCopy(imageDatas);
    page.textDatas = DeepCopy(textDatas);
    page.tagsDatas = DeepCopy(tagsDatas);
    page.tapeDatas = DeepCopy(tapeDatas);
    page.lineDatas = DeepCopy(lineDatas);
    page.penDatas = DeepCopy(penDatas);
}
