#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

struct KindItemData;
class OwnKindItem;
class WithoutKindItem;

// The kind manager of the direction the entry screen shows: the user's kinds in display order, to
// delete or drag into a new order, then a header and the system kinds the user does not have, to
// add back. Every change is written at once.
class KindManagePanel : public UIPanelBase {
    PLATFORM_COMPONENT(KindManagePanel)
public:
    // The own rows' height; the band a dragged row follows the pointer in is measured by it.
    static constexpr float ROW_HEIGHT{105};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Node> empty;
    platform::Ref<platform::Node> moreKinds;
    platform::Ref<platform::Node> expenseSelect;
    platform::Ref<platform::Node> incomeSelect;
    platform::Ref<platform::Text> createText;
    platform::Ref<platform::Button> expenseButton;
    platform::Ref<platform::Button> incomeButton;
    platform::Ref<platform::Button> createButton;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<OwnKindItem>> ownItemList;
    std::vector<platform::Ref<WithoutKindItem>> withoutItemList;
    // The own kinds of the direction shown, in display order, whatever the direction.
    std::vector<std::shared_ptr<KindItemData>> userExpenseKinds;
    std::vector<int> userWithoutExpenseKinds;
    float MaxHeight{-ROW_HEIGHT};
    float MinHeight{-ROW_HEIGHT - 1};

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void ChangeKind();
    void ExpenseButton();
    void IncomeButton();
    void UpdateKinds();
    void CreateKind();
    void SetEmptyDefault(int i);
    // The placeholder goes one place above `i`, never above the top of the list.
    void SetEmpty(int i);
    void DeActiveEmpty();
    // One frame after a drop: the rows' places become the kinds' order, written once.
    platform::Routine UpdateIndex();
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    static void RebuildEntryScreen();
};
