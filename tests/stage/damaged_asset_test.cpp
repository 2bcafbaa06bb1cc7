/*
 * Checks what happens when a picture's file turns out to be broken in the middle of play. Each
 * case reaches the broken picture by another road through the stage, and runs once with a listener
 * for damaged assets and once without. With one, the error is reported and the stage goes on;
 * without one, it comes out of the call that drove the stage.
 */
#include <gmock/gmock.h>

#include "stage/test_stage.h"
#include "support/fakes.h"

namespace nolie {
namespace {

/// A stage whose ring, drawn in a file of its own, has a page that has lost its end.
struct DamagedRing {
    static std::filesystem::path build(const TestAssets& assets) {
        assets.write("a.svg",
                     R"(<g id="box" data-symbol="drawing"><rect width="100" height="100" fill="#F00"/></g>
            <g id="pair" data-symbol="drawing"><use href="#box"/><use href="#box" data-slot="second" x="50"/></g>)");
        assets.write("b.svg", R"(<g id="ring" data-symbol="drawing"><circle r="40" fill="#00F"/></g>)");
        assets.build();
        // Only the ring's page is cut short, after the build. The library can therefore still be
        // made and the box still drawn; the failure waits until the ring is wanted.
        std::filesystem::resize_file(assets.built() / "art/t/b-0.page", 100);
        return assets.built();
    }

    // The order of these members matters: the library is built from the assets and the canvas, the
    // stage from the library, and the scope from the stage.
    TestAssets assets;
    NotingCanvas canvas;
    Library library{build(assets), &canvas};
    Random random{1};
    Stage stage{library, random};
    Scope scope{stage};
};

TEST(Stage, APictureThatCannotBeReadGoesToTheListenerWhereverItIsReadOrOnUpWithoutOne) {
    const std::pair<std::string, std::function<void(DamagedRing&)>> cases[] = {
        {"a press",
         [](DamagedRing& t) {
             const auto box = t.stage.make("t/box");
             t.stage.root().add(box);
             t.scope.on(PointerAction::Press, *box, [&t](const PointerEvent&) { t.stage.make("t/ring"); });
             t.stage.pointer().press({50, 50});
         }},
        {"a timer",
         [](DamagedRing& t) {
             t.scope.after(0.1F, [&t] { t.stage.make("t/ring"); });
             t.stage.runFrames(5);
         }},
        {"a tween's end",
         [](DamagedRing& t) {
             const auto box = t.stage.make("t/box");
             t.stage.root().add(box);
             t.scope.tween(*box, 0.1F).x(10).then([&t] { t.stage.make("t/ring"); });
             t.stage.runFrames(5);
         }},
        {"a frame",
         [](DamagedRing& t) {
             t.scope.onFrame([&t, tried = false]() mutable {
                 // The flag is set before the attempt, so a failed attempt counts too. Otherwise
                 // the frames run afterwards would ask for the ring again and add to what was
                 // heard.
                 if (!std::exchange(tried, true)) t.stage.make("t/ring");
             });
             t.stage.runFrames(1);
         }},
        {"a picture that a slot wears, as it is drawn",
         [](DamagedRing& t) {
             const auto pair = t.stage.make("t/pair");
             t.stage.root().add(pair);
             // Wearing the ring is only the preparation here; the paint that follows is what has
             // to read it.
             dynamic_cast<Puppet&>(*pair).wear("second", "t/ring");
             t.stage.paint(t.canvas);
         }},
    };
    for (const auto& [where, reach] : cases) {
        for (const bool listening : {true, false}) {
            // A new stage for each run, so that no listener or failed picture is left from the one
            // before.
            DamagedRing t;
            std::vector<std::string> heard;
            if (listening)
                t.stage.onDamagedAsset([&](const AssetError& error) { heard.push_back(error.what()); });
            if (listening) {
                EXPECT_NO_THROW(reach(t)) << where;
                const long frame = t.stage.frame();
                t.stage.runFrames(3);  // time goes on, and nothing that failed is tried again
                EXPECT_EQ(t.stage.frame(), frame + 3) << where;
                // Exactly one message is allowed, so a second attempt in the three extra frames
                // would fail here.
                EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("b-0.page is damaged"))) << where;
            } else {
                EXPECT_THROW(reach(t), AssetError) << where;
            }
        }
    }
}

}  // namespace
}  // namespace nolie
