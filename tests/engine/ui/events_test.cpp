/*
 * Feeds simulated pointer and keyboard input to the interface and checks what its widgets report
 * and hold. A test builds a fresh UiTest::Ui, places its nodes and usually steps once so that they
 * are laid out, then alternates input with steps, since input takes effect in a step. Callbacks
 * and the Recorder write into local variables, which makes the order of events as testable as
 * their effects. Panels sit around the middle of a 1080 x 1920 screen unless placed elsewhere,
 * which is why most taps go to (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/support/UiFixture.h"

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

// Records every pointer event with its position.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    // The list belongs to the test and must be set before the first event arrives, because Add
    // uses the pointer without a check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& e) override { Add("down", e.position); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e.position); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e.position); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e.position); }
    void OnDrag(PointerEventData& e) override { Add("drag", e.position); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e.position); }

private:
    // Entries start with the object's name, so several recorders can share one list. Coordinates
    // are cut to whole numbers, which keeps the expected strings short.
    void Add(const char* what, Vector2 p) {
        log->push_back(name() + " " + what + " " + std::to_string(static_cast<int>(p.x)) + "," +
                       std::to_string(static_cast<int>(p.y)));
    }
};

// Press and release get a step each, so the system sees the button down before it sees it up. By
// the time this returns, the click or change of focus has happened.
void Tap(UiTest::Ui& ui, Vector2 at) {
    ui.input.Press(at);
    ui.app.Step();
    ui.input.Release(at);
    ui.app.Step();
}

struct BlockCase {
    const char* name;
    bool blocker;        // a full-screen image above the button
    bool groupOnBlocker;  // a canvas group on the blocker
    // This value is used just when the blocker has a group.
    bool groupBlocks;
    bool expectClick;
};

class HitTesting : public ::testing::TestWithParam<BlockCase> {};

TEST_P(HitTesting, TopmostTargetTakesTheTap) {
    const BlockCase& c = GetParam();
    UiTest::Ui ui;
    RectTransform* button = ui.Panel("button", {300, 100});
    int clicks = 0;
    button->gameObject()->AddComponent<Engine::Button>()->onClick.Add([&] { ++clicks; });
    if (c.blocker) {
        RectTransform* blocker = ui.Panel("blocker", {0, 0});
        // Anchors at opposite corners stretch the blocker over its parent, so the zero size means
        // no difference from the parent and not an empty rectangle.
        blocker->setAnchorMin({0, 0});
        blocker->setAnchorMax({1, 1});
        // A group that does not block lets the tap fall through to the button, even though the
        // blocker's image still lies on top.
        if (c.groupOnBlocker) blocker->gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = c.groupBlocks;
    }
    ui.app.Step();
    Tap(ui, {540, 960});
    EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
    // Outside the button nothing clicks either way.
    Tap(ui, {100, 100});
    EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Blocking, HitTesting,
                         ::testing::Values(BlockCase{"noBlocker", false, false, false, true},
                                           BlockCase{"fullScreenBlocker", true, false, false, false},
                                           BlockCase{"blockerInBlockingGroup", true, true, true, false},
                                           BlockCase{"blockerInNonBlockingGroup", true, true, false, true}),
                         [](const ::testing::TestParamInfo<BlockCase>& p) { return std::string(p.param.name); });

// Plain tests form the suite HitTesting, while the parameterised ones run as Blocking/HitTesting,
// so the shared name does not make them clash.
TEST(HitTesting, NonInteractableButtonSwallowsWithoutClicking) {
    UiTest::Ui ui;
    RectTransform* under = ui.Panel("under", {300, 100});
    int underClicks = 0;
    under->gameObject()->AddComponent<Engine::Button>()->onClick.Add([&] { ++underClicks; });
    // Same size and place as the first button but created later, so it lies on top and is the one
    // the tap meets.
    RectTransform* over = ui.Panel("over", {300, 100});
    auto* overButton = over->gameObject()->AddComponent<Engine::Button>();
    int overClicks = 0;
    overButton->onClick.Add([&] { ++overClicks; });
    // Being switched off stops the click but not the hit, so the tap does not reach the button
    // underneath.
    overButton->interactable = false;
    ui.app.Step();
    Tap(ui, {540, 960});
    EXPECT_EQ(overClicks, 0);
    EXPECT_EQ(underClicks, 0);
    // A canvas group that is not interactable disables the widgets below it the same way.
    overButton->interactable = true;
    // The group sits on the button's own object, so a group governs the object it is on as well as
    // its children.
    over->gameObject()->AddComponent<Engine::CanvasGroup>()->interactable = false;
    Tap(ui, {540, 960});
    EXPECT_EQ(overClicks, 0);
}

TEST(Dragging, BeginDragEndWithPositionsAndNoClick) {
    UiTest::Ui ui;
    std::vector<std::string> log;
    RectTransform* panel = ui.Panel("panel", {600, 600});
    panel->gameObject()->AddComponent<Recorder>()->log = &log;
    ui.app.Step();
    ui.input.Press({540, 960});
    ui.app.Step();
    ui.input.MoveTo({545, 960});  // under the 10 px threshold: no drag yet
    ui.app.Step();
    // The pointer is now 20 px from where it went down, which passes the threshold.
    ui.input.MoveTo({560, 960});
    ui.app.Step();
    ui.app.Step();  // no movement, no drag event
    ui.input.MoveTo({600, 980});
    ui.app.Step();
    ui.input.Release({600, 980});
    ui.app.Step();
    // Begin carries the point of the press, not the point where the threshold was passed; the drag
    // event in the same step carries the current one. On release the order is up, click, end: the
    // click still comes, because the dragged object is also the one that was pressed.
    EXPECT_EQ(log, (std::vector<std::string>{"panel down 540,960", "panel begin 540,960", "panel drag 560,960",
                                             "panel drag 600,980", "panel up 600,980", "panel click 600,980",
                                             "panel end 600,980"}));
}

TEST(Dragging, DragOnAParentTakesThePressAwayFromTheChild) {
    UiTest::Ui ui;
    std::vector<std::string> log;
    RectTransform* list = ui.Panel("list", {600, 600});
    list->gameObject()->AddComponent<Recorder>()->log = &log;
    // The button takes the press while the list above it in the tree is the one that handles
    // drags, so the two roles fall to different objects.
    RectTransform* item = ui.Panel("item", {200, 100}, {}, list);
    int clicks = 0;
    item->gameObject()->AddComponent<Engine::Button>()->onClick.Add([&] { ++clicks; });
    ui.app.Step();
    ui.input.Press({540, 960});
    ui.app.Step();
    ui.input.MoveTo({540, 1000});
    ui.app.Step();
    ui.input.Release({540, 1000});
    ui.app.Step();
    EXPECT_EQ(clicks, 0);
    // Once the list starts dragging, the child loses its press and gets no click. The list was not
    // the pressed object, so its log holds no down, up or click.
    EXPECT_EQ(log, (std::vector<std::string>{"list begin 540,960", "list drag 540,1000", "list end 540,1000"}));
}

TEST(ScrollView, NormalisedPositionFollowsTheContent) {
    UiTest::Ui ui;
    RectTransform* view = ui.Panel("view", {400, 600});
    view->gameObject()->AddComponent<Engine::RectMask2D>();
    RectTransform* content = UiTest::Ui::Node("content", view, {400, 1800});
    // With anchor and pivot at the top left, a y of 0 lines up the tops, and a positive y moves
    // the content up to show what lies further down.
    content->setAnchorMin({0, 1});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 1});
    content->setAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    ui.app.Step();
    // Content top at the viewport top: the view shows the top end.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
    // Moved up by 600 of 1200 spare units: half way.
    content->setAnchoredPosition({0, 600});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    content->setAnchoredPosition({0, 1200});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
    // Position 1 is the top, so 0.75 means a quarter of the spare 1200 units has been scrolled: y
    // = 300.
    scroll->setNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);

    // A drag of 200 px upwards moves the content by 200 units (scale 1) and stops at the end.
    scroll->inertia = false;
    ui.input.Press({540, 900});
    ui.app.Step();
    // The full distance from the press counts, with nothing lost to the drag threshold: 300 + 200
    // = 500.
    ui.input.MoveTo({540, 1100});
    ui.app.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 500.0f, 1e-3f);
    // Unlimited, the content would reach 300 + 1100 = 1400; it is held at 1200, where its lower
    // end meets the view's. The pointer has left the screen by now, and the drag goes on.
    ui.input.MoveTo({540, 2000});
    ui.app.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
    ui.input.Release({540, 2000});
    ui.app.Step();
}

TEST(ScrollView, InertiaKeepsTheContentMovingAfterRelease) {
    UiTest::Ui ui;
    RectTransform* view = ui.Panel("view", {400, 600});
    // A height of 6000 leaves 5400 spare units, so the content is far from its end when the
    // pointer lets go after 100 px.
    RectTransform* content = UiTest::Ui::Node("content", view, {400, 6000});
    content->setAnchorMin({0, 1});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 1});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    ui.app.Step();
    ui.input.Press({540, 900});
    ui.app.Step();
    ui.input.MoveTo({540, 1000});
    ui.app.Step();
    ui.input.Release({540, 1000});
    ui.app.Step();
    // Read after the step that handles the release, so growth beyond this value comes from the
    // glide and not from the pointer.
    const float atRelease = content->anchoredPosition().y;
    ui.app.Step(10);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    ui.app.Step(600);
    // The glide slows down and stops.
    EXPECT_LT(scroll->velocity().magnitude(), 1.0f);
}

TEST(InputField, TypingAndEndOfEdit) {
    UiTest::Ui ui;
    RectTransform* node = ui.Panel("field", {600, 100});
    auto* field = node->gameObject()->AddComponent<Engine::InputField>();
    // The limit counts characters and not bytes: "abcdéf" fits although it takes seven bytes in
    // UTF-8.
    field->characterLimit = 6;
    std::vector<std::string> changed, ended;
    field->onValueChanged.Add([&](std::string s) { changed.push_back(s); });
    field->onEndEdit.Add([&](std::string s) { ended.push_back(s); });
    ui.app.Step();
    Tap(ui, {540, 960});
    ASSERT_TRUE(field->isFocused());
    ui.input.Type("ab");
    ui.app.Step();
    // Two characters are there already, so four of these five fit and g is dropped. Text typed
    // before one step arrives as a single change, which is why the list below has one entry for
    // it.
    ui.input.Type("cdéfg");  // the limit keeps six characters, counting é once
    ui.app.Step();
    ui.input.Key(Engine::KeyCode::Backspace);
    ui.app.Step();
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "abcdéf", "abcdé"}));
    // Changes alone do not end an edit; that takes Return or, further down, losing the focus.
    EXPECT_TRUE(ended.empty());
    ui.input.Key(Engine::KeyCode::Return);
    ui.app.Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"abcdé"}));
    EXPECT_FALSE(field->isFocused());
    // Typing while not focused changes nothing.
    ui.input.Type("z");
    ui.app.Step();
    EXPECT_EQ(field->text(), "abcdé");
    // Focus again, then a tap elsewhere ends the edit.
    Tap(ui, {540, 960});
    // The text is still "abcdé", so x makes six and y is dropped. Focusing again neither clears
    // nor replaces what was there.
    ui.input.Type("xy");  // room for one more character
    ui.app.Step();
    Tap(ui, {50, 50});
    // The second entry is the whole text and not just what this edit added.
    EXPECT_EQ(ended, (std::vector<std::string>{"abcdé", "abcdéx"}));
    EXPECT_FALSE(field->isFocused());
}

TEST(InputField, IntegerContentKeepsDigits) {
    UiTest::Ui ui;
    RectTransform* node = ui.Panel("field", {600, 100});
    auto* field = node->gameObject()->AddComponent<Engine::InputField>();
    field->contentType = Engine::ContentType::IntegerNumber;
    ui.app.Step();
    // Focus is given by code, so no tap is needed before typing.
    field->ActivateInputField();
    ui.input.Type("-1a2.3");
    ui.app.Step();
    // The leading minus and the digits stay, while the letter and the point are left out one by
    // one; the rest of the input is not rejected with them.
    EXPECT_EQ(field->text(), "-123");
}

TEST(ToggleGroup, KeepsExactlyOneOn) {
    UiTest::Ui ui;
    auto* group = ui.Node("group", {900, 100})->gameObject()->AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // No parent is passed here, so the toggles do not hang under the group's node; they belong
        // to it through SetGroup below.
        RectTransform* rt = ui.Panel("Toggle " + std::to_string(i), {100, 100}, {-300.0f + 300.0f * i, 0});
        auto* t = rt->gameObject()->AddComponent<Engine::Toggle>();
        // The index is captured by value because the loop variable changes and ends, whereas the
        // log is shared by reference.
        t->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->setIsOn(true);
    ui.app.Step();
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
    Tap(ui, {540 + 300, 960});  // toggle 2
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->isOn());
    // Tapping the one that is on does not leave the group empty.
    Tap(ui, {540 + 300, 960});
    EXPECT_TRUE(toggles[2]->isOn());
    // Without allowSwitchOff the group refuses to let its last active toggle go, and the refusal
    // sends no notification.
    toggles[2]->setIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    // The quiet call still makes the group switch toggle 2 off, and that change is quiet as well,
    // so the log gains neither "1 on" nor "2 off".
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[2]->isOn());
    // When toggle 2 was tapped, the old choice reported off before the new one reported on.
    EXPECT_EQ(log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    EXPECT_EQ(group->GetFirstActiveToggle()->name(), "Toggle 1");
    // With switching off allowed the group may be empty.
    group->allowSwitchOff = true;
    toggles[1]->setIsOn(false);
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

TEST(Slider, PointerSetsAClampedWholeValue) {
    UiTest::Ui ui;
    RectTransform* rt = ui.Panel("slider", {1000, 50});
    auto* slider = rt->gameObject()->AddComponent<Engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    ui.app.Step();
    // The slider spans x 40..1040, so 780 is 740 / 1000 of the way: 7.4, rounded to 7. The press
    // alone sets the value, before the pointer moves.
    ui.input.Press({540 + 240, 960});  // 74% along
    ui.app.Step();
    ui.input.MoveTo({2000, 960});
    ui.app.Step();
    ui.input.Release({2000, 960});
    ui.app.Step();
    // Moving beyond the right end is clamped to the maximum. The release at the same place changes
    // nothing and adds no entry.
    EXPECT_EQ(values, (std::vector<float>{7, 10}));
    // The quiet setter clamps to the range too: -3 becomes 0, and the count of reported values
    // stays at 2.
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(values.size(), 2u);
}

}  // namespace

namespace {

TEST(HitTesting, NestedCanvasWithItsOwnSortingRisesAboveAnOverlay) {
    UiTest::Ui ui;
    RectTransform* slot = ui.Panel("slot", {300, 100});
    int slotClicks = 0;
    slot->gameObject()->AddComponent<Engine::Button>()->onClick.Add([&] { ++slotClicks; });
    // A canvas nested in another keeps its parent's place in the order until overrideSorting is
    // set, so at first the slot lies below the overlay's order of 5.
    auto* slotCanvas = slot->gameObject()->AddComponent<Engine::Canvas>();
    // An overlay canvas above the scene's, with a full-screen blocker.
    auto* overlayRoot = GameObject::Create<RectTransform>("Overlay");
    overlayRoot->AddComponent<Engine::Canvas>()->sortingOrder = 5;
    RectTransform* blocker = UiTest::Ui::Node("blocker", overlayRoot->transform(), {0, 0});
    blocker->setAnchorMin({0, 0});
    blocker->setAnchorMax({1, 1});
    blocker->gameObject()->AddComponent<Engine::UI::Image>();
    ui.app.Step();
    Tap(ui, {540, 960});
    EXPECT_EQ(slotClicks, 0);
    slotCanvas->overrideSorting = true;
    // Order 10 beats the overlay's 5. No separate step is needed, because Tap steps the app and
    // the new order counts from there.
    slotCanvas->sortingOrder = 10;
    Tap(ui, {540, 960});
    EXPECT_EQ(slotClicks, 1);
    // Switched back at run time, the slot sinks under the blocker again.
    slotCanvas->overrideSorting = false;
    Tap(ui, {540, 960});
    EXPECT_EQ(slotClicks, 1);
}

}  // namespace
