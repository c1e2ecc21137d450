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

// Selects the item in the inventory bar, as the player does before using it on several things.
inline void selectItem(testsupport::GameHarness& game, const std::string& item) {
    // A game resumed straight into a close-up has not passed the title's Play, which shows the bar.
    if (CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(true);
    const auto items = game.inventoryItems();
    const auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end()) << item;
    game.clickInventorySlot(static_cast<int>(it - items.begin()));
    ASSERT_EQ(game.selectedItem(), item);
}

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
