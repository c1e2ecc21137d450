#pragma once
// Shared pieces of the yard's and the tool shed's walks on the demo data.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace groundswalk {

using groundfloor::movieClip;
using groundfloor::played;
using groundfloor::pressListeners;
using groundfloor::Step;
using groundfloor::text;
using groundfloor::timesPlayed;

// The scene on stage, as its class.
template <class T>
std::shared_ptr<T> current() {
    return CG::scenes ? std::dynamic_pointer_cast<T>(CG::scenes->m_CurrentScene) : nullptr;
}

// Clicks a hotspot that leads elsewhere and waits for the new scene.
inline void walk(testsupport::GameHarness& game, const std::string& hotspot, const std::string& scene) {
    game.click(hotspot);
    EXPECT_EQ(game.requestedScene(), scene);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene);
}

// How often a trace line containing the text was written.
inline long tracedCount(const testsupport::GameHarness& game, const std::string& text) {
    return std::count_if(game.traces().begin(), game.traces().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Each scene's back button leads to the scene paired with it.
inline void expectBackButtons(const std::vector<std::pair<std::string, std::string>>& sceneAndBack) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& [scene, back] : sceneAndBack) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
    }
}

} // namespace groundswalk
