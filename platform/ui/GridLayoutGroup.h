#pragma once

#include <algorithm>

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The number of columns (or rows) is fixed by the constraint, or as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
    PLATFORM_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 v) { SetSetting(m_cellSize, v); }
    Vec2 spacing() const { return m_spacing; }
    void SetSpacing(Vec2 v) { SetSetting(m_spacing, v); }
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner c) { SetSetting(m_startCorner, c); }
    StartAxis startAxis() const { return m_startAxis; }
    void SetStartAxis(StartAxis a) { SetSetting(m_startAxis, a); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint c) { SetSetting(m_constraint, c); }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int n) { SetSetting(m_constraintCount, std::max(1, n)); }

    void VisitFields(FieldVisitor& v) override;

protected:
    void ComputeInput(int axis) override;
    void ApplyLayout(int axis) override;

private:
    float Cell(int axis) const { return axis == 0 ? m_cellSize.x : m_cellSize.y; }
    float Gap(int axis) const { return axis == 0 ? m_spacing.x : m_spacing.y; }
    // How many cells fit along the axis in the current size.
    int FittingCells(int axis) const;

    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing{};
    Corner m_startCorner{Corner::UpperLeft};
    StartAxis m_startAxis{StartAxis::Horizontal};
    Constraint m_constraint{Constraint::Flexible};
    int m_constraintCount{2};
};

}  // namespace platform
