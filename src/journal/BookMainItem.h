#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class BookData;

// A notebook's card on the shelf: cover, name, page count and privacy. The cover opens the
// notebook's catalogue; the card's buttons start a page, open the settings or share.
class BookMainItem : public platform::Component {
    PLATFORM_COMPONENT(BookMainItem)
public:
    platform::Ref<platform::Image> cover{};
    platform::Ref<platform::Text> proprety{};
    platform::Ref<platform::Text> bookName{};
    platform::Ref<platform::Button> coverButton{};
    platform::Ref<platform::Button> createButton{};
    platform::Ref<platform::Button> settingButton{};
    platform::Ref<platform::Button> shareButton{};
    std::shared_ptr<BookData> bookData{};

    void Init(const std::shared_ptr<BookData>& data);
    // "<n pages>· <public or private>", saved and unfinished pages alike.
    void UpdateBookData();
    void ShowNotepad();
    void Create();
    void Setting();
    void Share();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
