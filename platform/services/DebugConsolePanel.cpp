/*
 * Builds the options tab out of nodes: a canvas with a dimmed background, a header with a close
 * button, and one row per option in the console's listing order. A tap goes to the console by
 * option name, then Refresh rewrites the labels from the current options. The set of rows is fixed
 * when the panel is built. The panel holds a plain pointer to the console, which therefore has to
 * outlive it.
 */
#include "platform/services/DebugConsolePanel.h"

#include "platform/core/Node.h"
#include "platform/services/DebugConsole.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(DebugConsolePanel);

namespace {

// The canvas is scaled from this size, and the row and button widths are worked out from its x, so
// all positions here are in these units.
constexpr Vec2 kReference{1080, 1920};
constexpr float kTop = 140;
constexpr float kStepWidth = 90;
const Color kDim = Color::FromBytes(0, 0, 0, 200);
const Color kRowColor = Color::FromBytes(255, 255, 255, 28);
const Color kButtonColor = Color::FromBytes(80, 120, 200);
const Color kTextColor = Color::White();
const Color kHeadingColor = Color::FromBytes(255, 210, 120);

// A rectangle hung from the top-left corner of its parent.
void PlaceTopLeft(Node* node, Vec2 position, Vec2 size) {
    RectTransform& rect = node->rectTransform();
    // Anchors and pivot are all the top-left corner and y points up, so moving down the screen
    // means a more negative y.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

Text* AddText(Node* parent, const std::string& text, float size, Color color, TextAnchor alignment) {
    Node* node = Node::New("Label", parent);
    node->rectTransform().Stretch();
    Text* label = node->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetWrap(false);
    // The label does not catch taps, which leaves them to the button it is drawn on.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

Node* DebugConsolePanel::Build(DebugConsole& console) {
    Node* root = Node::New("DebugConsole");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    root->AddComponent<CanvasScaler>()->SetReferenceResolution(kReference);
    auto* panel = root->AddComponent<DebugConsolePanel>();
    panel->m_console = &console;

    Node* dim = Node::New("Dim", root);
    dim->rectTransform().Stretch();
    dim->AddComponent<Image>()->SetColor(kDim);

    Node* header = Node::New("Header", root);
    PlaceTopLeft(header, {0, -40}, {kReference.x, 80});
    AddText(header, "Debug", 48, kTextColor, TextAnchor::MiddleCenter);
    // The button spans 930 to 1050 of the header's 1080 units. Its callback destroys this panel,
    // so it holds the console and touches nothing of the panel.
    panel->AddButton(header, kReference.x - 150, 120, "X", [&console] { console.HideOptions(); });

    Node* list = Node::New("Options", root);
    list->rectTransform().Stretch();
    // Each heading or row moves y down by ROW_HEIGHT: a heading at -140 is followed by options at
    // -200 and -260.
    float y = -kTop;
    std::string category;
    bool first = true;
    for (const DebugOption* option : console.Listed()) {
        // Listed has already grouped the categories, so a change of category starts a new group
        // and each heading appears once. An empty category adds no heading and takes no height.
        if (first || option->place.category != category) {
            category = option->place.category;
            first = false;
            if (!category.empty()) {
                panel->AddRow(list, y, "[" + category + "]", true);
                y -= ROW_HEIGHT;
            }
        }
        Node* row = panel->AddRow(list, y, DebugConsole::Line(*option), false);
        row->SetName(option->name);
        // The label is looked up before the buttons are added, while it is still the only Text in
        // the row; "-" and "+" bring Text components of their own.
        panel->m_rows.push_back({option->name, row->GetComponentInChildren<Text>()});
        // The callbacks keep the name, not the option pointer, because a tap may come after the
        // option was replaced or removed.
        std::string name = option->name;
        switch (option->kind) {
            case DebugOptionKind::Action:
                // Without a label the button is invisible and covers the whole row, 1000 units
                // wide, so a tap anywhere on the row counts.
                panel->AddButton(row, 0, kReference.x - 80, "", [panel, name] {
                    panel->m_console->Run(name);
                    panel->Refresh();
                });
                break;
            case DebugOptionKind::Toggle:
                panel->AddButton(row, 0, kReference.x - 80, "", [panel, name] {
                    // The option is looked up afresh, so the tap flips the value it has now. If it
                    // is gone, the tap only refreshes the labels.
                    if (const DebugOption* o = panel->Find(name); o && o->getToggle)
                        panel->m_console->SetToggle(name, !o->getToggle());
                    panel->Refresh();
                });
                break;
            case DebugOptionKind::Number:
                for (int step : {-1, 1}) {
                    // In the 1000 unit row "-" starts at 800 and "+" at 900, each 90 wide with a
                    // gap of 10 after it.
                    float x = kReference.x - 80 - (step < 0 ? 2 : 1) * (kStepWidth + 10);
                    panel->AddButton(row, x, kStepWidth, step < 0 ? "-" : "+", [panel, name, step] {
                        // The step is always 1, and SetNumber clamps the result: in a range of
                        // 0..3, "+" takes 2.5 to 3 and then stays there.
                        if (const DebugOption* o = panel->Find(name); o && o->getNumber)
                            panel->m_console->SetNumber(name, o->getNumber() + static_cast<float>(step));
                        panel->Refresh();
                    });
                }
                break;
        }
        y -= ROW_HEIGHT;
    }
    return root;
}

Node* DebugConsolePanel::AddRow(Node* list, float y, const std::string& text, bool heading) {
    Node* row = Node::New("Row", list);
    PlaceTopLeft(row, {40, y}, {kReference.x - 80, ROW_HEIGHT - 6});
    if (!heading) row->AddComponent<Image>()->SetColor(kRowColor);
    Node* labelNode = Node::New("Text", row);
    // The text area runs from 16 to 696 and so ends before the step buttons, which begin at 800.
    // The 6 units taken off the height leave a gap between rows.
    PlaceTopLeft(labelNode, {16, 0}, {kReference.x - 400, ROW_HEIGHT - 6});
    AddText(labelNode, text, 32, heading ? kHeadingColor : kTextColor, TextAnchor::MiddleLeft);
    return row;
}

// The label decides both the node's name and its look: an empty one gives a clear image named
// "Run", for toggles as well as actions.
void DebugConsolePanel::AddButton(Node* row, float x, float width, const std::string& label,
                                  std::function<void()> tap) {
    Node* node = Node::New(label.empty()  ? "Run"
                           : label == "-" ? "Down"
                           : label == "+" ? "Up"
                                          : "Close",
                           row);
    PlaceTopLeft(node, {x, 0}, {width, ROW_HEIGHT - 6});
    Image* image = node->AddComponent<Image>();
    image->SetColor(label.empty() ? Color::Clear() : kButtonColor);
    if (!label.empty()) AddText(node, label, 40, kTextColor, TextAnchor::MiddleCenter);
    node->AddComponent<Button>()->onClick.Connect(this, [tap = std::move(tap)] { tap(); });
}

const DebugOption* DebugConsolePanel::Find(const std::string& name) const {
    for (const DebugOption& o : m_console->options())
        if (o.name == name) return &o;
    return nullptr;
}

// A row whose option has been removed keeps its last text.
void DebugConsolePanel::Refresh() {
    for (Row& row : m_rows)
        if (const DebugOption* o = Find(row.name); o && row.label) row.label->SetText(DebugConsole::Line(*o));
}

}  // namespace platform
