#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flash::display {
class DisplayObject;
}
namespace platform::app {
class Application;
}
namespace platform::audio {
class NullOutput;
}
namespace platform::backend {
class HeadlessBackend;
}

namespace testsupport {

// Plays the real game headless: boots the start-up shell through the platform's frame loop with
// the headless backend on a data folder (the demo data beside the built game, or a test's own),
// steps frames on the stepped clock, clicks clips found by their instance names, drops inventory
// items on hotspots, and reads what the game did (trace lines, layers, libraries, sounds, save
// files). Saves go to a scratch folder; every piece of global state is reset on boot and when
// the harness goes away. One harness at a time (the game's state is global).
class GameHarness {
public:
    struct Options {
        // The game's data; the demo data beside the built game when empty.
        std::filesystem::path dataFolder;
        // Where the saves go; a fresh scratch folder when empty. Give the folder of an earlier
        // harness to start the game again on its saves.
        std::filesystem::path storageFolder;
        // The size full screen takes (the game asks for full screen on a first run).
        int screenWidth = 1920;
        int screenHeight = 1080;
        // Seed of the game's random numbers, so runs repeat.
        std::uint32_t randomSeed = 1;
        // With no data folder given: the demo data with the configuration's console switch on
        // (a copy made once per test program), so the developer console exists.
        bool developerConsole = false;
    };

    // The demo data set written beside the built game.
    static std::filesystem::path demoDataFolder();
    // A scratch folder for one test (emptied first), in this test program's own folder below
    // QUILLANE_TEST_TMP, which goes when the program ends with every test passed.
    static std::filesystem::path scratchFolder(const std::string& name);
    // Copies the demo data set (its data folders, not the program beside them) into `folder`.
    static void copyDemoData(const std::filesystem::path& folder);

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs the start-up shell once the window (headless) is open. False when the application
    // could not start; a start-up that stops the game shows in exitRequested().
    bool boot();

    // Paced loop turns; each moves the clock one frame on. Stops early once the game asked to exit.
    void runFrames(int frames);
    // Called after every frame the harness runs (nothing when empty), for a test that watches the
    // game as it goes.
    void onEachFrame(std::function<void()> observer) { m_frameObserver = std::move(observer); }
    // Turns until at least `ms` milliseconds of game time have passed.
    void runFor(double ms);
    // Moves the clock without running a frame; the next frame sees the time jump.
    void advanceClock(double ms);

    // The display object at a path of instance names: the first name is a layer ("scene",
    // "gui", ...), each next name a child of the object before (found among its direct
    // children first, else the nearest named descendant, so unnamed wrappers can be skipped).
    // Null when there is none.
    std::shared_ptr<flash::display::DisplayObject> find(std::string_view path) const;
    // find(), failing the running test with what exists there instead when it is missing.
    std::shared_ptr<flash::display::DisplayObject> clip(std::string_view path) const;
    // Presses at the centre of the clip (one frame), then releases there (one frame). Fails the
    // test and does nothing when the clip does not exist.
    void click(std::string_view path);
    void press(std::string_view path);
    void release(std::string_view path);
    // Presses and releases at a point of the window.
    void clickAt(double x, double y);
    // The pointer pressed, moved or released at a point of the window (one frame each), for drags.
    void pressAt(double x, double y);
    void moveTo(double x, double y);
    void releaseAt(double x, double y);
    // Uses an inventory item on a hotspot: the item counts as selected in the inventory bar
    // during the click; the inventory's own hooks are put back afterwards.
    void dropItem(const std::string& item, std::string_view hotspotPath);
    // Selects an item held in the inventory bar by a press on its slot, as the player does before
    // using it on several things; an item already selected stays so (a press would put it away).
    // A game resumed straight into a close-up has not passed the title's Play, which shows the
    // bar: the bar is shown first. Fails the test when the item is not held or not selected.
    void selectItem(const std::string& item);
    // Uses an inventory item on a hotspot as the player does, by real input only (so the input
    // recorder carries it): a press on the item's slot in the bar unless it is selected already,
    // then a click on the hotspot.
    void useItem(const std::string& item, std::string_view hotspotPath);
    // Holds the pointer down on the clip's centre for `ms` of game time, then lets go there.
    void hold(std::string_view path, double ms);
    // The hint button: presses it, reads the number of the hint the dialog shows (0 when none
    // opens) and presses again, which closes the dialog.
    int nextHint();
    // Drags a clip: presses at the first point, moves through the others (one frame each) and
    // releases at the last. The points are in the clip's own coordinates at the press, so a
    // turning widget is dragged along a fixed path on the screen.
    void drag(std::string_view path, const std::vector<std::pair<double, double>>& localPoints);

