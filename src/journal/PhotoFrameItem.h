#pragma once

#include "journal/PhotoOptionItem.h"

// A photo frame the user owns, in the frame panel.
class PhotoFrameItem : public PhotoOptionItem {
    PLATFORM_COMPONENT(PhotoFrameItem)
public:
    int frameID() const { return m_id; }

protected:
    platform::Signal<int>& Event() const override;
    void Choose() override;
};
