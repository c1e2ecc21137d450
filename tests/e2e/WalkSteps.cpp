/*
 * Plays the whole game as a list of steps and checks the game's state after each one. A Walker
 * owns the harness on a scratch folder, plus the running expectations: the items held, the journal
 * pages read and the steps played. walkSteps() gives each step's scene, action, next hint, items
 * gained and spent, and the object frames expected afterwards. playStep() walks to the step's
 * scene with goTo(), runs the action, compares inventory, frames and hint with the step, and keeps
 * a screenshot. Actions are closures built from small pieces (click, use, wait, drag) joined by
 * all(), which stops at the first fatal failure. Each step uses items and open ways left by the
 * steps before it, so the list must be played in order.
 */
#include "WalkSteps.h"

#include "WalkRoutes.h"

#include "engine/devtools/CReplay.h"
#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/DisplayObject.h"
#include "tests/locations/grounds/shedlock/ShedLockSteps.h"
#include "tests/locations/house/bedroom/BedroomSteps.h"
#include "tests/locations/house/church/ChurchSteps.h"
#include "tests/support/PointerPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace walkthrough {

using testsupport::arc;
using testsupport::GameHarness;
using testsupport::line;
namespace h = house::scene;
namespace g = grounds::scene;
namespace hk = house::key;

// The folder comes from scratchFolder(name). A recorder store, when one is given, is written into
// that folder under the STORE name with .sol added, before the harness is made on the folder. The
// stream is a temporary, so the file is closed before the harness exists.
Walker::Walker(const std::string& name, const std::optional<std::string>& recorderStore, std::pair<int, int> screen)
    : m_storage(GameHarness::scratchFolder(name)), m_screen(screen) {
    if (recorderStore)
        std::ofstream(m_storage / (std::string(CReplay::STORE) + ".sol"), std::ios::binary) << *recorderStore;
    m_game = std::make_unique<GameHarness>(options());
}

// Every harness this walker makes, the first one and each one restart() makes, gets the same
// folder and screen size. This is how a restarted game reads what the one before it stored.
GameHarness::Options Walker::options() const {
    GameHarness::Options options;
    options.storageFolder = m_storage;
    options.screenWidth = m_screen.first;
    options.screenHeight = m_screen.second;
    return options;
}

// Waits 3000 ms on the splash, settles, and asserts that the title is current. Each assertion
// returns only from this method, so callers check for a fatal failure themselves.
void Walker::bootToTitle() {
    ASSERT_TRUE(m_game->boot());
    m_game->settleSceneChange();
    ASSERT_EQ(m_game->currentScene(), "CSplash_scene");
    m_game->runFor(3000);
    m_game->settleSceneChange();
    ASSERT_EQ(m_game->currentScene(), "CTitle_scene");
}

// Presses on the title first, then waits 1500 ms before clicking the play hotspot. The settle
// afterwards leaves the harness on whatever scene Play opened, which callers check.
void Walker::pressPlay() {
    m_game->clickAt(300, 650);
    m_game->runFor(1500);
    m_game->click("scene/play_link");
    m_game->settleSceneChange();
}

// Expects a new game. Play opens the intro video, whose skip hotspot is clicked after 500 ms. Then
// up to 600 single frames are run until the cellar is current; the assertion catches the case
// where it never comes.
void Walker::playNewGame() {
    pressPlay();
    ASSERT_EQ(m_game->currentScene(), "CIntroVideo_scene");
    m_game->runFor(500);
    m_game->click("scene/skip_link");
    for (int i = 0; i < 600 && m_game->currentScene() != h::Cellar; ++i) m_game->runFrames(1);
    m_game->settleSceneChange();
    ASSERT_EQ(m_game->currentScene(), h::Cellar);
    m_game->runFor(2000); // awake
}

// Shuts the game down and starts it again on the same folder, to check that the save brings back
// the scene and the items.
void Walker::restart() {
    // The scene is read before the shutdown, because the old harness is gone afterwards.
    const std::string leftIn = m_game->currentScene();
    m_game->runFrames(2); // the stores write at their next frame
    m_game->closeWindow();
    // The old harness is destroyed before the new one is made, so the two never run on the folder
    // at the same time.
    m_game.reset();
    m_game = std::make_unique<GameHarness>(options());
    bootToTitle();
    // bootToTitle's assertions return only from it, so a failed boot is caught here before Play is
    // pressed on a game that is not on its title.
    if (::testing::Test::HasFatalFailure()) return;
    pressPlay();
    EXPECT_EQ(m_game->currentScene(), leftIn) << "Play resumes the saved game where it was left";
    // The lists are compared in order, since playStep builds expectedItems in the order items are
    // gained.
    EXPECT_EQ(m_game->inventoryItems(), expectedItems);
}

// Opens a journal page from a hotspot, checks its number, records it in pagesRead, and closes it
// with the back button. A journalPage() of 0 is what the last check takes as no page open.
void Walker::readJournal(const std::string& hotspot, int page) {
    m_game->click(hotspot);
    m_game->runFrames(2);
    EXPECT_EQ(m_game->journalPage(), page) << hotspot;
    pagesRead.insert(m_game->journalPage());
    m_game->click(kBack);
    m_game->runFrames(2);
    EXPECT_EQ(m_game->journalPage(), 0) << "the back button closes the page";
}

