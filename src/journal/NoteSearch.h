#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class InputField;
class Node;
}  // namespace platform

class NoteSearchItem;
class UserNotepadData;

// The catalogue's search area: the shown pages whose name holds the typed text, one of which is
// chosen and opened.
class NoteSearch : public platform::Component {
    PLATFORM_COMPONENT(NoteSearch)
public:
    platform::Ref<platform::InputField> input{};
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Node> emptyInfo{};
    // The open button's enabled and disabled looks.
    platform::Ref<platform::Button> confirm{};
    platform::Ref<platform::Node> unConfirm{};
    platform::Ref<platform::Button> cancelButton{};
    platform::Ref<platform::Button> closeButton{};
    // The search area, hidden by opening and closing.
    platform::Ref<platform::Node> area{};

    std::shared_ptr<UserNotepadData> selectUserData{};
    std::vector<platform::Ref<NoteSearchItem>> searchItemList{};
    std::vector<std::shared_ptr<UserNotepadData>> notepadList{};
    std::vector<std::shared_ptr<UserNotepadData>> notepadSearchList{};

    // Starts afresh over `list`: empty field, nothing chosen.
    void Init(const std::vector<std::shared_ptr<UserNotepadData>>& list);
    void OnInputTextChange();
    void OnItemSelected(std::shared_ptr<UserNotepadData> data);
    // The open button: only a chosen page among the results opens.
    void Serach();
    void Cancel();
    void Close();

    // The pages whose name contains `text` exactly (case counts), in their order; none for "".
    static std::vector<std::shared_ptr<UserNotepadData>> Matching(
        const std::vector<std::shared_ptr<UserNotepadData>>& pages, const std::string& text);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void SetOpenable(bool openable);
    void ClearMarks();
};
