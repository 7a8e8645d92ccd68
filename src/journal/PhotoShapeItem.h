#pragma once

#include "journal/PhotoOptionItem.h"

// A cut-out shape the user owns, in the shape panel.
class PhotoShapeItem : public PhotoOptionItem {
    PLATFORM_COMPONENT(PhotoShapeItem)
public:
    int shapeID() const { return m_id; }

protected:
    platform::Signal<int>& Event() const override;
};