    // Location tests: the scene change asked for last (the name given to GotoScene, whether or
    // not it exists).
    std::string requestedScene() const;
    // A picture of the next frame for a person to look at, kept as <name>.png in the folder the
    // environment variable QUILLANE_SHOTS names, and its path written to the test log; nothing
    // when the variable is not set. A test checks what the picture shows by other means.
    void keepScreenshot(const std::string& name);
    // The colour (0xRRGGBB) the next frame shows at a point of the window, and whether an object
    // is drawn: hiding it changes the next frame at its centre.
    std::uint32_t pixelAt(double windowX, double windowY);
    // Every pixel of the next frame, drawn as the window would be (empty when there is none).
    std::vector<std::uint32_t> framePixels();
    bool drawn(flash::display::DisplayObject& object);
    // Seeds the progress store, as if earlier steps had been played (stored without moving a clip
    // already on stage: the next build of the scene shows it).
    void seedFrame(const std::string& key, int frame);
    void seedFlag(const std::string& key, bool value);
    void seedNumber(const std::string& key, double value);
    // Seeds the inventory bar with an item (as if picked up elsewhere), and asks for one.
    void giveItem(const std::string& item);
    bool hasItem(const std::string& item) const;
    // The hint has been retired (a location's step is done); false for an unknown hint.
    bool hintRetired(int hint) const;

    // The player closes the window: the loop ends at the next turn and the game is ended the way the
    // program ends it (quillane::endGame). Nothing of the game is left afterwards; the harness
    // steps no more frames.
    void closeWindow();

    // The application asked to end, and with what status (a start-up that stopped on bad data).
    bool exitRequested() const;
    int exitStatus() const;

    // Every trace line since the harness was made.
    const std::vector<std::string>& traces() const { return m_traces; }
    // Drops the trace lines and sound ids kept so far, so a long run keeps its memory flat.
    void forgetHistory();
    // True when a trace line contains the text, and how many do.
    bool traced(std::string_view text) const;
    int tracedCount(std::string_view text) const;
    // Trace lines that report a problem (a warning, an error, something missing or unreadable).
    std::vector<std::string> warnings() const;
    // What the start-up wrote on standard error when it stopped.
    std::string errorOutput() const { return m_stderr; }

    // The layer names, bottom to top.
    std::vector<std::string> layerNames() const;
    // The names of the SWF libraries the asset loader holds.
    std::vector<std::string> librariesLoaded() const;
    // Ids of the sounds the sound manager played, in the order they were first seen playing.
    const std::vector<std::string>& soundsPlayed() const { return m_soundsPlayed; }
    // The loudest sample the mixer produced since boot (0 when nothing was heard).
    float loudestSample() const;
    // The storage folder's save files ("<name>.sol") and their contents.
    std::map<std::string, std::string> saveFiles() const;
    // Waits until the background save writer has written (or failed to write) what it was handed;
    // what it reports back reaches the game on the next frame.
    static void waitForSaves();
    const std::filesystem::path& storageFolder() const { return m_options.storageFolder; }
    const std::filesystem::path& dataFolder() const { return m_options.dataFolder; }

    // The scene manager: the class name of the current scene ("" when none), and a change asked
    // for by class name (after the change under way, if any, has finished), run until the manager
    // is free again (at most maxFrames frames each). False,
    // with a test failure, when the change did not finish or left another scene current.
    std::string currentScene() const;
    bool gotoScene(const std::string& className, const std::string& kind = "fade", int maxFrames = 600);
    bool sceneChanging() const;
    // Runs frames while a scene change is under way (at most maxFrames); how many it ran.
    int settleSceneChange(int maxFrames = 900);
    // The progress store's values (the defaults of its getters when absent).
    double progressNumber(const std::string& key, double defaultValue = 0, bool persistent = false) const;
    int progressFrame(const std::string& key) const;
    bool progressFlag(const std::string& key, bool persistent = false) const;
    std::optional<std::string> progressString(const std::string& key) const;
    // The caption bar: its text and its alpha (0 when hidden).
    std::string captionText() const;
    double captionAlpha() const;
    // The inventory bar: the items' names in order, the selected item (none when empty), and a
    // press and release on slot i of the bar (slot i is centred 91 x i px right of slot 0).
    std::vector<std::string> inventoryItems() const;
    std::optional<std::string> selectedItem() const;
    void clickInventorySlot(int slot);
    // The hint dialog: the number of the hint it shows while open, 0 when it is closed.
    int openHint() const;
    // The journal: the number of the page on screen (0 when none is open), and how far its text is
    // scrolled up from its first line, in the page's pixels (0 when none is open).
    int journalPage() const;
    double journalScroll() const;

    platform::backend::HeadlessBackend& backend() { return *m_backend; }
    platform::app::Application& application() { return *m_app; }

private:
    // Drops the previous game (the one reset of the global state) and installs the game's layers.
    void resetGame();
    void afterFrame();
    void pushMouse(bool down, double x, double y);
    // Centre of the clip on the stage, in window pixels.
    std::optional<std::pair<double, double>> centreOf(std::string_view path) const;

    Options m_options;
    std::filesystem::path m_previousDir;
    std::unique_ptr<platform::backend::HeadlessBackend> m_backend;
    std::unique_ptr<platform::app::Application> m_app;
    platform::audio::NullOutput* m_audio = nullptr; // owned by the mixer
    std::vector<std::string> m_traces;
    std::vector<std::string> m_soundsPlayed;
    std::map<std::string, double> m_lastPlayed; // sound id -> last play time seen
    float m_loudest = 0;
    std::string m_stderr;
    bool m_booted = false;
    std::function<void()> m_frameObserver;
};

} // namespace testsupport
