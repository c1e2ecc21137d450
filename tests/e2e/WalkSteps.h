#pragma once
// The whole game as a player plays it on the demo data, as a table: each step names the scene the
// player walks to (by clicks, see WalkRoutes.h), what they do there with clicks, drags, holds and
// items chosen in the bar, and what then holds: the hint the hint button offers next, the items
// gained and spent, and the states of objects. Nothing is seeded or handed over.
#include "platform/backend/headless/FakeVideoPlayer.h"
#include "tests/support/GameHarness.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// The player and the game they play: one run of the program at a time on one set of saves.
class Walker {
public:
    // `recorderStore`: the input recorder's store file to start with (a recording to play back).
    // `screen`: the size full screen takes, which the game's first run fills.
    explicit Walker(const std::string& name, const std::optional<std::string>& recorderStore = std::nullopt,
                    std::pair<int, int> screen = {1920, 1080});

    testsupport::GameHarness& game() { return *m_game; }
    platform::backend::FakeVideoPlayer& video() { return m_video; }
    // Boots and waits through the splash for the title.
    void bootToTitle();
    // On the title: the press that brings the menu, Play, and the opening video skipped by a
    // press; a new game arrives in the cellar.
    void playNewGame();
    // The player closes the window and starts the program again: Play on the title resumes the
    // saved game where it was left.
    void restart();
    // Opens a journal page by its hotspot, checks it is that page, and closes it with the back
    // button (which the open page takes over).
    void readJournal(const std::string& hotspot, int page);

    // What the inventory bar should hold, in order, after the steps played so far.
    std::vector<std::string> expectedItems;
    std::set<int> pagesRead;
    int stepsPlayed = 0;

private:
    void pressPlay();
    testsupport::GameHarness::Options options() const;

    platform::backend::FakeVideoPlayer m_video;
    std::filesystem::path m_storage;
    std::pair<int, int> m_screen;
    std::unique_ptr<testsupport::GameHarness> m_game;
};

// A step's next hint once the game is over and the title shows (no hint button).
inline constexpr int kGameOver = -1;

struct WalkStep {
    const char* name;
    // Where the player goes first.
    const char* scene;
    std::function<void(Walker&)> act;
    // The hint the hint button shows next once the step is done.
    int nextHint;
    std::vector<const char*> gained = {};
    std::vector<const char*> spent = {};
    // Frame-saved objects and the state each shows afterwards.
    std::vector<std::pair<const char*, int>> frames = {};
    // The player closes the game after this step and starts it again.
    bool restartAfter = false;
};

// The walk from a new game in the cellar, in the order the hints retire.
const std::vector<WalkStep>& walkSteps();
// The steps from the new game's cellar up to the first arrival in the prelobby.
std::vector<WalkStep> stepsToThePrelobby();

// The game's warning trace lines, but for the one a saved inventory list always gives when it is
// loaded (the empty piece after its last ":", refused by name).
std::vector<std::string> unexpectedWarnings(const testsupport::GameHarness& game);

// Goes to the step's scene, plays it, and checks what then holds (hint button included).
void playStep(Walker& walker, const WalkStep& step);

} // namespace walkthrough
