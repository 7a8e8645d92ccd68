#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

struct DataBookCover;
class BookCoverItem;
class BookData;
class ScrollViewCenter;

// The cover picker: the covers the user owns, by ascending id, in a centring carousel; the centred
// one becomes the notebook's cover.
class BookCoverSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(BookCoverSelectPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Text> bookName{};
    platform::Ref<platform::Button> right{};
    platform::Ref<platform::Button> left{};
    platform::Ref<platform::Button> changeBtn{};
    platform::Ref<platform::Node> useText{};
    platform::Ref<ScrollViewCenter> scrollViewCenter{};
    platform::Ref<platform::Text> coverName{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<BookCoverItem>> itemList{};
    std::vector<std::shared_ptr<DataBookCover>> dataList{};
    int startIndex{0};
    std::shared_ptr<BookData> bookData{};
    // The centred cover; null while none is.
    std::shared_ptr<DataBookCover> curCoverData{};

    void Init() override;
    void UpdatePanel(const std::shared_ptr<BookData>& data);
    // The texts and buttons of the cover at `index`; an index that is no owned cover does nothing.
    void UpdateArrow(int index);
    void Next();
    void Pre();
    void ChangeCover();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void MoveTo(int index);
    bool IsCover(int index) const { return index >= 0 && index < static_cast<int>(dataList.size()); }
};
