/*
 * Ties a line style row to the shared behaviour of BrushStyleItem, which supplies Choose while
 * this class supplies the style check and the arming step.
 */
#pragma once

#include <memory>

#include "journal/BrushStyleItem.h"

struct DataLineItem;

// A brush line style in the brush picker.
class LineSelectItem : public BrushStyleItem {
    PLATFORM_COMPONENT(LineSelectItem)
public:
    std::shared_ptr<DataLineItem> config{};

    void Init(const std::shared_ptr<DataLineItem>& row);
    void CreateLine() { Choose(); }

protected:
    bool IsArmed() const override;
    void Arm() override;
    bool HasStyle() const override { return config != nullptr; }
};
