/*
 * Lays children out in equal cells and reports the room that takes. ComputeInput turns child count
 * and constraint into minimum and preferred sizes, and ApplyLayout sets the children's rectangles.
 * Horizontal work has to come before vertical: the flexible row count depends on the width the
 * group was given, and cell positions are only worked out in the vertical pass.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(GridLayoutGroup);

namespace {
// Rounds up so that a part-filled row counts: 7 children in rows of 3 give 3.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    // A run of n cells has only n - 1 gaps, so one gap is added before dividing: width 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a cell that fits exactly.
    float space = Size(axis) - PaddingAlong(axis) + Gap(axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(space / (Cell(axis) + Gap(axis)))));
}

void GridLayoutGroup::ComputeInput(int axis) {
    int count = static_cast<int>(rectChildren().size());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (m_constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = m_constraintCount;
        } else if (m_constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, m_constraintCount);
        } else {
            // Prefers a roughly square block: 10 children ask for 4 columns, while the minimum
            // stays at one.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (m_constraint == Constraint::FixedColumnCount)
            minCells = CeilDiv(count, m_constraintCount);
        else if (m_constraint == Constraint::FixedRowCount)
            minCells = m_constraintCount;
        else
            minCells = CeilDiv(count, FittingCells(0));
        preferredCells = minCells;
    }
    auto space = [&](int cells) { return PaddingAlong(axis) + (Cell(axis) + Gap(axis)) * cells - Gap(axis); };
    SetLayoutInput(space(minCells), space(preferredCells), -1, axis);
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions need both axes and come with the vertical pass, which must run
        // now even when nothing it looks at changed, since sizing put every cell in the corner.
        for (Node* child : children) {
            LayoutUtility::SetInsetAndSizeFromParentEdge(*child, 0, 0, m_cellSize.x);
            LayoutUtility::SetInsetAndSizeFromParentEdge(*child, 1, 0, m_cellSize.y);
        }
        MarkDirty();
        return;
    }
    int count = static_cast<int>(children.size());
    // The clamps below use 1 as lower bound, so their upper bounds must not drop to 0.
    if (count == 0) return;
    int cellsX = 1, cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        cellsX = FittingCells(0);
        cellsY = FittingCells(1);
    }
    // The enum order encodes two flags: the remainder means right and the quotient means lower, so
    // LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (m_startAxis == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment moves the filled block: 2 children in 5
        // columns make a block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vec2 required{actualX * m_cellSize.x + (actualX - 1) * m_spacing.x,
                  actualY * m_cellSize.y + (actualY - 1) * m_spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 3 lands at x 0, y 1; a right-hand start corner then mirrors x to
        // 2.
        int x = m_startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        LayoutUtility::SetInsetAndSizeFromParentEdge(
            *children[static_cast<size_t>(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * x, m_cellSize.x);
        LayoutUtility::SetInsetAndSizeFromParentEdge(
            *children[static_cast<size_t>(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * y, m_cellSize.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", m_cellSize);
    v.Field("spacing", m_spacing);
    v.Field("startCorner", m_startCorner);
    v.Field("startAxis", m_startAxis);
    v.Field("constraint", m_constraint);
    v.Field("constraintCount", m_constraintCount);
}

}  // namespace platform
