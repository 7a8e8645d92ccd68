#pragma once

// The coin store as the tab bar opens it over any tab: the bar shows the store's panel by class name
// and points it at a tab and an item through this face.
class IStorePanel {
public:
    virtual ~IStorePanel() = default;

    // Selects store tab `tab`; a `targetId` above 0 scrolls that tab to the item with that id.
    virtual void Show(int tab, int targetId) = 0;
};
