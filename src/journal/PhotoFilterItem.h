#pragma once

#include "journal/PhotoOptionItem.h"

// A colour filter in the filter panel: a second tap on the chosen one removes the filter.
class PhotoFilterItem : public PhotoOptionItem {
    PLATFORM_COMPONENT(PhotoFilterItem)
public:
    int filterID() const { return m_id; }

protected:
    platform::Signal<int>& Event() const override;
    void Choose() override;
};
