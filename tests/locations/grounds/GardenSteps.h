#pragma once
// Shared pieces of the garden's and the greenhouse's walks on the demo data (steps and restarts as the house's).
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Location.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <algorithm>
#include <memory>
#include <string>

namespace garden_test {

using groundfloor::movieClip;
using groundfloor::played;
using groundfloor::Step;
using groundfloor::text;

// The scene on stage, as the location it is.
template <class T = kit::Location>
std::shared_ptr<T> currentScene() {
    return CG::scenes ? std::dynamic_pointer_cast<T>(CG::scenes->m_CurrentScene) : nullptr;
}

// Follows a hotspot to the scene it leads to, and checks that it is that one.
inline void follow(testsupport::GameHarness& game, const std::string& hotspot, const std::string& scene) {
    game.click(hotspot);
    EXPECT_EQ(game.requestedScene(), scene);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene);
}

} // namespace garden_test
