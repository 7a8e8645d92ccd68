/*
 * Groups the element records of one template by kind in five lists of shared pointers, so copying
 * the struct shares the records with the copy instead of duplicating them.
 */
#pragma once

#include <memory>
#include <vector>

#include "journal/NotepadImageData.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadPenData.h"
#include "journal/NotepadTapeData.h"
#include "journal/NotepadTextData.h"

// The elements of a built-in template, kept apart from any page.
struct SystemTemplateData {
    int id{0};
    std::vector<std::shared_ptr<NotepadImageData>> ImageDatas{};
    std::vector<std::shared_ptr<NotepadTextData>> TextDatas{};
    std::vector<std::shared_ptr<NotepadPenData>> PenDatas{};
    std::vector<std::shared_ptr<NotepadLineData>> LineDatas{};
    std::vector<std::shared_ptr<NotepadTapeData>> TapeDatas{};
};
