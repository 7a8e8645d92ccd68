/*
 * Checks how a JSON node template turns into a live node tree with components, filled fields and
 * references between nodes. NodeTemplate::Parse refuses documents that cannot describe a node,
 * while TemplateBuilder::Instantiate logs mistakes in single settings and carries on. Two
 * components defined here offer their members through VisitFields, which is how the builder
 * matches JSON keys to them. Asset names go through resolver lambdas in the fixture that know one
 * name apiece. The panel also records what its references read in Awake, which shows that the
 * whole tree is filled before it wakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// A target for references: its text shows whether it was filled before another component woke, and
// back leads up the tree and down another branch.
class TplLabel : public Component {
    PLATFORM_COMPONENT(TplLabel)
public:
    std::string text;
    Ref<Node> back;
    void VisitFields(FieldVisitor& v) override {
        v.Field("text", text);
        v.Field("back", back);
    }
};
// Registration is what lets a template name the class in "type"; an unregistered name is logged
// and skipped.
PLATFORM_REGISTER_COMPONENT(TplLabel);

// Carries a member for each value shape under test, so one component can cover both good and bad
// settings.
class TplPanel : public Component {
    PLATFORM_COMPONENT(TplPanel)
public:
    Ref<Node> title;
    Ref<TplLabel> label;
    Ref<Node> self;
    Ref<Node> fromRoot;
    Ref<Node> up;
    std::vector<Ref<Node>> items;
    // A default other than zero lets a test tell an untouched field from one overwritten with 0;
    // caption starts as "unset" for the same reason.
    int count{7};
    float ratio{0};
    double precise{0};
    bool flag{false};
    std::string caption{"unset"};
    Vec2 offset{};
    Vec3 euler{};
    Color tint{};
    std::vector<std::string> names;
    std::vector<float> weights;
    std::vector<int> ids;
    SpritePtr icon;
    std::vector<SpritePtr> icons;
    TexturePtr picture;
    MaterialPtr filter;

    // What the references read when Awake ran.
    Node* titleAtAwake{nullptr};
    // A copy of the text, since a pointer to the label would show its current value instead of the
    // one at Awake.
    std::string labelTextAtAwake;

    // The names given here are the keys accepted under "fields". A key that matches none of them,
    // such as "colour", is logged as not being a setting.
    void VisitFields(FieldVisitor& v) override {
        v.Field("title", title);
        v.Field("label", label);
        v.Field("self", self);
        v.Field("fromRoot", fromRoot);
        v.Field("up", up);
        v.Field("items", items);
        v.Field("count", count);
        v.Field("ratio", ratio);
        v.Field("precise", precise);
        v.Field("flag", flag);
        v.Field("caption", caption);
        v.Field("offset", offset);
        v.Field("euler", euler);
        v.Field("tint", tint);
        v.Field("names", names);
        v.Field("weights", weights);
        v.Field("ids", ids);
        v.Field("icon", icon);
        v.Field("icons", icons);
        v.Field("picture", picture);
        v.Field("filter", filter);
    }

protected:
    void Awake() override {
        titleAtAwake = title.get();
        // Many templates here leave label unset or give it a bad path, so it is tested before use.
        if (label) labelTextAtAwake = label->text;
    }
};
PLATFORM_REGISTER_COMPONENT(TplPanel);

// A panel over a title and a list, the shape most screen templates have.
const char* kShop = R"({
  "name": "Shop", "tag": "ShopUI",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [10, 20],
            "sizeDelta": [-20, -40], "rotation": 30, "scale": [2, 3] },
  "components": [ { "type": "TplPanel", "fields": {
      "title": "Top/Title", "label": "Top/Title", "self": "", "fromRoot": "/Shop/List",
      "up": "Top/Title/..", "items": ["List/A", "List/B"] } } ],
  "children": [
    { "name": "Top", "children": [
        { "name": "Title", "components": [ { "type": "TplLabel", "fields": { "text": "Hi", "back": "../../List" } } ] } ] },
    { "name": "List", "active": false, "children": [ { "name": "A" }, { "name": "B" } ] }
  ]
})";

class TemplateBuilderTest : public ::testing::Test {
protected:
    // An ASSERT needs a function that returns void, so this uses EXPECT and returns the pointer
    // either way.
    std::shared_ptr<NodeTemplate> Parse(const std::string& text, std::string name = "Shop") {
        auto t = NodeTemplate::Parse(std::move(name), text);
        EXPECT_NE(t, nullptr);
        return t;
    }
    // A one-node template whose panel gets `fields`, beside a node called Top.
    TplPanel* Probe(const std::string& fields) {
        // The text is spliced into the document, so it must be a complete JSON object. The
        // template is called ProbeTemplate and its node Probe, which lets tests tell the two apart
        // in log messages.
        auto t = Parse(R"({ "name": "Probe", "components": [ { "type": "TplPanel", "fields": )" + fields +
                           R"( } ], "children": [ { "name": "Top" } ] })",
                       "ProbeTemplate");
        Node* root = builder.Instantiate(*t, canvas);
        return root ? root->GetComponent<TplPanel>() : nullptr;
    }

    // Members are initialised from top to bottom, so the runtime is in place when Node::New makes
    // the canvas, and the sample assets are ready before the builder that hands them out.
    Runtime runtime;
    RecordingLog log;
    Node* canvas{Node::New("Canvas")};
    SpritePtr red{Sprite::Create(Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, "red")};
    TexturePtr paper{Texture2D::Create(2, 2)};
    MaterialPtr sepia{std::make_shared<Material>(Material{"Sepia", Material::Identity(), nullptr})};
    // The lambdas capture the fixture and read its members when called. An unknown name gives
    // null, which the builder reports as an unknown asset.
    TemplateBuilder builder{AssetResolvers{
        [this](std::string_view n) { return n == "icons/red" ? red : nullptr; },
        [this](std::string_view n) { return n == "paper" ? paper : nullptr; },
        [this](std::string_view n) { return n == "Sepia" ? sepia : nullptr; },
        nullptr,
    }};
};

TEST_F(TemplateBuilderTest, BuildsTheTreeAndBindsReferencesBeforeAwake) {
    // The parsed template is a temporary that is released after this statement, so the checks
    // below also show that the tree stands without it.
    Node* root = builder.Instantiate(*Parse(kShop), canvas);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), canvas);
    EXPECT_EQ(root->tag(), "ShopUI");
    const RectTransform& rt = root->rectTransform();
    EXPECT_EQ(rt.anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rt.anchorMax(), (Vec2{1, 1}));
    EXPECT_EQ(rt.pivot(), (Vec2{0, 1}));
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{10, 20}));
    EXPECT_EQ(rt.sizeDelta(), (Vec2{-20, -40}));
    // The single rotation number turns the node about z; the tolerance allows for the angle not
    // coming back bit for bit.
    EXPECT_FLOAT_EQ(rt.localEulerAngles().z, 30);
    // A scale of two numbers leaves z at 1, unlike a two-number euler setting, where the missing z
    // becomes 0.
    EXPECT_EQ(rt.localScale(), (Vec3{2, 3, 1}));

    Node* title = root->Find("Top/Title");
    Node* list = root->Find("List");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->activeSelf());
    // A is not switched off itself; it is inactive because its parent List is. Find still reaches
    // nodes below an inactive one.
    EXPECT_FALSE(root->Find("List/A")->activeInHierarchy());

    auto* panel = root->GetComponent<TplPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title.get(), title);
    // title and label use the same path; the type of the field decides whether it gets the node or
    // the component on it.
    EXPECT_EQ(panel->label.get(), title->GetComponent<TplLabel>());
    // Paths start at the node that owns the component, so an empty one means that node itself.
    EXPECT_EQ(panel->self.get(), root);
    // A leading slash starts at the template's own root, by name: /Shop/List works although Shop
    // hangs under Canvas.
    EXPECT_EQ(panel->fromRoot.get(), list);
    // Top/Title/.. goes down two levels and back up one, ending at Top.
    EXPECT_EQ(panel->up.get(), root->Find("Top"));
    ASSERT_EQ(panel->items.size(), 2u);
    EXPECT_EQ(panel->items[0].get(), root->Find("List/A"));
    EXPECT_EQ(panel->items[1].get(), root->Find("List/B"));
    // From Title, ../../List climbs to Top, then to Shop, and goes down to List.
    EXPECT_EQ(title->GetComponent<TplLabel>()->back.get(), list);

    // Awake ran after every component of the tree had its settings.
    EXPECT_EQ(panel->titleAtAwake, title);
    // The panel sits on the root and the label two levels below it, so waking nodes as they are
    // created would leave this empty.
    EXPECT_EQ(panel->labelTextAtAwake, "Hi");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TemplateBuilderTest, ReadsEveryValueShape) {
    TplPanel* p = Probe(R"({
        "count": 2.0, "ratio": 0.25, "precise": 0.1, "flag": true, "caption": "Buy",
        "offset": [1, -2], "euler": [0, 90], "tint": "#FF800040",
        "names": ["a", "b"], "weights": [0.5, 2], "ids": [3, 4],
        "icon": "icons/red", "icons": ["icons/red", "icons/red"], "picture": "paper", "filter": "Sepia" })");
    ASSERT_NE(p, nullptr);
    // A number written as 2.0 passes for an int because it is whole; 2.5 is refused in the test of
    // bad settings.
    EXPECT_EQ(p->count, 2);
    EXPECT_FLOAT_EQ(p->ratio, 0.25f);
    // Going through a float would give about 0.1000000015 and fail this check, so the value has to
    // stay a double.
    EXPECT_DOUBLE_EQ(p->precise, 0.1);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->caption, "Buy");
    EXPECT_EQ(p->offset, (Vec2{1, -2}));
    EXPECT_EQ(p->euler, (Vec3{0, 90, 0}));
    // The hex digits read as red, green, blue and alpha: FF is 255, 80 is 128, 00 is 0 and 40 is
    // 64.
    EXPECT_EQ(p->tint, Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(p->ids, (std::vector<int>{3, 4}));
    EXPECT_EQ(p->icon, red);
    EXPECT_EQ(p->icons, (std::vector<SpritePtr>{red, red}));
    EXPECT_EQ(p->picture, paper);
    EXPECT_EQ(p->filter, sepia);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    TplPanel* q = Probe(R"({ "tint": [0.5, 0.25, 1] })");
    // A list holds fractions rather than bytes, and with three numbers alpha becomes 1.
    EXPECT_EQ(q->tint, (Color{0.5f, 0.25f, 1, 1}));
}

// Each bad setting is logged with the template, the node and the field, and the build goes on.
TEST_F(TemplateBuilderTest, LogsBadSettingsAndLeavesTheFieldAlone) {
    struct Case {
        const char* fields;
        const char* message;
        // Tells whether the field still holds its default, or for a list of references, what is
        // expected in place of the bad entry.
        std::function<bool(const TplPanel&)> fieldAsBefore;
    };
    // Lists fail in two ways. In items the missing node leaves an empty reference at index 1, so
    // positions stay aligned, while one bad entry in ids or icons leaves the whole list empty.
    const Case cases[] = {
        {R"({ "count": 2.5 })", "TplPanel.count should be a whole number",
         [](auto& p) { return p.count == 7; }},
        {R"({ "caption": 3 })", "TplPanel.caption should be a text",
         [](auto& p) { return p.caption == "unset"; }},
        {R"({ "tint": "#12" })", "TplPanel.tint should be", [](auto& p) { return p.tint == Color{}; }},
        {R"({ "offset": [1] })", "TplPanel.offset should be [x, y]",
         [](auto& p) { return p.offset == Vec2{}; }},
        {R"({ "ids": [1, "x"] })", "TplPanel.ids should be a list", [](auto& p) { return p.ids.empty(); }},
        {R"({ "title": "Nope/Missing" })", "TplPanel.title names no node at path 'Nope/Missing'",
         [](auto& p) { return !p.title; }},
        {R"({ "title": "/Elsewhere/Top" })", "TplPanel.title names no node at path '/Elsewhere/Top'",
         [](auto& p) { return !p.title; }},
        {R"({ "label": "Top" })", "TplPanel.label names node 'Probe/Top', which lacks",
         [](auto& p) { return !p.label; }},
        {R"({ "items": ["Top", "Gone"] })", "TplPanel.items names no node at path 'Gone'",
         [](auto& p) { return p.items.size() == 2 && p.items[0] && !p.items[1]; }},
        {R"({ "icon": "icons/none" })", "TplPanel.icon names an unknown sprite 'icons/none'",
         [](auto& p) { return !p.icon; }},
        {R"({ "icons": ["icons/red", "icons/none"] })", "TplPanel.icons names an unknown sprite 'icons/none'",
         [](auto& p) { return p.icons.empty(); }},
        {R"({ "icons": "icons/red" })", "TplPanel.icons should be a list of sprites",
         [](auto& p) { return p.icons.empty(); }},
        {R"({ "colour": "#FFFFFF" })", "TplPanel.colour is not a setting", [](auto&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Without this, a message from an earlier case could satisfy the check for the current
        // one.
        log.Clear();
        TplPanel* p = Probe(c.fields);
        ASSERT_NE(p, nullptr);
        // The expected line joins the template name, the node path and the component with its
        // field, as in "template ProbeTemplate: Probe TplPanel.count should be a whole number".
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("template ProbeTemplate: Probe ") + c.message))
            << (log.lines().empty() ? "(no log)" : log.lines().back().text);
        EXPECT_TRUE(c.fieldAsBefore(*p));
    }
}

TEST_F(TemplateBuilderTest, UnknownComponentIsLoggedAndTheRestIsBuilt) {
    Node* root = builder.Instantiate(*Parse(R"({ "name": "Shop", "children": [ { "name": "Top",
        "components": [ { "type": "NoSuchWidget" }, { "type": "TplLabel", "fields": { "text": "kept" } } ] },
        { "name": "After" } ] })"),
                                     canvas);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "template Shop: Shop/Top names an unknown component \"NoSuchWidget\""));
    ASSERT_NE(root->Find("Top")->GetComponent<TplLabel>(), nullptr);
    // The label follows the unknown component on the same node, so this shows that one bad entry
    // does not end that node's list.
    EXPECT_EQ(root->Find("Top")->GetComponent<TplLabel>()->text, "kept");
    EXPECT_NE(root->Find("After"), nullptr);
}

TEST_F(TemplateBuilderTest, DisabledComponentWakesButIsNotEnabled) {
    Node* root = builder.Instantiate(*Parse(R"({ "name": "Shop",
        "components": [ { "type": "TplPanel", "enabled": false, "fields": { "self": "" } } ] })"),
                                     canvas);
    auto* panel = root->GetComponent<TplPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(panel->isActiveAndEnabled());
    // Being disabled does not stop a component from having its fields and references filled.
    EXPECT_EQ(panel->self.get(), root);
}

TEST_F(TemplateBuilderTest, EachInstanceIsAnIndependentCopy) {
    // One parsed template serves both instances, so building from it must leave it unchanged.
    auto source = Parse(kShop);
    Node* first = builder.Instantiate(*source, canvas);
    Node* second = builder.Instantiate(*source, canvas);
    ASSERT_NE(first, second);
    auto* a = first->GetComponent<TplPanel>();
    auto* b = second->GetComponent<TplPanel>();
    EXPECT_EQ(a->title.get(), first->Find("Top/Title"));
    // The same path in the template has to resolve inside each new tree, not to the first one
    // built.
    EXPECT_EQ(b->title.get(), second->Find("Top/Title"));

    first->Find("Top/Title")->GetComponent<TplLabel>()->text = "changed";
    // Copied out of the panel first, because the panel is destroyed together with its tree on the
    // next line and must not be read after that.
    Ref<Node> firstTitle = a->title;
    first->DestroyImmediate();
    // The reference notices that its node is gone and tests false, without a frame having to run.
    EXPECT_FALSE(firstTitle);
    // The text changed in the first tree does not reach the second one, and destroying the first
    // leaves the second's references intact.
    EXPECT_EQ(b->label->text, "Hi");
    EXPECT_EQ(b->items[1].get(), second->Find("List/B"));
}

TEST_F(TemplateBuilderTest, RejectsDocumentsThatAreNotNodes) {
    // The cases are an empty text, an empty list, a bare number, a list that mixes a node with a
    // number, and a document cut off after a key.
    for (const char* text : {"", "[]", "42", "[{\"name\": \"A\"}, 3]", "{ \"name\": "}) {
        SCOPED_TRACE(text);
        // Cleared for each case, since all of them expect the same template name in the log.
        log.Clear();
        EXPECT_EQ(NodeTemplate::Parse("Broken", text), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "template Broken"));
    }
}

}  // namespace
}  // namespace platform
