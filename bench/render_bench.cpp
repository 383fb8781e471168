/*
 * Measures what drawing costs on the processor with the headless renderer, for a whole scene and
 * for a single line of text. The scene benchmarks share one routine that builds sprites and a text
 * overlay, renders once untimed, then times repeated renders of that unchanging scene. The text
 * benchmark skips the world and the render system and drives the text engine directly between a
 * frame's begin and end. Both report the text engine's rasterisation count beside the time, which
 * shows whether cached text was reused.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

// 500 sprites and 50 texts, drawn by the headless backend, one frame per iteration. With
// `keepPixels` as a --screenshot run draws them: only the frame read at the end is painted.
void DrawFrames(benchmark::State& state, bool keepPixels) {
    World world;
    RenderSystem sys(std::make_unique<HeadlessRenderer>(1080, 1920, keepPixels));
    // Borrows the renderer owned by sys, so it is declared after sys and destroyed before it.
    ArtKit art(sys.renderer());
    GameObject::Create("cam")->AddComponent<Camera>()->setOrthographicSize(26.0f);
    auto sprite = Sprite::Create(art.Circle(64, Color::white()));
    for (int i = 0; i < 500; ++i) {
        std::string name = "s";
        name.append(std::to_string(i));
        auto* go = GameObject::Create(name);
        // A grid of 25 columns and 20 rows, one unit apart: sprite 0 lands at (-12, -10) and
        // sprite 499 at (12, 9).
        go->transform()->setPosition({static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite(sprite);
        // Neighbours get different orders from 0 to 6, so creation order is not already the sorted
        // order.
        sr->setSortingOrder(i % 7);
    }
    std::vector<std::string> texts;
    for (int i = 0; i < 50; ++i) {
        std::string t = "Player ";
        t.append(std::to_string(i)).append(" <color=#ffcc00>").append(std::to_string(i * 10)).append("</color>");
        texts.push_back(std::move(t));
    }
    TextStyle style;
    sys.AddOverlay([&](Renderer& r) {
        // The lambda holds texts and style by reference, so both must stay alive and unresized
        // while frames render. Rows are 38 high, and the last ends at 1900, inside the 1920
        // screen.
        for (int i = 0; i < 50; ++i) sys.text().Draw(r, texts[i], style, {0, static_cast<float>(i * 38), 1080, 38});
    });
    // Keeps the first rasterisation of the texts out of the timed loop.
    sys.Render();
    for (auto _ : state) sys.Render();
    // A total since the text engine was made, including the untimed frame, not a per-frame figure.
    state.counters["rasterised"] = static_cast<double>(sys.text().rasterisations());
    if (keepPixels) {
        Image shot;
        const auto start = std::chrono::steady_clock::now();
        const bool read = sys.renderer().ReadPixels(shot);
        // Taken once after the loop, so the read's cost stays out of the frame time.
        state.counters["screenshot_read_us"] =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (!read) state.SkipWithError("no pixels to read");
    }
}
void BM_FrameOf500SpritesAnd50Texts(benchmark::State& state) { DrawFrames(state, false); }
void BM_FrameOf500SpritesAnd50TextsKeepingPixels(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_FrameOf500SpritesAnd50Texts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf500SpritesAnd50TextsKeepingPixels)->Unit(benchmark::kMicrosecond);

// The same text every frame: nothing is rasterised after the first.
void BM_UnchangedText(benchmark::State& state) {
    HeadlessRenderer r(1080, 1920);
    TextEngine text(r);
    TextStyle style;
    const std::string s = "Coins <color=#ffd000>1250</color>";
    r.BeginFrame(Color::black());
    text.Draw(r, s, style, {0, 0, 1080, 60});
    r.EndFrame();
    // Read after the first frame, so the counter below covers only the timed frames.
    const auto before = text.rasterisations();
    for (auto _ : state) {
        r.BeginFrame(Color::black());
        text.Draw(r, s, style, {0, 0, 1080, 60});
        r.EndFrame();
    }
    state.counters["rasterisedAfterFirst"] = static_cast<double>(text.rasterisations() - before);
}
BENCHMARK(BM_UnchangedText);

}  // namespace