namespace {

// A drag as a player makes it with a mouse: on whole pixels of the window, resting a frame where
// it lands and two where it stops, so a widget that follows the pointer frame by frame sees both
// ends (and so does a replay of the input recorder, which moves the pointer without a move event
// and keeps presses to whole pixels).
void dragRested(GameHarness& game, const std::string& path, std::vector<std::pair<double, double>> points) {
    // A missing clip or an empty list makes no drag and raises no failure; only the step's later
    // checks can notice it.
    const auto clip = game.clip(path);
    if (!clip || points.empty()) return;
    // Each point is sent to the window, rounded to whole pixels and brought back into the clip's
    // space, so the points given to drag() land on whole window pixels.
    for (auto& [x, y] : points) {
        const auto onStage = clip->localToGlobal({x, y});
        const auto local = clip->globalToLocal({std::round(onStage.x), std::round(onStage.y)});
        x = local.x;
        y = local.y;
    }
    // The first point is doubled and the last is tripled, so {a, b, c} becomes {a, a, b, c, c, c};
    // the extra entries are the frames of rest.
    points.insert(points.begin(), points.front());
    points.push_back(points.back());
    points.push_back(points.back());
    game.drag(path, points);
}

// Small actions a step is made of.
using Act = std::function<void(Walker&)>;

// Each Act builder copies its arguments into its closure, so the act can run after the builder has
// returned. use() keeps only the item's pointer.
Act click(std::string path) {
    return [path](Walker& w) { w.game().click(path); };
}
Act use(const char* item, std::string path) {
    return [item, path](Walker& w) { w.game().useItem(item, path); };
}
Act wait(double ms) {
    return [ms](Walker& w) { w.game().runFor(ms); };
}
// Waits, then for the scene change under way (a close-up that sends the player back).
Act waitAndArrive(double ms) {
    // The settle after the wait lets the step's checks see the scene the player is sent to, not
    // one still changing.
    return [ms](Walker& w) {
        w.game().runFor(ms);
        w.game().settleSceneChange();
    };
}
Act journal(std::string path, int page) {
    return [path, page](Walker& w) { w.readJournal(path, page); };
}
// Runs the acts in order and stops after the first one that leaves a fatal failure, so the rest
// never run on a broken state.
Act all(std::vector<Act> acts) {
    return [acts](Walker& w) {
        for (const Act& a : acts) {
            a(w);
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
}
// Makes n copies of the same act; with n of 0 the act does nothing. times(3, use(knife, ...)) uses
// the knife three times on one hotspot.
Act times(int n, const Act& act) { return all(std::vector<Act>(static_cast<std::size_t>(n), act)); }
// The item used on each hotspot in turn.
Act useOnEach(const char* item, const std::vector<std::string>& paths) {
    std::vector<Act> acts;
    for (const std::string& path : paths) acts.push_back(use(item, path));
    return all(std::move(acts));
}
// The points are given in the clip's own space and are rounded when the act runs, when the clip's
// place on screen is known.
Act dragAlong(std::string path, std::vector<std::pair<double, double>> points) {
    return [path, points](Walker& w) { dragRested(w.game(), path, points); };
}

// The book puzzle: pulls the book in the wrong slot, then the one that belongs there, until the
// row reads 1 to 10 (the books are found by their places on the shelf).
void sortBooks(Walker& w) {
    // Each read of the row sorts the books by their x on screen and lists their numbers from left
    // to right.
    auto& game = w.game();
    const auto row = [&game] {
        std::vector<std::pair<double, int>> books;
        // A book that is not found is left out, so the row comes back short and the size assertion
        // below fails.
        for (int n = 1; n <= 10; ++n)
            if (const auto clip = game.find("scene/puzzle/book" + std::to_string(n))) books.emplace_back(clip->x(), n);
        std::sort(books.begin(), books.end());
        std::vector<int> order;
        for (const auto& [x, n] : books) order.push_back(n);
        return order;
    };
    // Only the first nine slots are checked, because once those hold their books, book 10 is in
    // the last slot.
    for (int slot = 0; slot < 9; ++slot) {
        const std::vector<int> now = row();
        ASSERT_EQ(now.size(), 10u);
        // A slot that already holds its book is skipped. Otherwise, if slot 2 holds book 7, book 7
        // is clicked and then book 3.
        if (now[static_cast<std::size_t>(slot)] == slot + 1) continue;
        game.click("scene/puzzle/book" + std::to_string(now[static_cast<std::size_t>(slot)]));
        // Twenty frames pass between the two clicks, then 1500 ms, so the books finish moving
        // before the row is read again.
        game.runFrames(20);
        game.click("scene/puzzle/book" + std::to_string(slot + 1));
        game.runFor(1500);
    }
}

// Dials of the safe's or the puzzle box's kind, `<prefix>1` on, each turned by its number of
// steps: that many clicks when it is positive, that many drags upwards when negative.
void turnDials(GameHarness& game, const std::string& prefix, const std::vector<int>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Dial paths count from 1, so the first number turns the dial named prefix followed by 1.
        const std::string path = prefix + std::to_string(i + 1);
        // A zero leaves its dial alone. For {3, 4, -1}, dial 1 gets three clicks, dial 2 gets
        // four, and dial 3 gets one upward drag.
        for (int t = 0; t < std::abs(steps[i]); ++t) {
            if (steps[i] > 0)
                game.click(path);
            else
                dragRested(game, path, {{42, 110}, {42, 100}, {42, 80}});
            // Ten frames after each turn let the dial stop moving before the next turn.
            game.runFrames(10);
        }
    }
}

// The safe's six dials from the new game's G 3 C 8 A 4 to A 7 B 2 D 9: clicks turn a dial on,
// a drag upwards turns the third back by one.
void openSafe(Walker& w) { turnDials(w.game(), "scene/FS_safePainting/puzzle/dial", {3, 4, -1, 3, 3, 5}); }

// The fuse box's main switch: the lever pushed from its rest down past its stop and let go.
void pushMainSwitch(Walker& w) { dragRested(w.game(), "scene/onswitch/lever", line(0, 70, 10)); }

// Hotspot paths by number; the back-door step pulls the nails in the order 3, 4, 1, 2, 5, 6.
std::string nail(int n) { return "scene/nail" + std::to_string(n) + "/nail_link"; }
std::string shard(int n) { return "scene/FS_brokenGlass/shard" + std::to_string(n) + "/shard_link"; }

// The kitchen door's handle: the kitchen key is used on it, and then it is clicked.
const char* const kHandle = "scene/FS_kitchenDoorKey/doorHandle_link";

// Mouse actions on whole pixels of the window, at a point of a clip in its own coordinates.
std::pair<double, double> onWindow(GameHarness& game, const std::string& path, double x, double y) {
    // A missing clip gives (0, 0) instead of a failure, so the action still goes ahead at that
    // point.
    const auto clip = game.clip(path);
    if (!clip) return {0, 0};
    const auto p = clip->localToGlobal({x, y});
    return {std::round(p.x), std::round(p.y)};
}

// The cover under the bed, pushed aside leftwards along its length so the bellows show.
void pushBedCover(Walker& w) {
    auto& game = w.game();
    const std::string cover = "scene/FS_bedCover";
    // Runs from x 100 to x −600 of the cover's own space at one height, so the push is level.
    const auto from = onWindow(game, cover, 100, 260);
    const auto to = onWindow(game, cover, -600, 260);
    // The cover is pressed and held for a frame before the movement starts.
    game.pressAt(from.first, from.second);
    game.runFrames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten moves, each a tenth of the way and a frame apart and rounded to a whole pixel; y
        // stays at the height of the press.
        game.moveTo(std::round(from.first + (to.first - from.first) * i / 10), from.second);
        game.runFrames(1);
    }
    // The release is at the far end, after the last move has reached it.
    game.releaseAt(to.first, to.second);
    game.runFrames(2);
}

// The clock's face turned five times and its big hand seven, to seven o'clock, then checked.
void setClockToSeven(Walker& w) {
    auto& game = w.game();
    const std::string panel = "scene/FS_clock/clockPuzzle/";
    // The clock hotspot is clicked before any of its panel's buttons.
    game.click("scene/FS_clock/clock_link");
    // Each button press gets 250 ms before the next.
    const auto press = [&](const char* button, int times) {
        for (int i = 0; i < times; ++i) {
            game.click(panel + button);
            game.runFor(250);
        }
    };
    press("btn2", 5);
    press("btn1", 7);
    // btn3 checks the time, and the 1200 ms that follow let the result play before the key is
    // clicked.
    game.click(panel + "btn3");
    game.runFor(1200);
}

// The child's door handle (it points left from its pivot) pushed down.
void pushChildDoorHandle(Walker& w) { dragRested(w.game(), "scene/handle", arc(200, 180, 140)); }

// A press on the telephone close-up's art away from everything on it lifts the handset.
void liftHandset(Walker& w) {
    // The press is at (60, 60) of the scene's own space, rounded to a window pixel.
    const auto at = onWindow(w.game(), "scene", 60, 60);
    w.game().clickAt(at.first, at.second);
    w.game().runFrames(2);
}

// The number the mirror shows, dialled on the rotary dial: a finger in each digit's hole, the dial
// turned round to the stop, then let go to turn back.
void dialMirrorNumber(Walker& w) {
    // Each digit is one drag along bedroom::turnPath, followed by 1600 ms for the dial to turn
    // back before the next hole.
    for (const int digit : {5, 5, 5, 7, 9, 1}) {
        dragRested(w.game(), "scene/dial", bedroom::turnPath(digit));
        w.game().runFor(1600);
    }
}

// A block of the block toy pressed at (x, y) of it, moved `steps` frames by (dx, dy) each, then
// held still until it is let go without a throw.
void dragBlock(GameHarness& game, const std::string& name, double x, double y, double dx, double dy, int steps) {
    const std::string path = "scene/blocks/" + name;
    const auto clip = game.clip(path);
    // A missing block ends this drag with a fatal failure.
    ASSERT_NE(clip, nullptr);
    std::vector<std::pair<double, double>> points;
    // Builds steps + 1 window points starting at the press point. With a dy of 10 and 19 steps,
    // the last point is 190 units below the first.
    for (int i = 0; i <= steps; ++i) points.push_back(onWindow(game, path, x + dx * i, y + dy * i));
    game.pressAt(points[0].first, points[0].second);
    // The moves follow one another with no frames run between them.
    for (int i = 1; i <= steps; ++i)
        game.moveTo(points[static_cast<std::size_t>(i)].first, points[static_cast<std::size_t>(i)].second);
    // The last point is repeated eight times with no change between the repeats, then the release
    // comes at that same point.
    for (int i = 0; i < 8; ++i) game.moveTo(points.back().first, points.back().second);
    game.releaseAt(points.back().first, points.back().second);
    game.runFrames(2);
}

// The block toy's cubes rolled to F, L, A, M and E (down for more faces, up for fewer) and slid
// into the word.
void spellFlame(Walker& w) {
    auto& game = w.game();
    // A positive count of faces rolls down and a negative one rolls up, at ten units a step for
    // 10·|faces| − 1 steps. A roll of 2 is 19 steps, 190 units down; a roll of −1 is 9 steps, 90
    // units up.
    const auto roll = [&game](const char* cube, int faces) {
        dragBlock(game, cube, 50, 50, 0, faces > 0 ? 10 : -10, 10 * std::abs(faces) - 1);
    };
    const auto slide = [&game](const char* name, double dx) {
        // Drags from (19, 22) of the block at 10 units a step for |dx|/10 steps: −180 is 18 steps
        // to the left and −220 is 22.
        dragBlock(game, name, 19, 22, dx > 0 ? 10 : -10, 0, static_cast<int>(std::abs(dx) / 10));
    };
    roll("aixt", -1);
    roll("enwu", 2);
    roll("lgyp", 1);
    slide("lgyp", -180);
    slide("mzsd", -220);
    // 1100 ms after the last slide let the puzzle's result play before the matches are clicked.
    game.runFor(1100);
}

// The attic chest's three rings, each dragged round its circle to home.
void turnChestRings(Walker& w) {
    // Each ring drag is followed by two frames.
    const auto around = [&w](double radius, double from, double to) {
        dragRested(w.game(), "scene/FS_atticChest/rings", arc(radius, from, to, 10));
        w.game().runFrames(2);
    };
    around(250, 30, -60); // outer
    around(110, 0, 92);   // inner
    around(180, 0, 60);   // middle, and on through the seam
    around(180, 200, 320);
}

// The puzzle box's seven strips from the new game's BEKUIKK to FORTUNA: a click steps a strip
// back, a drag upwards on.
void turnStripsToFortuna(Walker& w) {
    turnDials(w.game(), "scene/FS_puzzleBox/puzzlebox/dial", {5, 3, -3, -3, 1, -2, 4});
}

// The church key in the door's lock: the white change to the ending video, which plays to its
// end, the credits run, and the title comes back with the game's progress cleared and the
// player's options kept.
void watchTheEnding(Walker& w) {
    auto& game = w.game();
    // The sound volume and the full-screen flag are read before the ending, so they can be
    // compared with their values after the clear.
    const double sfxVolume = game.progressNumber("sfxVol", -1, true);
    const bool fullScreen = game.progressFlag("FULLSCREEN", true);
    game.useItem(item::churchKey, "scene/FS_churchLock/key_link");
    // Runs up to 120 frames for the scene change to begin. The settle and the assertion then catch
    // a key that started nothing.
    for (int i = 0; i < 120 && !game.sceneChanging(); ++i) game.runFrames(1);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "COutroVideo_scene");
    game.runFor(500);
    // The video and credits are played by church's helper with the walker's video; a fatal failure
    // there stops this method before the checks.
    church::watchTheEnding(game, w.video());
    if (::testing::Test::HasFatalFailure()) return;
    // A finished game starts again from nothing.
    w.expectedItems.clear();
    // Hint 1 back to not retired and no saved current scene are the signs that progress was
    // cleared.
    EXPECT_FALSE(game.hintRetired(1));
    EXPECT_EQ(game.progressString("currScene"), std::nullopt);
    EXPECT_DOUBLE_EQ(game.progressNumber("sfxVol", -1, true), sfxVolume);
    EXPECT_EQ(game.progressFlag("FULLSCREEN", true), fullScreen);
}

