#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

// A tab of a picker: a kind text, its title and a mark. The fixed tabs ("collect", "recommend",
// "draft") keep the titles their template gives them; every other kind is titled by its translation.
class KindItem : public platform::Component {
    PLATFORM_COMPONENT(KindItem)
public:
    using Callback = std::function<void(const std::string&)>;

    static inline const std::string COLLECT{"collect"};
    static inline const std::string RECOMMEND{"recommend"};
    static inline const std::string DRAFT{"draft"};

    platform::Ref<platform::Node> selected;
    platform::Ref<platform::Text> txtTittle;
    platform::Ref<platform::Button> button;
    Callback callback;
    std::string kind;

    void UpdateData(const std::string& kindText);
    void Setup(const Callback& onKind, const std::string& kindText);
    void SetSelected(bool on);
    void OnClick();

    // The kind tabs of a picker: copies of the first cell (same parent, scale 1) are made until
    // there is one per kind; every cell is hidden, then cell i takes kind i and is shown.
    static void BuildKinds(std::vector<platform::Ref<KindItem>>& cells, const std::vector<std::string>& kinds,
                           const Callback& onKind);
    // Marks each cell whose kind is `current` (exact text); the "recommend" tab also stands for no kind.
    static void MarkKinds(const std::vector<platform::Ref<KindItem>>& cells, const std::string& current);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
