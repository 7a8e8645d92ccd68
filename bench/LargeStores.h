/*
 * Builds a notebook store and a charge store in memory from seeded pseudo-random numbers. The two
 * functions are independent: each seeds its own generator and takes its random values from it in
 * code order, so adding, removing or moving one draw shifts the values after it. Neither writes to
 * disk; BM_SavePage calls Save on the notebook itself.
 */
#pragma once

// The stores of a user who has kept the app for years, made from the application's own records:
// a notebook of 2,000 pages (photos, texts, stickers, a stroke on each) and an account book of
// 50,000 charges. The same seed gives the same stores.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "accountbook/UserChargeData.h"
#include "journal/UserBookDatas.h"
#include "platform/core/DateTime.h"

namespace bench {

// Keep this above 1000: BM_SavePage saves the page at index 1000 of this notebook.
constexpr int kPages = 2000;
constexpr int kCharges = 50000;

class LargeStores {
public:
    static UserBookDatas Notebook(int pages = kPages, unsigned seed = 1) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1; n must be above zero. The standard fixes the output of mt19937 but not
        // that of its distributions, so a plain remainder keeps the values equal across standard
        // libraries.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        UserBookDatas store;
        auto book = std::make_shared<BookData>();
        book->bookName = "My Journal";
        // The pages join the book after this call, so it relies on the store keeping this same
        // shared object.
        store.AddBook(book);
        store.SetDefaultBook(*book);
        for (int id = 0; id < pages; ++id) {
            auto page = std::make_shared<UserNotepadData>();
            page->id = id;
            page->noteName = "Page " + std::to_string(id) + " 今天的日记";
            // Milliseconds, one day apart per page. The LL keeps the product out of int, which
            // would overflow from id 25 on (25 × 86,400,000 = 2,160,000,000).
            page->createTime = 1'790'000'000'000 + id * 86'400'000LL;
            page->typeTag = id % 10 == 9 ? UserNotepadData::TYPE_DRAFT : UserNotepadData::TYPE_NOTE;
            page->litimg =
                "0_" + std::to_string(id) + "_" + std::string(32, 'a' + static_cast<char>(id % 26));
            page->currentBg = 1 + pick(6);
            page->pages = pick(3);
            int layer = 0;
            auto place = [&](NotepadDataBase& e) {
                e.position = {static_cast<float>(pick(800) - 400), -100.0f - static_cast<float>(pick(2400))};
                e.width = 120.0f + static_cast<float>(pick(700));
                e.height = 80.0f + static_cast<float>(pick(500)) * 0.5f;
                // About one element in four is turned, by 0 to 359.9, and only those take a second
                // draw.
                e.rotation = pick(4) == 0 ? static_cast<float>(pick(3600)) / 10.0f : 0.0f;
                e.layer = ++layer;
            };
            auto image = std::make_shared<NotepadImageData>();
            place(*image);
            image->filterID = pick(6);
            page->AddImage(image);
            const char* words[] = {"Today's Notes", "Date: ________    Weather: ______", "A walk in the park",
                                   "今天的心情很好", "お散歩の日"};
            for (int t = 0; t < 4; ++t) {
                auto text = std::make_shared<NotepadTextData>();
                place(*text);
                text->word = words[pick(5)];
                text->fontSize = 36.0f + static_cast<float>(pick(30));
                text->color = "141_110_99";
                text->alpha = 1.0f;
                text->format = pick(3);
                page->AddText(text);
            }
            for (int s = 0; s < 5; ++s) {
                auto sticker = std::make_shared<NotepadTagsData>();
                place(*sticker);
                sticker->imageID = 1 + pick(12);
                page->AddTags(sticker);
            }
            auto line = std::make_shared<NotepadLineData>();
            place(*line);
            line->color = "51_51_51";
            line->style = 11;
            line->alpha = 1.0f;
            line->size = 12.5f;
            // x runs from 0.25 to 715.25 in steps of 13, y from 0 to 99.75 in quarters.
            for (int p = 0; p < 56; ++p)
                line->points.push_back(
                    {static_cast<float>(p * 13) + 0.25f, static_cast<float>(pick(400)) / 4.0f});
            page->AddLine(line);
            book->AddNotepad(page);
        }
        return store;
    }

    static UserChargeData Charges(int charges = kCharges, unsigned seed = 1) {
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        UserChargeData store;
        auto book = std::make_shared<AccountBookData>();
        book->name = "My Account Book";
        book->iconID = 1;
        store.AccountBookDatas.push_back(book);
        store.UserCurrency = {4};
        const char* kinds[] = {"abook_kind_food", "abook_kind_traffic", "abook_kind_shopping",
                               "abook_kind_salary"};
        const char* icons[] = {"Kind_Food", "Kind_Traffic", "Kind_Shopping", "Kind_Salary"};
        const platform::DateTime first =
            platform::DateTime::Make(2019, 1, 1, 8, 0, 0, 0, platform::DateTimeKind::Local);
        // Dates strictly ascend: the random part stays below 60 minutes and the step is 97. The
        // default 50,000 charges span a little over nine years.
        for (int i = 0; i < charges; ++i) {
            auto charge = std::make_shared<ChargeItemData>();
            // One index picks both name and icon, so the two arrays must keep the same order, with
            // the salary at 3 for the income branch below.
            int kind = pick(4);
            charge->kind = kinds[kind];
            charge->kindIcon = icons[kind];
            charge->kindIsSystem = true;
            // Entered through the day, a few charges a day, with the milliseconds a clock gives.
            charge->date = first.AddMinutes(i * 97.0 + pick(60)).AddSeconds(pick(60000) / 1000.0);
            if (kind == 3)
                charge->income = static_cast<float>(pick(500000)) / 100.0f;
            else
                charge->expense = static_cast<float>(pick(20000)) / 100.0f;
            // About a third of the charges keep the note they were constructed with.
            if (pick(3) != 0) charge->note = i % 2 ? "Lunch with friends" : "Bus";
            charge->currency = 4;
            store.ChargeDatas.push_back(charge);
        }
        return store;
    }
};

}  // namespace bench
