#pragma once

enum class MainPage;
class UIPanelBase;

// The main tab bar as the panel manager reaches it. The bar belongs to the composition root above
// this room, so the manager finds it among its cached panels by this face, never by its class.
class ITabBar {
public:
    virtual ~ITabBar() = default;

    virtual void HideBottom() = 0;
    virtual void ShowBottom() = 0;
    virtual void OnJumpToPage(MainPage page) = 0;
    // The coin store at tab `index`, pointing at item `targetId`, over the current tab; null when
    // this bar has no store to open.
    virtual UIPanelBase* StoreShow(int /*index*/, int /*targetId*/) { return nullptr; }
};
