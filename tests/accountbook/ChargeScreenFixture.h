/*
 * Opens the entry screen for a test and gives short ways to reach its nodes: SetUp shows the
 * panel, Find and Cell look nodes up by path, and Press types on the keypad by tapping one key
 * node after another. The screen and keypad members are plain pointers into that panel, set in
 * SetUp and not owned here.
 */
#pragma once

#include <string>

#include "ChargeFixture.h"
#include "accountbook/ChargeMainPanel.h"
#include "accountbook/NumberPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace app::test {

// The entry screen from its shipped templates over a first-run store.
class ChargeScreenFixture : public ChargeFixture {
protected:
    void SetUp() override {
        ChargeFixture::SetUp();
        // Templates and store must be in place before ShowPanel, which builds the screen from
        // them.
        for (const char* name :
             {"ChargeMainPanel", "MainPanelKindPage", "MainPanelKindItem", "AccountDatePanel"})
            AddShippedPrefab(name);
        Charges().Init();
        screen = UIManager::ShowPanel<ChargeMainPanel>();
        ASSERT_NE(screen, nullptr);
        keypad = screen->m_numberPanel.get();
        ASSERT_NE(keypad, nullptr);
        // Two frames let the new screen settle before the first tap.
        Step(2);
    }

    platform::Node* Find(const std::string& path) const { return screen->node()->Find(path); }
    // Page 0 has its own node name, FirstPage; later ones are named by number, so Cell(1, 0) is
    // Kind0 under Page1.
    platform::Node* Cell(int page, int index) const {
        std::string pagePath =
            page == 0 ? "KindView/Content/FirstPage" : "KindView/Content/Page" + std::to_string(page);
        return Find(pagePath + "/Grid/Kind" + std::to_string(index));
    }
    // Taps the keypad's keys named by space-separated texts ("=" is the enter key).
    void Press(const std::string& keys) {
        size_t from = 0;
        while (from < keys.size()) {
            size_t end = keys.find(' ', from);
            if (end == std::string::npos) end = keys.size();
            std::string key = keys.substr(from, end - from);
            from = end + 1;
            // Doubled or leading spaces give an empty key and are skipped.
            if (key.empty()) continue;
            Tap(Find("Keypad/Keys/" + KeyNode(key)));
        }
    }
    static std::string KeyNode(const std::string& key) {
        if (key == "=") return "Enter";
        if (key == "+") return "KeyPlus";
        if (key == "-") return "KeyMinus";
        if (key == ".") return "KeyPoint";
        if (key == "X") return "KeyBack";
        return "Key" + key;
    }
    std::string Amount() const { return keypad->numText->text(); }

    ChargeMainPanel* screen{nullptr};
    NumberPanel* keypad{nullptr};
};

}  // namespace app::test