// The jack-in-the-box's crank held for a while, then let go where it was pressed.
Act turnJackCrank(double ms) {
    // Presses at (70, 70) of the crank, holds for ms, releases at the same window point, then
    // waits a second. The jack step runs this three times at 1500 ms.
    return [ms](Walker& w) {
        auto& game = w.game();
        const auto at = onWindow(game, "scene/FS_jackInBox/crank_anim", 70, 70);
        game.pressAt(at.first, at.second);
        game.runFor(ms);
        game.releaseAt(at.first, at.second);
        game.runFor(1000);
    };
}

} // namespace

// The whole game, from the cellar to the title after the credits.
const std::vector<WalkStep>& walkSteps() {
    namespace i = item;
    // The fields of each step, in order, are: name, the scene to stand in, the action, the hint
    // expected after it, items gained, items spent, object frames expected, and on some steps a
    // trailing true. A step that leaves out later fields gets their defaults. The lectern step
    // expects hint 0, and the last step expects kGameOver, which playStep checks as the title
    // being back instead of a hint.
    static const std::vector<WalkStep> steps{
        // The cellar.
        {"newspaper from the barrel",
         h::Barrel,
         click("scene/newspaper"),
         2,
         {i::newspaper},
         {},
         {{hk::cellarBarrel, 2}}},
        {"screwdriver from the fuse box",
         h::Fusebox,
         click("scene/screwdriver"),
         3,
         {i::screwdriver},
         {},
         {{hk::sceneFusebox, 2}}},
        {"fuse box lid unscrewed",
         h::Fusebox,
         all({useOnEach(i::screwdriver, {"scene/screw1/screw_link", "scene/screw2/screw_link",
                                         "scene/screw3/screw_link", "scene/screw4/screw_link"}),
              wait(1500)}),
         4,
         {},
         {},
         {{hk::fusebox, 3}, {hk::sceneFusebox, 3}}},
        {"newspaper under the door",
         h::CellarUnderDoor,
         all({use(i::newspaper, "scene/FS_newspaper/link1"), wait(1000)}),
         5,
         {},
         {i::newspaper},
         {{hk::newspaper, 3}}},
        {"cover swung aside, the key pushed out onto the paper",
         h::CellarDoorLock,
         all({dragAlong("scene/FS_cellarKeyhole/cover", arc(45, 90, 230)), wait(250),
              use(i::screwdriver, "scene/FS_cellarKeyhole/screwdriver_link"), wait(1000)}),
         6,
         {},
         {},
         {{hk::cellarKeyhole, 3}, {hk::newspaper, 4}}},
        {"paper pulled back with the key",
         h::CellarUnderDoor,
         all({click("scene/FS_newspaper/link2"), wait(1000), click("scene/FS_newspaper/key")}),
         7,
         {i::cellarKey}},
        {"door unlocked and opened",
         h::CellarDoorLock,
         all({use(i::cellarKey, "scene/FS_cellarKeyhole/key_link"), wait(1000),
              dragAlong("scene/handle", arc(200, 0, 50)), waitAndArrive(1700)}),
         8,
         {},
         {i::cellarKey},
         {{hk::cellarKeyhole, 5}, {hk::cellarDoor, 2}}},
        {"up into the prelobby", h::Prelobby, wait(700), 8, {}, {}, {}, true},
        // The house's front rooms.
        {"landing drawer: the book and journal page 2",
         h::Drawer,
         all({click("scene/FS_bookDrawer/drawer_link"), click("scene/FS_bookDrawer/book"),
              journal("scene/FS_bookDrawer/journal_link", 2)}),
         9,
         {i::book}},
        {"bookcase: the books fall, then journal page 1",
         h::Bookcase,
         all({click("scene/FS_bookcaseJournal/journal_link"), wait(500),
              journal("scene/FS_bookcaseJournal/journal_link", 1)}),
         9,
         {},
         {},
         {{hk::bookcaseJournal, 2}, {hk::fallingBooks, 2}}},
        {"book into the gap",
         h::BookPuzzle,
         all({use(i::book, "scene/puzzle/book8"), wait(1000)}),
         10,
         {},
         {i::book},
         {{hk::bookcaseLink, 2}}},
        {"books sorted, the drawer handle",
         h::BookPuzzle,
         all({sortBooks, wait(300), click("scene/FS_bookcaseDrawer/drawerHandle")}),
         11,
         {i::drawerHandle},
         {},
         {{hk::bookcaseDrawer, 2}, {hk::bookcaseLink, 3}}},
        {"superglue under the sofa cushion, journal page 3",
         h::Sofa,
         all({click("scene/FS_sofaCushion/cushion_link"), click("scene/FS_sofaCushion/superglue"),
              journal("scene/FS_sofaCushion/journal_link", 3)}),
         12,
         {i::superglue}},
        {"glue on the kitchen drawer",
         h::KitchenDrawer,
         use(i::superglue, "scene/FS_kitchenDrawer/drawer_link"),
         13,
         {},
         {i::superglue},
         {{"FS_kitchenDrawer", 2}}},
        {"handle on the glue",
         h::KitchenDrawer,
         use(i::drawerHandle, "scene/FS_kitchenDrawer/glue_link"),
         14,
         {},
         {i::drawerHandle},
         {{"FS_kitchenDrawer", 3}}},
        {"drawer opened, the hammer",
         h::KitchenDrawer,
         all({click("scene/FS_kitchenDrawer/drawerKnob_link"), click("scene/FS_kitchenDrawer/hammer")}),
         15,
         {i::hammer},
         {},
         {{"FS_kitchenDrawer", 5}}},
        {"knife from the sink", h::KitchenSink, click("scene/knife"), 16, {i::knife}},
        {"lobby painting cut three times",
         h::Safe,
         all({times(3, use(i::knife, "scene/FS_safePainting/knife_link")), wait(100)}),
         17,
         {},
         {i::knife},
         {{hk::safePainting, 4}, {hk::safeLink, 2}}},
        {"safe opened: journal page 4 and the ruby",
         h::Safe,
         all({openSafe, journal("scene/FS_safePainting/safeDoc_link", 4), click("scene/FS_safePainting/ruby")}),
         19,
         {i::ruby},
         {},
         {{hk::safePainting, 5}, {hk::safeLink, 3}},
         true},
        {"vase smashed with the hammer",
         h::PrelobbyVase,
         all({use(i::hammer, "scene/inVase_link"), waitAndArrive(700)}),
         20,
         {},
         {},
         {{hk::prelobbyVase, 2}}},
        {"specimen key from the pieces", h::Prelobby, click("scene/FS_prelobbyVase/specimenKey"), 21, {i::specimenKey}},
        {"specimen room door unlocked and opened",
         h::HallwayDoor,
         all({use(i::specimenKey, "scene/FS_specimenDoor/keyhole_link"), wait(700),
              dragAlong("scene/FS_specimenDoor/handle", arc(200, 180, 120)), waitAndArrive(1100)}),
         22,
         {},
         {i::specimenKey},
         {{hk::hallwayDoor, 2}, {"FS_specimenDoor", 2}}},
        {"specimen room: journal page 5", h::Specimen, all({wait(700), journal("scene/journal_link", 5)}), 22},
        {"hose pipe from the shelf", h::Hosepipe, click("scene/pipe"), 23, {i::hosepipe}},
        {"ruby in the tiger's eye, the kitchen key from its mouth",
         h::Tiger,
         all({use(i::ruby, "scene/FS_tigerEye/tigerEye_link"), wait(1000), click("scene/FS_tigerMouth/key"),
              wait(1000)}),
         24,
         {i::kitchenKey},
         {i::ruby}},
        // Out through the back door.
        {"back door: six nails pulled, the planks fall",
         h::KitchenDoor,
         all({useOnEach(i::hammer, {nail(3), nail(4), nail(1), nail(2), nail(5), nail(6)}), wait(2000)}),
         25,
         {},
         {i::hammer},
         {{"plankTop", 3}, {"plankMid", 3}, {"plankBot", 3}}},
        {"back door unlocked and opened",
         h::KitchenDoor,
         all({use(i::kitchenKey, kHandle), wait(800), click(kHandle), waitAndArrive(1300)}),
         26,
         {},
         {i::kitchenKey},
         {{hk::kitchenDoor, 2}}},
        {"garden gloves from the moon dial", g::MoonDial, click("scene/gloves"), 27, {i::gardenGloves}},
        {"gloves on the window's shards",
         h::Window,
         all({useOnEach(i::gardenGloves, {shard(3), shard(1), shard(2), shard(4), shard(5)}), wait(1000)}),
         28,
         {},
         {i::gardenGloves},
         {{hk::brokenGlass, 2}, {hk::consWindow, 2}}},
        {"shears from the window", h::Window, click("scene/FS_brokenGlass/shears"), 29, {i::shears}},
        {"garden gate unscrewed",
         g::GardenDoor,
         all({useOnEach(i::screwdriver, {"scene/garden_screw1/screw_link", "scene/garden_screw2/screw_link"}),
              waitAndArrive(2200)}),
         30,
         {},
         {i::screwdriver},
         {{hk::gardenGate, 2}},
         true},
        // The greenhouse and the yard.
        {"greenhouse door cut free",
         g::GreenHouseDoor,
         all({times(3, use(i::shears, "scene/FS_greenDoor/vine_link")), waitAndArrive(1200)}),
         31,
         {},
         {i::shears},
         {{grounds::key::greenhouseDoor, 2}}},
        {"watering can", g::GreenInt, click("scene/can"), 32, {i::wateringCan}},
        {"plant pot lifted: journal page 6 and the spider",
         g::PlantPot,
         all({click("scene/FS_spiderPot/spiderPot_link"), wait(1000), journal("scene/FS_spiderPot/journal_link", 6),
              click("scene/FS_spiderPot/spider")}),
         33,
         {i::spider}},
        {"hose on the yard tap", g::YardTap, use(i::hosepipe, "scene/FS_yardHoseCan/hose_link"), 34, {}, {i::hosepipe}},
        {"can under the hose",
         g::YardTap,
         use(i::wateringCan, "scene/FS_yardHoseCan/can_link"),
         35,
         {},
         {i::wateringCan}},
        {"tap turned, the full can",
         g::YardTap,
         all({click("scene/tap_link"), wait(2000), click("scene/FS_yardHoseCan/canFull")}),
         36,
         {i::wateringCanF}},
        {"drain filled, the plastic key",
         g::GardenDrain,
         all({use(i::wateringCanF, "scene/FS_drain/low_water_link"), wait(1000), click("scene/FS_drain/key")}),
         37,
         {i::plasticKey},
         {i::wateringCanF}},
        // Back in the house for the keys and the crowbar.
        {"spider into the butterfly case, the small key",
         h::Case,
         all({use(i::spider, "scene/FS_caseSpider/spider_link"), wait(1000), click("scene/FS_caseTag/smallKey")}),
         38,
         {i::smallKey},
         {i::spider}},
        {"kitchen cupboard: small key, plunger",
         h::KitchenDrawer,
         all({use(i::smallKey, "scene/FS_cupboard/cupboardDoor_link"), wait(500), click("scene/FS_cupboard/plunger")}),
         40,
         {i::plunger},
         {i::smallKey}},
        {"sink plunged, the crowbar",
         h::KitchenSink,
         all({use(i::plunger, "scene/FS_sinkWater/water_link"), wait(1000), click("scene/FS_sinkWater/crowbar")}),
         41,
         {i::crowbar},
         {i::plunger}},
        // The tool shed.
        {"shed lock's cover pried off",
         g::ShedLock,
         all({use(i::crowbar, "scene/FS_shedLock/crowbar_link"), wait(500)}),
         42,
         {},
         {},
         {{hk::shedLock, 2}}},
        {"sliding blocks: the lock opens",
         g::ShedLock,
         all({[](Walker& w) {
                  // Runs clearTheWay before slideGreenOut, on the same harness.
                  shedlock::clearTheWay(w.game());
                  shedlock::slideGreenOut(w.game());
              },
              waitAndArrive(1300)}),
         43,
         {},
         {},
         {{grounds::key::shedDoor, 2}}},
        {"lock box: plastic key, journal page 7, the fuse",
         g::ShedLockBox,
         all({use(i::plasticKey, "scene/FS_shedLockDoor/box_link"), wait(500),
              journal("scene/FS_shedLockDoor/journal_link", 7), click("scene/FS_shedLockDoor/fuse")}),
         45,
         {i::fuse},
         {i::plasticKey}},
        {"saw dust: the pliers and the wood shavings",
         g::ShedSawDust,
         all({click("scene/spider_link"), wait(1000), click("scene/pliers"), click("scene/dust")}),
         45,
         {i::pliers, i::woodShavings}},
        {"square crank from the bench", g::Vice, click("scene/table_crank"), 48, {i::squareCrank}},
        // Power.
        {"burnt fuse pulled",
         h::Fusebox,
         use(i::pliers, "scene/FS_fusebox/dodgy_fuse_link"),
         49,
         {},
         {i::pliers},
         {{hk::fusebox, 4}}},
        {"new fuse in, the main switch pushed",
         h::Fusebox,
         all({use(i::fuse, "scene/FS_fusebox/fusedrop_link"), pushMainSwitch, wait(500)}),
         51,
         {},
         {i::fuse},
         {{hk::fusebox, 5}, {hk::sceneFusebox, 4}, {hk::landingAccess, 2}},
         true},
        // Upstairs, lit.
        {"bathroom cabinet: the vaseline",
         h::Cabinet,
         all({click("scene/FS_cabinet/cab_link"), click("scene/FS_cabinet/vaseline")}),
         52,
         {i::vaseline}},
        // The main bedroom.
        {"wardrobe: the coat hanger",
         h::Wardrobe,
         click("scene/hanger"),
         53,
         {i::coatHanger},
         {},
         {{"FS_wardrobe", 2}}},
        {"under the bed: the cover pushed aside, the bellows",
         h::Underbed,
         all({pushBedCover, click("scene/bellows")}),
         54,
         {i::bellows}},
        {"the bed: journal page 9", h::MainBedroom, all({click("scene/bed_link"), journal("scene/journal_link", 9)}),
         54},
        // The upper landing's clock and the child's room.
        {"clock set to seven: the padlock key",
         h::Clock,
         all({setClockToSeven, click("scene/FS_clock/key")}),
         55,
         {i::padlockKey},
         {},
         {{"FS_clock", 2}, {hk::sceneClockPuzzle, 2}}},
        {"child's door: padlock key, latch, handle",
         h::ChildBedlock,
         all({use(i::padlockKey, "scene/FS_childBedLock/padlock_link"), wait(1000),
              click("scene/FS_childBedLock/latch_link"), pushChildDoorHandle, waitAndArrive(1300)}),
         56,
         {},
         {i::padlockKey},
         {{"FS_childBedLock", 4}, {hk::childBedDoor, 2}},
         true},
        {"child's room: journal page 8", h::ChildBedroom,
         all({click("scene/shelf_link"), journal("scene/journal_link", 8)}), 56},
        {"square crank in the jack-in-the-box, turned until the jack pops",
         h::JackInBox,
         all({use(i::squareCrank, "scene/FS_jackInBox/crank_link"), wait(300), times(3, turnJackCrank(1500))}),
         57,
         {},
         {i::squareCrank},
         {{"FS_jackInBox", 4}, {hk::sceneJackBox, 3}}},
        {"the jack's tape", h::JackInBox, click("scene/FS_jackInBox/tape"), 58, {i::tape}},
        {"the crank taken back",
         h::JackInBox,
         click("scene/FS_jackInBox/crankItem"),
         59,
         {i::squareCrank},
         {},
         {{"FS_jackInBox", 5}, {hk::sceneJackBox, 5}}},
        // The vice greased and opened, the wrench on the bathroom's hot tap.
        {"vice: the crank fitted, tried dry, and greased",
         g::Vice,
         all({use(i::squareCrank, "scene/FS_wrenchCrank/crank_drop_link"), click("scene/FS_wrenchCrank/crank_link"),
              use(i::vaseline, "scene/FS_wrenchCrank/crank_pickup_link")}),
         60,
         {},
         {i::squareCrank, i::vaseline},
         {{"FS_viceVaseline", 2}}},
        {"vice turned open: the wrench",
         g::Vice,
         all({click("scene/FS_wrenchCrank/crank_pickup_link"), wait(1000), click("scene/FS_wrench/wrench")}),
         61,
         {i::wrench},
         {},
         {{"FS_sceneVice", 3}}},
        {"wrench on the hot tap: the number steams up on the mirror",
         h::Sink,
         all({use(i::wrench, "scene/hot_link"), wait(4500)}),
         62,
         {},
         {i::wrench},
         {{hk::steamedMirror, 3}, {hk::bathroomSink, 2}},
         true},
        // The telephone by the bed.
        {"tape on the telephone's cord",
         h::Phone,
         use(i::tape, "scene/FS_phoneWire/tape_link"),
         63,
         {},
         {i::tape},
         {{"FS_phoneWire", 2}}},
        {"handset lifted, the mirror's number dialled", h::Phone, all({liftHandset, dialMirrorNumber, wait(2000)}), 64},
        {"block toy spells FLAME: the matchstick",
         h::BlockToy,
         all({spellFlame, click("scene/FS_matchDrawer/matches")}),
         65,
         {i::matchstick},
         {},
         {{"FS_matchDrawer", 3}}},
        // The camp fire calms the bees before the treehouse.
        {"camp fire: the wood shavings laid",
         g::CampFire,
         use(i::woodShavings, "scene/FS_firePit/fire_link"),
         66,
         {},
         {i::woodShavings},
         {{grounds::key::firePit, 2}}},
        {"camp fire: the match struck",
         g::CampFire,
         all({use(i::matchstick, "scene/FS_firePit/fire_link"), wait(1500)}),
         67,
         {},
         {i::matchstick},
         {{grounds::key::firePit, 3}}},
        {"camp fire: the bellows fan it, the bees calm",
         g::CampFire,
         all({use(i::bellows, "scene/FS_firePit/fire_link"), waitAndArrive(3300)}),
         68,
         {},
         {i::bellows},
         {{grounds::key::firePit, 5}},
         true},
        {"treehouse: the umbrella and journal page 10",
         g::Treehouse,
         all({click("scene/umbrella"), journal("scene/journal_link", 10)}),
         69,
         {i::umbrella}},
        // The attic and its chest.
        {"umbrella pushes the attic hatch open",
         h::Landing2,
         use(i::umbrella, "scene/FS_atticAccess/attic_link"),
         70,
         {},
         {i::umbrella},
         {{"FS_atticAccess", 2}}},
        {"chest rings turned home: the gate key and journal page 11",
         h::Chest,
         all({turnChestRings, wait(900), click("scene/FS_atticChest/key"),
              journal("scene/FS_atticChest/journal_link", 11)}),
         71,
         {i::gateKey},
         {},
         {{hk::atticChest, 3}, {hk::chestLid, 2}}},
        // Through the yard gate to the car on the moorside.
        {"gate key in the yard gate's padlock, the handle pulled",
         g::YardGate,
         all({use(i::gateKey, "scene/key_link"), wait(300), click("scene/handle_link"), waitAndArrive(900)}),
         72,
         {},
         {i::gateKey},
         {{"FS_yardGate", 2}}},
        {"coat hanger through the car window lifts the lock",
         g::CarWindow,
         all({use(i::coatHanger, "scene/FS_carDoorHanger/window_link"), wait(900)}),
         73,
         {},
         {i::coatHanger},
         {{"FS_carDoorHanger", 3}}},
        {"car door opened by its handle",
         g::CarWindow,
         all({click("scene/handle_link"), wait(400), click("scene/handle_link"), waitAndArrive(800)}),
         73,
         {},
         {},
         {{"FS_sceneCarWindow", 2}}},
        {"car keys behind the right visor",
         g::CarInt,
         all({click("scene/FS_carBlindR/rBlind_link"), click("scene/FS_carBlindR/carKeys")}),
         74,
         {i::carKeys}},
        {"car boot opened: journal page 12 and the turpentine",
         g::CarBoot,
         all({use(i::carKeys, "scene/FS_carBoot/bootkey_link"), wait(500), journal("scene/FS_carBoot/journal_link", 12),
              click("scene/FS_carBoot/turps")}),
         75,
         {i::turpentine},
         {i::carKeys},
         {},
         true},
        // The attic painting cleaned loosens the specimen room's wallpaper.
        {"turpentine on the attic painting, scrubbed clean",
         h::AtticPainting,
         all({use(i::turpentine, "scene/FS_atticPainting/painting_link"), wait(2500)}),
         76,
         {},
         {i::turpentine},
         {{"FS_atticPainting", 3}, {hk::wallpaper, 2}, {hk::scenePainting, 2}}},
        {"wallpaper torn: the telescope lens",
         h::Wallpaper,
         all({click("scene/FS_wallHole/wallhole_link"), click("scene/FS_wallHole/lens")}),
         77,
         {i::telescopeLens},
         {},
         {{hk::wallpaper, 3}}},
        // The lens in the treehouse's telescope.
        {"telescope lens fitted",
         g::ScopeLens,
         use(i::telescopeLens, "scene/FS_scopeLens/lense_link"),
         78,
         {},
         {i::telescopeLens},
         {{grounds::key::scopeLens, 2}, {grounds::key::sceneScopeLense, 2}, {grounds::key::lensLook, 2}}},
        {"the view through the telescope, sharp", g::ScopeLook, wait(500), 79},
        // The box under the hallway floor.
        {"hallway floor: rug, board pried up with the crowbar, box lifted",
         h::PuzzleBox,
         all({click("scene/FS_puzzleBox/floor_link"), wait(50), use(i::crowbar, "scene/FS_puzzleBox/floorBoard_link"),
              wait(50), click("scene/FS_puzzleBox/box_link"), wait(100)}),
         80,
         {},
         {i::crowbar},
         {{"FS_puzzleBox", 4}, {"FS_hallwayFloor", 4}}},
        {"puzzle box strips turned to FORTUNA: the shack key",
         h::PuzzleBox,
         all({turnStripsToFortuna, click("scene/FS_puzzleBox/key")}),
         81,
         {i::shackKey},
         {},
         {{"FS_puzzleBox", 5}}},
        // The forest shack.
        {"shack door: the key turned, the ring pulled twice",
         g::ShackDoor,
         all({use(i::shackKey, "scene/FS_shackDoorKey/key_link"), wait(700), click("scene/handle_link"), wait(400),
              click("scene/handle_link"), waitAndArrive(800)}),
         82,
         {},
         {i::shackKey},
         {{grounds::key::shackDoorKey, 3}, {grounds::key::sceneShackDoor, 2}}},
        {"shack: the sledgehammer and the bucket",
         g::Shack,
         all({click("scene/sledgehammer"), click("scene/bucket")}),
         84,
         {i::sledgehammer, i::bucket}},
        {"shack barrel: the spigot",
         g::ShackBarrel,
         click("scene/spigot"),
         85,
         {i::spigot},
         {},
         {{grounds::key::shackSpigot, 2}},
         true},
        // Through the bathroom floor into the study.
        {"sledgehammer through the bathroom floor",
         h::BathFloor,
         all({use(i::sledgehammer, "scene/floor_link"), waitAndArrive(100)}),
         86,
         {},
         {i::sledgehammer},
         {{hk::bathroomFloor, 2}}},
        {"down the hole into the study, its lamp switched on",
         h::Study,
         all({dragAlong("scene/lamp_switch", {{0, 5}, {0, 20}, {0, 40}, {0, 60}, {0, 70}}), wait(150)}),
         87,
         {},
         {},
         {{hk::studyDoor, 2}, {hk::studyLamp, 2}}},
        {"bureau papers moved: the bureau key",
         h::StudyBureau,
         all({click("scene/FS_bureauPaper/shelf_link"), click("scene/FS_bureauPaper/shelf_link"),
              click("scene/FS_bureauPaper/letter_link"), click("scene/FS_bureauPaper/bureauKey")}),
         88,
         {i::bureauKey},
         {},
         {{"FS_bureauPaper", 4}}},
        {"bureau drawer unlocked and opened: the flashlight, the frame slid",
         h::StudyBureau,
         all({use(i::bureauKey, "scene/FS_bureauDrawer/drawer_link"), wait(1000),
              click("scene/FS_bureauDrawer/drawer_link"), click("scene/FS_bureauDrawer/flashlight"),
              click("scene/FS_bureauDrawer/FS_bureauFrame/frame_link"), wait(1000)}),
         90,
         {i::flashlight},
         {i::bureauKey},
         {{"FS_bureauDrawer", 4}, {"FS_bureauFrame", 3}}},
        {"bureau books: journal page 13", h::StudyBureau,
         all({click("scene/FS_bureauPullBook/book_link"), click("scene/FS_bureauTableBook/book_link"),
              journal("scene/FS_bureauTableBook/journal_link", 13)}),
         90},
        // The barrel, the tunnel and the church.
        {"spigot on the wine barrel, turned: the wine runs out",
         h::Barrel,
         all({use(i::spigot, "scene/FS_cellarBarrelSpigot/barrel_link"),
              click("scene/FS_cellarBarrelSpigot/barrel_link"), waitAndArrive(2100)}),
         91,
         {},
         {i::spigot},
         {{hk::cellarBarrelSpigot, 4}, {hk::cellarBarrel, 3}}},
        {"empty barrel rolled off the hatch",
         h::Cellar,
         all({dragAlong("scene/FS_cellarBarrel/barrel", line(400, 0, 20)), wait(700)}),
         92,
         {},
         {},
         {{hk::cellarBarrel, 4}},
         true},
        {"tunnel lit with the flashlight, through to its exit", h::Tunnel,
         all({use(i::flashlight, "scene/torch_link"), click("scene/FS_tunnelBucket/exit_link"), waitAndArrive(0)}), 93},
        {"church lectern: the book, the church key and journal page 14",
         h::ChurchLectern,
         all({click("scene/FS_churchBook/book_link"), click("scene/FS_churchBook/key"),
              journal("scene/FS_churchBook/journal_link", 14)}),
         0,
         {i::churchKey}},
        {"church door unlocked: the ending, the credits and the title with the game cleared",
         h::ChurchDoorLock,
         watchTheEnding,
         kGameOver,
         {},
         {},
         {{hk::churchLock, 1}, {hk::cellarDoor, 1}}},
    };
    return steps;
}

