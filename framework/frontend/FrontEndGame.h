#pragma once
#include <string>

// What the front-end screens do to the game around them: hide or show the GUI bar, clear the
// current game (progress, inventory, hints) while keeping the player's options, and ask whether
// the inventory holds an item. All static; each acts on the managers in CG and does nothing when
// one is missing.
class FrontEndGame {
public:
    FrontEndGame() = delete;

    static void setGuiBarVisible(bool visible);
    // The current-game progress list, the inventory and the hint states go; the persistent
    // options (volumes, full screen) stay. The emptied list is written to the save at once.
    static void clearGame();
    static bool inventoryHolds(const std::string& item);
};
