/*
 * Loads pictures over HTTP from a loopback host and checks when the scrapper uses its store and
 * when it falls back. Handlers count requests on the host's side, while callbacks collect the
 * sprites on the app's side. Comparing the two tells a stored sprite from a fresh download. A
 * renderer is set on the scrapper before the first load.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/net/WebScrapper.h"
#include "engine/object/GameObject.h"
#include "engine/render/HeadlessRenderer.h"
#include "tests/core/net/support/LoopbackServer.h"
#include "tests/core/net/support/Pump.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using Kovra::Verivi::WebScrapper;

// A 3 × 2 PNG with a red top-left pixel, as a picture host would send it.
std::string PngBytes(const std::filesystem::path& dir) {
    // Written to disk as a real PNG and read back in binary, so the served bytes are what an
    // encoder produces.
    Engine::Image image(3, 2, {0, 0, 255, 255});
    image.at(0, 0) = {255, 0, 0, 255};
    const auto path = dir / "picture.png";
    EXPECT_TRUE(Engine::SavePng(image, path.string()));
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(WebScrapper, PictureIsDownloadedOnceAndKeptForTheRun) {
    VeriviTest::TempDir dir;
    const std::string png = PngBytes(dir.Path());
    // Atomic, because the handler runs on a server thread while the test reads the count on its
    // own.
    std::atomic<int> downloads{0};
    NetTest::LoopbackServer host;
    host.server().Get("/avatar.png", [&](const httplib::Request&, httplib::Response& res) {
        ++downloads;
        res.set_content(png, "image/png");
    });
    host.Start();
    Engine::HeadlessRenderer renderer(64, 64);
    auto fallback = Engine::Sprite::Create(renderer.CreateTexture(Engine::Image(1, 1), "fallback"));
    Engine::SpritePtr first, second;
    Testing::TestApp app;
    auto* scrapper = Engine::GameObject::Create("WebScrapper")->AddComponent<WebScrapper>();
    scrapper->renderer = &renderer;
    EXPECT_EQ(WebScrapper::Instance(), scrapper);

    scrapper->LoadImageFromURL(host.Url("/avatar.png"), fallback, [&](Engine::SpritePtr s) { first = s; });
    // A first load never answers inside the call; the callback comes on a later frame.
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return first != nullptr; }));
    ASSERT_NE(first, fallback);
    // The size is 3 by 2 as in the file, so this cannot be the 1 by 1 fallback.
    EXPECT_EQ(first->rect(), (Engine::RectInt{0, 0, 3, 2}));
    EXPECT_EQ(first->pivot().x, 0.0f);
    EXPECT_EQ(first->pivot().y, 0.0f);
    EXPECT_EQ(first->texture()->width(), 3);

    // From the store, before the call returns.
    scrapper->LoadImageFromURL(host.Url("/avatar.png"), fallback, [&](Engine::SpritePtr s) { second = s; });
    // The very same sprite object, and no frame was stepped in between.
    EXPECT_EQ(second, first);
    EXPECT_EQ(downloads.load(), 1);
    EXPECT_EQ(scrapper->linkSpritePair.size(), 1u);
}

TEST(WebScrapper, FailedPictureGivesTheDefaultAndIsTriedAgain) {
    std::atomic<int> attempts{0};
    NetTest::LoopbackServer host;
    host.server().Get("/missing.png", [&](const httplib::Request&, httplib::Response& res) {
        ++attempts;
        res.status = 404;
    });
    host.server().Get("/not-a-picture.png", [&](const httplib::Request&, httplib::Response& res) {
        ++attempts;
        res.set_content("not png bytes", "image/png");
    });
    host.Start();
    Engine::HeadlessRenderer renderer(64, 64);
    auto fallback = Engine::Sprite::Create(renderer.CreateTexture(Engine::Image(1, 1), "fallback"));
    std::vector<Engine::SpritePtr> got;
    Testing::TestApp app;
    auto* scrapper = Engine::GameObject::Create("WebScrapper")->AddComponent<WebScrapper>();
    scrapper->renderer = &renderer;

    // A 404 reply, then a good reply whose bytes are not a picture, then the first address again.
    // The repeat shows that a failure is not remembered.
    for (const char* path : {"/missing.png", "/not-a-picture.png", "/missing.png"}) {
        const auto before = got.size();
        scrapper->LoadImageFromURL(host.Url(path), fallback, [&](Engine::SpritePtr s) { got.push_back(s); });
        ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return got.size() == before + 1; })) << path;
        EXPECT_EQ(got.back(), fallback) << path;
    }
    // Three requests for two addresses: the second load of /missing.png went to the host again.
    EXPECT_EQ(attempts.load(), 3);
    EXPECT_TRUE(scrapper->linkSpritePair.empty());
}

}  // namespace