// Returns the steps up to and including the first one whose scene is the prelobby, or the whole
// list when there is none.
std::vector<WalkStep> stepsToThePrelobby() {
    const auto& all = walkSteps();
    const auto prelobby =
        std::find_if(all.begin(), all.end(), [](const WalkStep& s) { return s.scene == h::Prelobby; });
    return {all.begin(), prelobby == all.end() ? all.end() : prelobby + 1};
}

// Returns the harness's warnings without any line that holds this inventory message; the other
// lines keep their order.
std::vector<std::string> unexpectedWarnings(const GameHarness& game) {
    std::vector<std::string> lines = game.warnings();
    std::erase_if(lines, [](const std::string& l) {
        return l.find("cannot add  to inventory. Does not exist.") != std::string::npos;
    });
    return lines;
}

void playStep(Walker& walker, const WalkStep& step) {
    GameHarness& game = walker.game();
    // goTo asserts, so its fatal failure returns here before the action can run in the wrong
    // scene.
    goTo(game, step.scene);
    if (::testing::Test::HasFatalFailure()) return;
    step.act(walker);
    if (::testing::Test::HasFatalFailure()) return;
    // Gained items are appended in the step's order. std::erase removes every copy of a spent
    // item, and a spent item the walker never had changes nothing.
    for (const char* item : step.gained) walker.expectedItems.emplace_back(item);
    for (const char* item : step.spent) std::erase(walker.expectedItems, std::string(item));
    // The whole list is compared, so the order matters as well as the contents.
    EXPECT_EQ(game.inventoryItems(), walker.expectedItems);
    // Each listed object must show its frame; objects not listed are not checked.
    for (const auto& [key, frame] : step.frames) EXPECT_EQ(game.progressFrame(key), frame) << key;
    // The last step has no hint to check, only that the title is back.
    if (step.nextHint == kGameOver)
        EXPECT_EQ(game.currentScene(), "CTitle_scene");
    else
        EXPECT_EQ(game.nextHint(), step.nextHint);
    // A picture of each step's end, for a person to look at (QUILLANE_SHOTS).
    std::string name = step.name;
    // Every character other than a letter or digit becomes '-', so "up into the prelobby" becomes
    // up-into-the-prelobby.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
    // stepsPlayed is raised before use, so the first picture is named walk-1-….
    game.keepScreenshot("walk-" + std::to_string(++walker.stepsPlayed) + "-" + name);
}

} // namespace walkthrough
