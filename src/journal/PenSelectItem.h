/*
 * Adapts the shared brush item to pen styles by supplying its arming hooks.
 */
#pragma once

#include <memory>

#include "journal/BrushStyleItem.h"

struct DataPenItem;

// A colour pen style in the brush picker.
class PenSelectItem : public BrushStyleItem {
    PLATFORM_COMPONENT(PenSelectItem)
public:
    std::shared_ptr<DataPenItem> config{};

    void Init(const std::shared_ptr<DataPenItem>& row);
    void CreatePen() { Choose(); }

protected:
    bool IsArmed() const override;
    void Arm() override;
    // False until Init has been given a row; IsArmed reads config without checking it.
    bool HasStyle() const override { return config != nullptr; }
};
