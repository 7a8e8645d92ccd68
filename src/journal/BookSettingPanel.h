#pragma once

#include <memory>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace platform

class BookData;

// A notebook's settings: its name, privacy (the first private notebook sets the notebook PIN),
// whether it is the default, its cover and its deletion. A new notebook joins the store only when
// it is confirmed; leaving drops it with everything chosen for it.
class BookSettingPanel : public UIPanelBase {
    PLATFORM_COMPONENT(BookSettingPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Image> cover{};
    platform::Ref<platform::Text> bookName{};
    platform::Ref<platform::Text> coverName{};
    platform::Ref<platform::Node> publicSelect{};
    platform::Ref<platform::Node> privateSelect{};
    platform::Ref<platform::Node> defaultSelect{};
    platform::Ref<platform::Button> deleteBtn{};
    platform::Ref<platform::Node> renamePanel{};
    platform::Ref<platform::InputField> inputName{};
    platform::Ref<platform::Node> passwordPanel{};
    platform::Ref<platform::InputField> inputPassword{};

    // The screen's buttons, each wired to the operation of the same name.
    platform::Ref<platform::Button> publicButton{};
    platform::Ref<platform::Button> privateButton{};
    platform::Ref<platform::Button> defaultButton{};
    platform::Ref<platform::Button> renameButton{};
    platform::Ref<platform::Button> coverButton{};
    platform::Ref<platform::Button> enterButton{};
    platform::Ref<platform::Button> closeButton{};
    platform::Ref<platform::Button> renameConfirmButton{};
    platform::Ref<platform::Button> renameCloseButton{};
    platform::Ref<platform::Button> passwordConfirmButton{};
    platform::Ref<platform::Button> passwordCloseButton{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<BookData> bookData{};
    bool isNew{false};
    // A new notebook made the default: it becomes the default when it is confirmed.
    bool pendingDefault{false};

    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void UpdateSetting(const std::shared_ptr<BookData>& data, bool isNewBook);

    // --- privacy and the default -----------------------------------------------------------------
    void SetPublic();
    void SetPrivate();
    void ShowPasswordPanel();
    void SetPassword();
    void ClosePasswordPanel();
    void SetDefault();

    // --- name, cover, deletion, confirmation -----------------------------------------------------
    void ShowRenamePanel();
    void ChangeBookName();
    void CloseRenamePanel();
    void ChangeCover();
    void Delete();
    void DeleteAlert();
    void Enter();

    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void OnBookSettingChanged(std::shared_ptr<BookData> data);
    // A notebook of the store is written at once; a new one waits for its confirmation.
    void SaveIfStored();

    platform::SignalToken m_settingToken{};
};
