#pragma once
// Shared steps of the combination puzzles' end-to-end tests on the demo data.
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace puzzlescenes {

inline void giveItems(const std::vector<std::string>& items) {
    for (const std::string& item : items) CG::gui->m_pInventory->addItem(item);
}

inline bool has(const testsupport::GameHarness& game, const std::string& item) {
    const auto items = game.inventoryItems();
    return std::find(items.begin(), items.end(), item) != items.end();
}

// How often the sound was started (starts in one frame count once).
inline int timesPlayed(const testsupport::GameHarness& game, const std::string& id) {
    const auto& ids = game.soundsPlayed();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

inline bool played(const testsupport::GameHarness& game, const std::string& id) { return timesPlayed(game, id) > 0; }

// How many press listeners the clip has: each hotspot, pick-up or widget on it counts once.
inline int pressListeners(const std::shared_ptr<flash::display::DisplayObject>& clip) {
    if (!CG::mouse || !clip) return 0;
    const auto& downs = CG::mouse->m_aMDownListeners;
    return static_cast<int>(
        std::count_if(downs.begin(), downs.end(), [&](const auto& l) { return l && l->m_pClip.lock() == clip; }));
}

// The frame label a clip (at a harness path) shows; "" when it has none.
inline std::string labelAt(const testsupport::GameHarness& game, std::string_view path) {
    const auto clip = std::dynamic_pointer_cast<flash::display::MovieClip>(game.find(path));
    if (!clip) return "";
    return clip->currentFrameLabel().value_or("");
}

// Clicks a dial or button and lets its animation finish.
inline void clickAndSettle(testsupport::GameHarness& game, std::string_view path, int times = 1) {
    for (int i = 0; i < times; ++i) {
        game.click(path);
        game.runFrames(10);
    }
}

} // namespace puzzlescenes
