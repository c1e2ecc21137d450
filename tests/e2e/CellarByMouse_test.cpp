// The cellar's steps as mouse input for the window smoke test that plays the real game by mouse
// (tests/smoke/cellar_by_mouse.sh): the walk's first steps, from a new game's cellar through the
// cellar door into the prelobby, played on a screen the size of the game area and recorded by the
// input recorder, so its text holds the presses, drags and releases in the game area's pixels.
// With QUILLANE_MOUSE_SCRIPT set, the text is written into that file, cut where the scene changed:
// lines "e <recorded events>" and "w <scene>" (wait for the change to that scene), so the smoke
// test's pace follows the real game's scene changes, not the clock alone.
#include "WalkSteps.h"

#include "engine/app/CG.h"
#include "engine/devtools/CReplay.h"
#include "locations/house/HouseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CellarByMouse, TheCellarStepsRecordedInGameAreaPixelsLeadIntoThePrelobby) {
    walkthrough::Walker walker("cellar-by-mouse", std::nullopt, {1363, 768});
    walker.bootToTitle();
    walker.playNewGame();
    if (::testing::Test::HasFatalFailure()) return;
    CG::replay->record();
    // Where the recorded text stood when each scene change swapped the scenes.
    std::vector<std::pair<std::size_t, std::string>> changes;
    std::string scene = walker.game().currentScene();
    walker.game().onEachFrame([&] {
        const std::string now = walker.game().currentScene();
        if (now == scene || now.empty()) return;
        scene = now;
        changes.emplace_back(CG::replay->m_szTouches.value_or("").size(), now);
    });
    for (const auto& step : walkthrough::stepsToThePrelobby()) {
        SCOPED_TRACE(step.name);
        walkthrough::playStep(walker, step);
        if (::testing::Test::HasFatalFailure()) return;
    }
    CG::replay->stop();
    walker.game().onEachFrame(nullptr);
    ASSERT_EQ(walker.game().currentScene(), house::scene::Prelobby);
    const std::string text = CG::replay->m_szTouches.value_or("");
    EXPECT_EQ(CReplay::checkRecording(text), std::nullopt);
    // Every step's clicks, and the drags of the keyhole's cover and the door handle.
    EXPECT_GT(std::count(text.begin(), text.end(), 'd'), 20);
    EXPECT_GT(std::count(text.begin(), text.end(), 'm'), 20);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'd'), std::count(text.begin(), text.end(), 'u'));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().second, house::scene::Prelobby);
    if (const char* file = std::getenv("QUILLANE_MOUSE_SCRIPT"); file && *file) {
        std::ofstream out(file, std::ios::trunc);
        std::size_t from = 0;
        for (const auto& [at, to] : changes) {
            out << "e " << text.substr(from, at - from) << "\nw " << to << "\n";
            from = at;
        }
        out << "e " << text.substr(from) << "\n";
        EXPECT_TRUE(out.good()) << file;
    }
}

} // namespace
