/*
 * Drives a small interface through a real X11 window: xdotool sends genuine mouse and key events,
 * and the result is read back from the log. `BuildScreen` assembles the controls from `Node` and
 * `Label` and hooks the ones under test to callbacks that write "ui-test: ..." lines. The test
 * opens the window, hands it to the render system, starts capturing the log and only then builds
 * the screen. Input then travels from X through the app's frames to the controls, and the
 * assertions look for those lines, so their wording must match on both sides.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/Xdotool.h"

using namespace Engine;

namespace {

// Both the window's caption and the name xdotool searches for, so the two cannot drift apart.
constexpr const char* kTitle = "verivi ui window test";

RectTransform* Node(const std::string& name, Transform* parent, Vector2 size, Vector2 at, Color color) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    rt->gameObject()->AddComponent<UI::Image>()->color = color;
    return rt;
}

// The anchors stretch the text over its parent, which makes the size delta relative: -20 leaves it
// 480 wide on the 500-wide button.
Text* Label(RectTransform* on, const std::string& text) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(on->name() + " label", on)->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({-20, 0});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = 48;
    t->alignment = TextAnchor::MiddleLeft;
    // The text covers nearly the whole control, so it must let the pointer through to the control
    // beneath.
    t->raycastTarget = false;
    t->color = Color::black();
    return t;
}

// The developer test screen: a scroll list, a button, a toggle, a slider and an input field, each
// reporting what happens to it in the log. Canvas positions are from the centre of 1080 × 1920.
void BuildScreen() {
    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->transform();
    Node("background", root, {1080, 1920}, {}, {0.12f, 0.14f, 0.2f, 1});

    RectTransform* view = Node("list", root, {800, 500}, {0, 550}, {0.3f, 0.3f, 0.35f, 1});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = static_cast<RectTransform*>(GameObject::Create<RectTransform>("content", view)->transform());
    // Pinned to the view's top edge with the pivot there too, so the list grows downwards as the
    // fitter sets its height.
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Rows start at size zero and take their height from the layout: 12 × 110 plus 11 gaps of 10
    // is 1430, well over the 500-high view, so there is something to scroll.
    for (int i = 0; i < 12; ++i) {
        RectTransform* row = Node("row " + std::to_string(i), content, {0, 0}, {}, {0.9f, 0.9f, 0.85f, 1});
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 110;
        Label(row, "Room " + std::to_string(i + 1));
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;

    RectTransform* button = Node("Play", root, {500, 140}, {0, 0}, {0.95f, 0.75f, 0.2f, 1});
    Label(button, "Play");
    button->gameObject()->AddComponent<Button>()->onClick.Add([] { Debug::Log("ui-test: button clicked"); });

    RectTransform* toggle = Node("Sound", root, {140, 140}, {-300, -250}, {0.4f, 0.8f, 0.4f, 1});
    toggle->gameObject()->AddComponent<Toggle>()->onValueChanged.Add(
        [](bool on) { Debug::Log(std::string("ui-test: toggle ") + (on ? "on" : "off")); });

    RectTransform* slider = Node("Volume", root, {600, 60}, {100, -250}, {0.6f, 0.6f, 0.9f, 1});
    slider->gameObject()->AddComponent<Slider>()->onValueChanged.Add(
        [](float v) { Debug::Log("ui-test: slider " + std::to_string(v)); });

    RectTransform* field = Node("Name", root, {800, 140}, {0, -500}, {1, 1, 1, 1});
    // Starts empty; the field's change callback below copies the typed text into it. The captured
    // pointer stays good because the label is the field's own child.
    Text* shown = Label(field, "");
    auto* input = field->gameObject()->AddComponent<InputField>();
    // Must stay at least 7, or the "Player7" typed by the test would be cut short.
    input->characterLimit = 12;
    input->onValueChanged.Add([shown](std::string s) { shown->text = s; });
    input->onEndEdit.Add([](std::string s) { Debug::Log("ui-test: end edit " + s); });
}

TEST(UiWindow, XdotoolClicksTheButtonAndTypesIntoTheField) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    // xdotool can only reach a window on an X server, so another SDL driver fails here. A null
    // driver is compared as "none".
    ASSERT_STREQ(driver != nullptr ? driver : "none", "x11") << "run the window tests under an X server (xvfb-run)";
    auto window = SdlRenderer::CreateWindow(kTitle, 540, 960, 1080, 1920);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    Engine::AppOptions options = Testing::TestApp::Headless();
    // Keeps the remaining test options but lets the app run with a real window.
    options.headless = false;
    Testing::TestApp app(options);
    // Ownership of the window moves to the render system, so `window` is null from here on.
    app.app().AddSystem(std::make_unique<RenderSystem>(std::move(window)));
    InstallInterface(app.app());
    LogCapture log;
    BuildScreen();
    app.Step(5);

    // Window pixels are half the canvas: the button's centre (540, 960) is (270, 480); the field's
    // centre (540, 460) is (270, 730).
    const pid_t xdo = Testing::Xdotool::Start({"search", "--sync", "--name", kTitle,
                                    "windowfocus", "--sync", "%1",
                                    "mousemove", "--window", "%1", "270", "480", "click", "1",
                                    "sleep", "0.3",
                                    "mousemove", "--window", "%1", "270", "730", "click", "1",
                                    "sleep", "0.3",
                                    "type", "--delay", "60", "Player7"});
    ASSERT_GT(xdo, 0) << "xdotool could not be started";
    // The app has to keep stepping while xdotool runs, since clicks and keys are handled in its
    // frames.
    EXPECT_EQ(Testing::Xdotool::RunWhile(app, xdo), 0);
    // `type` takes every argument after it as text, so Return goes in a second run.
    const pid_t enter = Testing::Xdotool::Start({"key", "Return"});
    ASSERT_GT(enter, 0);
    // Return ends the editing, which fires `onEndEdit` with the whole text.
    EXPECT_EQ(Testing::Xdotool::RunWhile(app, enter), 0);

    EXPECT_EQ(log.Count("ui-test: button clicked"), 1);
    EXPECT_TRUE(log.Contains("ui-test: end edit Player7"));
    // Neither click may land on the toggle, whose centre (-300, -250) is window pixel (120, 605),
    // between the two clicks in height but left of both.
    EXPECT_EQ(log.Count("ui-test: toggle"), 0);
    // Video stays up until the process ends: closing the display unloads mesa's driver, whose
    // allocations then look like leaks that no suppression can name.
}

}  // namespace
