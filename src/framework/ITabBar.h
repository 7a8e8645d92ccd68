#pragma once

enum class MainPage;

// The main tab bar as the panel manager reaches it. The bar belongs to the composition root above
// this room, so the manager finds it among its cached panels by this face, never by its class.
class ITabBar {
public:
    virtual ~ITabBar() = default;

    virtual void HideBottom() = 0;
    virtual void ShowBottom() = 0;
    virtual void OnJumpToPage(MainPage page) = 0;
};
