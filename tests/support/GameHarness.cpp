/*
 * Drives the whole game headless for tests. Construction resolves absolute data and storage
 * folders and calls resetGame, which clears global state and installs the trace sink, a seeded
 * random source, a capturing audio output, the storage directory and the game layers. boot, called
 * once, builds the headless backend and the Application and starts the game while standard error
 * goes to a file. Every frame the harness runs goes through runFrames one at a time and is
 * followed by afterFrame, which records sounds and loudness. Input helpers resolve slash paths to
 * display objects and push mouse events, and the readers look at the CG globals.
 */
#include "tests/support/GameHarness.h"

#include "app/layers/GameLayers.h"
#include "engine/CLayerManager.h"
#include "engine/UniformRandom.h"
#include "engine/app/ApplicationMain.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/dialogs/CHintData.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/diary/CDiary.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/diary/CScrollingText.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/gui/CInventoryItem.h"
#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/PngWriter.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace testsupport {
namespace {

using flash::display::DisplayObject;
using flash::display::DisplayObjectContainer;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Empty segments are dropped, so "gui//hint/" gives {"gui", "hint"}. For "a/b": end 1 gives "a";
// start 2 finds no slash, so end is 3 and gives "b"; start 4 ends the loop. An empty path returns
// an empty vector.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The nearest descendant of that name, breadth first.
DisplayObjectPtr findDescendant(const DisplayObjectContainer& root, const std::string& name) {
    // Each container's children are checked in index order before any grandchild is looked at.
    // Null children are skipped, and only children that are containers are queued for the next
    // level.
    std::deque<const DisplayObjectContainer*> queue{&root};
    while (!queue.empty()) {
        const DisplayObjectContainer* c = queue.front();
        queue.pop_front();
        for (int i = 0; i < c->numChildren(); ++i) {
            const DisplayObjectPtr child = c->getChildAt(i);
            if (!child) continue;
            if (child->name() == name) return child;
            if (const auto* sub = dynamic_cast<const DisplayObjectContainer*>(child.get())) queue.push_back(sub);
        }
    }
    return nullptr;
}

// Used only in failure messages: null children and children with empty names show as "(unnamed)".
std::string childNames(const DisplayObject* obj) {
    const auto* c = dynamic_cast<const DisplayObjectContainer*>(obj);
    if (!c || c->numChildren() == 0) return "no children";
    std::string out;
    for (int i = 0; i < c->numChildren(); ++i) {
        const DisplayObjectPtr child = c->getChildAt(i);
        out += (i ? ", " : "") + (child && !child->name().empty() ? child->name() : std::string("(unnamed)"));
    }
    return "children: " + out;
}

bool containsNoCase(const std::string& line, std::string_view word) {
    // The chars are cast to unsigned char before tolower, because passing a negative char is
    // undefined.
    const auto it = std::search(line.begin(), line.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != line.end();
}

// Standard error goes to a file while the game starts, so a test can read the stop message.
class StderrCapture {
public:
    // stderr is flushed before the switch, so output buffered earlier still reaches the real
    // stream. If the file cannot be opened, stderr is left as it was, but the saved copy is still
    // restored later.
    explicit StderrCapture(std::filesystem::path file) : m_file(std::move(file)) {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
    }
    // Restores stderr when finish was never called, for example on an early return.
    ~StderrCapture() { restore(); }
    // Restores first, so everything written has been flushed into the file before it is read back.
    std::string finish() {
        restore();
        std::ifstream in(m_file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    // m_saved is set to -1 afterwards, so a second call does nothing. Both C stdio and std::cerr
    // are flushed, so late output lands in the file and not on the terminal.
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        std::cerr.flush();
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    std::filesystem::path m_file;
    int m_saved = -1;
};

// Gives each harness in the process its own storage folder: storage-1, storage-2, and so on.
std::atomic<int> g_harnessCount{0};

} // namespace

// Fixed when the program is built. Without the macro the path is empty, and copyDemoData would
// then copy from relative paths.
std::filesystem::path GameHarness::demoDataFolder() {
#ifdef QUILLANE_DEMO_DATA_DIR
    return QUILLANE_DEMO_DATA_DIR;
#else
    return {};
#endif
}

namespace {
// This program's scratch folders. Kept when a test failed or the program was stopped, for a look.
struct ScratchRoot {
    std::filesystem::path dir;
    // Runs at static destruction, so it checks the result of every test run so far in this
    // program.
    ~ScratchRoot() {
        std::error_code ec;
        if (::testing::UnitTest::GetInstance()->Passed()) std::filesystem::remove_all(dir, ec);
    }
};
} // namespace

std::filesystem::path GameHarness::scratchFolder(const std::string& name) {
    // The root is built once and named after the process id, so parallel test programs never share
    // it.
    static const ScratchRoot root{[] {
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        const std::filesystem::path base = tmp && *tmp ? tmp : std::filesystem::temp_directory_path();
        return base / ("harness-" + std::to_string(::getpid()));
    }()};
    const std::filesystem::path dir = root.dir / name;
    std::error_code ec;
    // Each call empties the named folder first, so a second call with the same name discards what
    // the first left there. Errors are swallowed into ec.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// std::filesystem::copy is called without an error code, so a missing demo folder or an existing
// target file throws instead of being reported.
void GameHarness::copyDemoData(const std::filesystem::path& folder) {
    const std::filesystem::path demo = demoDataFolder();
    for (const char* part : {"assets", "assets_windows", "external", "manifest"})
        std::filesystem::copy(demo / part, folder / part, std::filesystem::copy_options::recursive);
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

// The demo data with the console switch on, copied once per test program.
static std::filesystem::path demoDataWithConsole() {
    // A function-local static, so the copy and the rewrite of conf.xml happen once per program,
    // and every harness that asks for the console shares this one folder.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path data = GameHarness::scratchFolder("console-data");
        GameHarness::copyDemoData(data);
        std::ofstream(data / "external/conf/conf.xml", std::ios::trunc)
            << "<conf><language>en</language><console>1</console></conf>";
        return data;
    }();
    return folder;
}

GameHarness::GameHarness(Options options) : m_options(std::move(options)) {
    if (m_options.dataFolder.empty())
        m_options.dataFolder = m_options.developerConsole ? demoDataWithConsole() : demoDataFolder();
    if (m_options.storageFolder.empty())
        m_options.storageFolder = scratchFolder("storage-" + std::to_string(++g_harnessCount));
    // Both folders are made absolute, and the working directory is saved, because the destructor
    // puts the working directory back and relative paths would otherwise depend on where it
    // points.
    m_options.dataFolder = std::filesystem::absolute(m_options.dataFolder);
    m_options.storageFolder = std::filesystem::absolute(m_options.storageFolder);
    m_previousDir = std::filesystem::current_path();
    resetGame();
}

GameHarness::~GameHarness() {
    // Only the last 120 lines are printed: with 500 traces, from is 380.
    if (::testing::Test::HasFailure()) {
        // The game's own account of what happened, for the failing test's log.
        const std::size_t from = m_traces.size() > 120 ? m_traces.size() - 120 : 0;
        std::cout << "---- last trace lines of the game ----\n";
        for (std::size_t i = from; i < m_traces.size(); ++i) std::cout << m_traces[i] << "\n";
        if (!m_stderr.empty()) std::cout << "---- standard error ----\n" << m_stderr << "\n";
    }
    // The app goes first because it was built on a reference to the backend. The trace sink is
    // cleared after the global reset, since the sink captures this.
    m_app.reset();
    m_backend.reset();
    quillane::resetGlobalState();
    flash::utils::setTraceSink(nullptr);
    std::error_code ec;
    std::filesystem::current_path(m_previousDir, ec);
}

void GameHarness::resetGame() {
    // The sink is installed before the reset, so trace lines written during the reset are kept
    // too.
    flash::utils::setTraceSink([this](const std::string& line) { m_traces.push_back(line); });
    quillane::resetGlobalState();

    // The generator is shared with the lambda, so it lives as long as the random source does. The
    // same seed gives the same sequence in every run.
    auto random = std::make_shared<std::mt19937>(m_options.randomSeed);
    corecode::UniformRandom::setSource([random] { return std::uniform_real_distribution<double>(0, 1)(*random); });

    // What the mixer plays is kept (a frame at a time), so a test can tell a sound was heard.
    auto& mixer = platform::audio::Mixer::instance();
    auto capture = std::make_unique<platform::audio::NullOutput>(true);
    // A raw pointer to the output that the mixer now owns.
    m_audio = capture.get();
    mixer.attach(std::move(capture));

    // Given with a trailing slash.
    flash::system::ApplicationStorage::setDirectory(m_options.storageFolder.string() + "/");

    // The same layers as the game program installs.
    quillane::installGameLayers();
}

bool GameHarness::boot() {
    // m_booted is set before any work, so a boot that failed also refuses a retry.
    if (m_booted) {
        ADD_FAILURE() << "GameHarness: boot() called twice; make a new harness to start again";
        return false;
    }
    m_booted = true;
    m_backend = std::make_unique<platform::backend::HeadlessBackend>(m_options.screenWidth, m_options.screenHeight);
    m_app = std::make_unique<platform::app::Application>(*m_backend, ApplicationMain::appConfig());

    // For storage folder "storage-3" the file is "storage-3-stderr.txt", next to it.
    StderrCapture err(m_options.storageFolder.parent_path() /
                      (m_options.storageFolder.filename().string() + "-stderr.txt"));
    const std::filesystem::path data = m_options.dataFolder;
    const bool ok = m_app->start([data](platform::app::Application&) { ApplicationMain::startWithDataIn(data); });
    m_stderr = err.finish();
    // Runs once after start-up, so sounds played while starting are recorded as well.
    afterFrame();
    return ok;
}

void GameHarness::runFrames(int frames) {
    if (!m_app) {
        ADD_FAILURE() << "GameHarness: runFrames() before boot()";
        return;
    }
    // One frame per call to the app, so afterFrame sees every frame. Stops early once the game
    // asks to exit.
    for (int i = 0; i < frames && !m_app->exitRequested(); ++i) {
        m_app->runFrames(1);
        afterFrame();
    }
}

void GameHarness::runFor(double ms) {
    auto& runtime = flash::system::Runtime::instance();
    // The end time is fixed once. The loop runs whole frames until the runtime clock reaches it,
    // so it can pass the end by part of a frame.
    const double end = runtime.now() + ms;
    while (m_app && !m_app->exitRequested() && runtime.now() < end) runFrames(1);
}

// Moves only the runtime clock; no frame is run.
void GameHarness::advanceClock(double ms) { flash::system::Runtime::instance().advanceTime(ms); }

void GameHarness::afterFrame() {
    // A sound counts once for each change of its last-played time since the last check.
    // m_lastPlayed starts at 0 for a new id, and times of 0 or less are skipped. A sound played
    // twice within one frame is therefore listed once, and a sound played in two different frames
    // is listed twice.
    for (const auto& [id, sound] : corecode::sound::CSoundManager::m_llSounds) {
        if (!sound || sound->m_nTimeLastPlayed <= 0) continue;
        double& seen = m_lastPlayed[id];
        if (seen == sound->m_nTimeLastPlayed) continue;
        seen = sound->m_nTimeLastPlayed;
        m_soundsPlayed.push_back(id);
    }
    if (m_audio) {
        // The captured samples are taken, so each one is looked at once, and m_loudest keeps the
        // largest absolute value seen since boot.
        for (const float s : m_audio->takeCaptured()) m_loudest = std::max(m_loudest, std::abs(s));
    }
    if (m_frameObserver) m_frameObserver();
}

std::shared_ptr<DisplayObject> GameHarness::find(std::string_view path) const {
    // The first part names a layer. Each later part is a direct child of that name, or else the
    // nearest descendant of that name. For "gui/hint" the layer is "gui" and then its child
    // "hint".
    const std::vector<std::string> parts = splitPath(path);
    if (parts.empty() || !CG::layers) return nullptr;
    DisplayObjectPtr current = CG::layers->getLayer(parts[0]);
    for (std::size_t i = 1; current && i < parts.size(); ++i) {
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(current.get());
        if (!container) return nullptr;
        DisplayObjectPtr next = container->getChildByName(parts[i]);
        current = next ? next : findDescendant(*container, parts[i]);
    }
    return current;
}

std::shared_ptr<DisplayObject> GameHarness::clip(std::string_view path) const {
    if (auto found = find(path)) return found;
    // Say how far the path reached and what is there instead.
    const std::vector<std::string> parts = splitPath(path);
    std::string reached;
    DisplayObjectPtr last;
    // Walks ever longer prefixes to find the deepest one that resolves, so the message can name it
    // and list its children.
    for (const std::string& part : parts) {
        const std::string prefix = reached.empty() ? part : reached + "/" + part;
        DisplayObjectPtr obj = find(prefix);
        if (!obj) break;
        reached = prefix;
        last = obj;
    }
    if (!last)
        ADD_FAILURE() << "GameHarness: no clip at \"" << path << "\": there is no layer \""
                      << (parts.empty() ? "" : parts[0]) << "\" (layers: " << ::testing::PrintToString(layerNames())
                      << ")";
    else
        ADD_FAILURE() << "GameHarness: no clip at \"" << path << "\": \"" << reached << "\" has no such child ("
                      << childNames(last.get()) << ")";
    return nullptr;
}

std::optional<std::pair<double, double>> GameHarness::centreOf(std::string_view path) const {
    const DisplayObjectPtr obj = clip(path);
    if (!obj) return std::nullopt;
    const auto stage = flash::system::Runtime::instance().stage();
    const flash::geom::Rectangle r = obj->getBounds(stage.get());
    // Written as !(w > 0 && h > 0), so NaN sizes are rejected as well as zero or negative ones.
    if (!(r.width > 0 && r.height > 0)) {
        ADD_FAILURE() << "GameHarness: \"" << path << "\" covers no area on the stage, so it cannot be pressed";
        return std::nullopt;
    }
    // Bounds of x 100, y 40, width 60, height 20 give (130, 50).
    return std::make_pair(r.x + r.width / 2, r.y + r.height / 2);
}

void GameHarness::pushMouse(bool down, double x, double y) {
    using Kind = platform::app::InputEvent::Kind;
    // The move comes first, so the press or release lands where the pointer is. Each call runs
    // exactly one frame.
    m_backend->pushInput(platform::app::InputEvent::mouse(Kind::MouseMove, x, y));
    m_backend->pushInput(platform::app::InputEvent::mouse(down ? Kind::MouseDown : Kind::MouseUp, x, y));
    runFrames(1);
}

void GameHarness::press(std::string_view path) {
    if (const auto c = centreOf(path)) pushMouse(true, c->first, c->second);
}

void GameHarness::release(std::string_view path) {
    if (const auto c = centreOf(path)) pushMouse(false, c->first, c->second);
}

// Press and release are pushed in separate frames, so a click takes two frames.
void GameHarness::click(std::string_view path) {
    const auto c = centreOf(path);
    if (!c) return;
    pushMouse(true, c->first, c->second);
    pushMouse(false, c->first, c->second);
}

void GameHarness::clickAt(double x, double y) {
    pushMouse(true, x, y);
    pushMouse(false, x, y);
}

void GameHarness::pressAt(double x, double y) { pushMouse(true, x, y); }

void GameHarness::releaseAt(double x, double y) { pushMouse(false, x, y); }

void GameHarness::moveTo(double x, double y) {
    m_backend->pushInput(platform::app::InputEvent::mouse(platform::app::InputEvent::Kind::MouseMove, x, y));
    runFrames(1);
}

// A click without a selection hook that returns the item.
void GameHarness::dropItem(const std::string& item, std::string_view hotspotPath) {
    // The item counts as selected through the mouse's inventory seam for this click only; the
    // inventory's own hooks (its retain flag still cleared at each press) come back afterwards.
    struct ScopedSelection {
        // A default member initialiser, so the current hooks are saved before the constructor body
        // replaces them. The destructor puts them back when this method returns.
        CMouse::InventoryHooks saved = CMouse::inventoryHooks();
        explicit ScopedSelection(const std::string& name) {
            CMouse::setInventoryHooks([name] { return corecode::SelectedItem(name); }, saved.clearRetainItem);
        }
        ~ScopedSelection() { CMouse::setInventoryHooks(saved.selectedItem, saved.clearRetainItem); }
        ScopedSelection(const ScopedSelection&) = delete;
        ScopedSelection& operator=(const ScopedSelection&) = delete;
    } selection(item);
    click(hotspotPath);
}

// Does nothing if the item is already selected. Otherwise the gui clip is made visible so its bar
// can be pressed, and the item's index in the bar is used as its slot number.
void GameHarness::selectItem(const std::string& item) {
    if (selectedItem() == item) return;
    if (CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(true);
    const auto items = inventoryItems();
    const auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) {
        ADD_FAILURE() << "GameHarness: " << item << " is not in the inventory bar";
        return;
    }
    clickInventorySlot(static_cast<int>(it - items.begin()));
    if (selectedItem() != item) ADD_FAILURE() << "GameHarness: a press on its slot did not select " << item;
}

void GameHarness::useItem(const std::string& item, std::string_view hotspotPath) {
    selectItem(item);
    // Clicks the hotspot only when the selection worked; a failure has already been reported.
    if (selectedItem() == item) click(hotspotPath);
}

// Press, then runFor the given time, then release, all at the clip's centre.
void GameHarness::hold(std::string_view path, double ms) {
    const auto c = centreOf(path);
    if (!c) return;
    pushMouse(true, c->first, c->second);
    runFor(ms);
    pushMouse(false, c->first, c->second);
}

int GameHarness::nextHint() {
    click("gui/hint");
    // Returns 0 when the press showed no hint. In that case no second press is made, and the check
    // below still runs.
    const int shown = openHint();
    if (shown != 0) click("gui/hint");
    if (openHint() != 0)
        ADD_FAILURE() << "GameHarness: a second press on the hint button left hint " << shown << " open";
    return shown;
}

void GameHarness::drag(std::string_view path, const std::vector<std::pair<double, double>>& localPoints) {
    const DisplayObjectPtr obj = clip(path);
    if (!obj || localPoints.empty()) return;
    std::vector<flash::geom::Point> onStage;
    // Every point is turned into stage coordinates before the first frame, so the whole path
    // follows where the object stood when the drag began. With one point, the press and the
    // release happen at the same place.
    for (const auto& [x, y] : localPoints) onStage.push_back(obj->localToGlobal({x, y}));
    pushMouse(true, onStage.front().x, onStage.front().y);
    for (std::size_t i = 1; i < onStage.size(); ++i) moveTo(onStage[i].x, onStage[i].y);
    pushMouse(false, onStage.back().x, onStage.back().y);
}

// The scene asked for, which can differ from currentScene while a change is under way.
std::string GameHarness::requestedScene() const { return CG::scenes ? CG::scenes->m_SceneInfo.szScene : ""; }

void GameHarness::keepScreenshot(const std::string& name) {
    const char* folder = std::getenv("QUILLANE_SHOTS");
    // Does nothing unless QUILLANE_SHOTS names a folder.
    if (!folder || !*folder) return;
    const flash::display::BitmapData* frame = m_app ? m_app->renderFrame() : nullptr;
    if (!frame) {
        ADD_FAILURE() << "GameHarness: no frame to keep as " << name;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string png = (std::filesystem::path(folder) / (name + ".png")).string();
    if (!platform::backend::PngWriter::write(*frame, png)) {
        ADD_FAILURE() << "GameHarness: could not write " << png;
        return;
    }
    std::cout << "screenshot: " << png << "\n";
}

std::uint32_t GameHarness::pixelAt(double windowX, double windowY) {
    const flash::display::BitmapData* frame = m_app ? m_app->renderFrame() : nullptr;
    if (!frame) {
        ADD_FAILURE() << "GameHarness: no frame to read";
        return 0;
    }
    // The frame may be drawn at a smaller scale than the window.
    const double r = static_cast<double>(frame->height()) / m_backend->windowHeight();
    return frame->getPixel(static_cast<int>(windowX * r), static_cast<int>(windowY * r)) & 0xFFFFFFu;
}

std::vector<std::uint32_t> GameHarness::framePixels() {
    const flash::display::BitmapData* frame = m_app ? m_app->renderFrame() : nullptr;
    if (!frame) return {};
    // Copies width × height values, starting at the frame's data.
    return {frame->data(), frame->data() + std::size_t(frame->width()) * std::size_t(frame->height())};
}

bool GameHarness::drawn(flash::display::DisplayObject& object) {
    // The centre of the object's own bounds, turned into stage coordinates.
    const flash::geom::Rectangle r = object.getBounds(&object);
    const flash::geom::Point centre = object.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    const bool wasVisible = object.visible();
    const std::uint32_t shown = pixelAt(centre.x, centre.y);
    object.set_visible(false);
    const std::uint32_t hidden = pixelAt(centre.x, centre.y);
    object.set_visible(wasVisible);
    // The pixel is read with the object shown and again with it hidden, and its visibility is put
    // back. This gives false when something covers it or when it matches what lies behind it.
    return shown != hidden;
}

// Writes progress directly, before or between frames, without going through the game's scenes.
void GameHarness::seedFrame(const std::string& key, int frame) { CProgress::SETFRAME(key, frame, false); }
void GameHarness::seedFlag(const std::string& key, bool value) { CProgress::SETBOOL(key, value); }
void GameHarness::seedNumber(const std::string& key, double value) { CProgress::SETVAL(key, value); }

void GameHarness::giveItem(const std::string& item) {
    if (!CG::gui || !CG::gui->m_pInventory) {
        ADD_FAILURE() << "GameHarness: there is no inventory bar to give " << item << " to";
        return;
    }
    // Fails the test instead of adding when there is no gui or no inventory.
    CG::gui->m_pInventory->addItem(item);
}

bool GameHarness::hasItem(const std::string& item) const {
    return CG::gui && CG::gui->m_pInventory && CG::gui->m_pInventory->hasItem(item);
}

bool GameHarness::hintRetired(int hint) const {
    const auto data = CG::hintManager ? CG::hintManager->getHint(hint) : nullptr;
    // True only for a hint that exists and is marked unavailable; an unknown number gives false.
    return data && !data->m_bAvailable;
}

void GameHarness::closeWindow() {
    if (!m_app) {
        ADD_FAILURE() << "GameHarness: closeWindow() before boot()";
        return;
    }
    // The close is requested through the backend, and one frame lets the loop see it before the
    // game is ended.
    m_backend->requestClose();
    runFrames(1);
    if (!m_app->exitRequested()) ADD_FAILURE() << "GameHarness: the loop did not end when the window closed";
    quillane::endGame(*m_app);
}

bool GameHarness::exitRequested() const { return m_app && m_app->exitRequested(); }
int GameHarness::exitStatus() const { return m_app ? m_app->exitStatus() : 0; }

void GameHarness::forgetHistory() {
    m_traces.clear();
    // shrink_to_fit releases the memory as well. m_lastPlayed is kept, so sounds heard earlier are
    // not counted again.
    m_traces.shrink_to_fit();
    m_soundsPlayed.clear();
    m_soundsPlayed.shrink_to_fit();
}

bool GameHarness::traced(std::string_view text) const { return tracedCount(text) > 0; }

// Counts lines that contain the text, not occurrences: a line with it twice counts once.
int GameHarness::tracedCount(std::string_view text) const {
    return static_cast<int>(std::count_if(m_traces.begin(), m_traces.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::vector<std::string> GameHarness::warnings() const {
    // The match ignores case and also finds the word inside longer words, so "errors" matches
    // "error". A line matching several words is listed once.
    static constexpr std::string_view kWords[] = {"warning", "error",   "could not", "cannot", "can't", "not found",
                                                  "missing", "unknown", "corrupt",   "failed", "unable"};
    std::vector<std::string> out;
    for (const std::string& line : m_traces)
        if (std::any_of(std::begin(kWords), std::end(kWords),
                        [&](std::string_view w) { return containsNoCase(line, w); }))
            out.push_back(line);
    return out;
}

std::vector<std::string> GameHarness::layerNames() const {
    std::vector<std::string> names;
    // The root's children in display order; null children are skipped.
    if (!CG::root) return names;
    for (int i = 0; i < CG::root->numChildren(); ++i)
        if (const DisplayObjectPtr layer = CG::root->getChildAt(i)) names.push_back(layer->name());
    return names;
}

std::vector<std::string> GameHarness::librariesLoaded() const {
    std::vector<std::string> names;
    if (!CG::assetLoader) return names;
    // Only entries that hold a library are listed.
    for (const auto& [name, library] : CG::assetLoader->libraries())
        if (library) names.push_back(name);
    return names;
}

float GameHarness::loudestSample() const { return m_loudest; }

void GameHarness::waitForSaves() { flash::net::SolWriter::instance().waitUntilIdle(); }

std::map<std::string, std::string> GameHarness::saveFiles() const {
    // The files as the game left them, once the save writer has finished what it was handed.
    waitForSaves();
    std::map<std::string, std::string> files;
    std::error_code ec;
    // Only .sol files are read, keyed by file name. A missing folder leaves ec set and gives an
    // empty map.
    for (const auto& entry : std::filesystem::directory_iterator(m_options.storageFolder, ec)) {
        if (entry.path().extension() != ".sol") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[entry.path().filename().string()] = s.str();
    }
    return files;
}

std::string GameHarness::currentScene() const {
    // Empty while no scene object exists, even if a name was recorded.
    return CG::scenes && CG::scenes->m_CurrentScene ? CG::scenes->m_szCurrentScene : std::string();
}

bool GameHarness::sceneChanging() const { return CG::scenes && CG::scenes->m_bTransitionOn; }

// Returns the frames run. If it returns maxFrames, the change may still be under way.
int GameHarness::settleSceneChange(int maxFrames) {
    int frames = 0;
    for (; sceneChanging() && frames < maxFrames && !exitRequested(); ++frames) runFrames(1);
    return frames;
}

bool GameHarness::gotoScene(const std::string& className, const std::string& kind, int maxFrames) {
    if (!CG::scenes) {
        ADD_FAILURE() << "GameHarness: no scene manager to go to " << className;
        return false;
    }
    // A change under way (the splash arriving at boot) finishes first; a request now would be dropped.
    settleSceneChange(maxFrames);
    CG::scenes->GotoScene(className, "", kind);
    // The change requested above is given up to maxFrames frames of its own.
    settleSceneChange(maxFrames);
    if (sceneChanging()) {
        ADD_FAILURE() << "GameHarness: the change to " << className << " still runs after " << maxFrames << " frames";
        return false;
    }
    if (currentScene() != className) {
        ADD_FAILURE() << "GameHarness: asked for " << className << ", the current scene is \"" << currentScene()
                      << "\"";
        return false;
    }
    return true;
}

// The default and the persistent flag are passed through to the progress store unchanged.
double GameHarness::progressNumber(const std::string& key, double defaultValue, bool persistent) const {
    return CProgress::GETVAL(key, defaultValue, persistent);
}

int GameHarness::progressFrame(const std::string& key) const { return CProgress::GETFRAME(key); }

bool GameHarness::progressFlag(const std::string& key, bool persistent) const {
    return CProgress::GETBOOL(key, false, persistent);
}

std::optional<std::string> GameHarness::progressString(const std::string& key) const {
    return CProgress::GETSTRING(key);
}

// Empty text and alpha 0 when there is no caption manager.
std::string GameHarness::captionText() const { return CG::bbt ? CG::bbt->text() : std::string(); }

double GameHarness::captionAlpha() const { return CG::bbt ? CG::bbt->alpha() : 0; }

// The hint dialog's reader.
int GameHarness::openHint() const { return CG::hintManager ? CG::hintManager->shownHintNumber() : 0; }

// The inventory bar's readers.
std::vector<std::string> GameHarness::inventoryItems() const {
    std::vector<std::string> names;
    // The names in the inventory's item order, which is also the slot order that selectItem relies
    // on.
    if (CG::gui && CG::gui->m_pInventory)
        for (const auto& item : CG::gui->m_pInventory->m_aItems) names.push_back(item->m_szName);
    return names;
}

std::optional<std::string> GameHarness::selectedItem() const {
    return CG::gui && CG::gui->m_pInventory ? CG::gui->m_pInventory->selectedItemName() : std::nullopt;
}

void GameHarness::clickInventorySlot(int slot) {
    // There is no bar when the gui, its inventory or its movie clip is missing.
    const auto bar = CG::gui && CG::gui->m_pInventory ? CG::gui->m_pInventory->m_pInventoryMC : nullptr;
    if (!bar) {
        ADD_FAILURE() << "GameHarness: there is no inventory bar to press";
        return;
    }
    // The slot's centre on the bar, at the height of the middle of the bar's shape.
    const flash::geom::Rectangle r = bar->getBounds(bar.get());
    // x is slot × SLOT_WIDTH in the bar's local space, so slot 2 is at 2 × SLOT_WIDTH from the
    // bar's origin.
    const flash::geom::Point p = bar->localToGlobal({slot * CInventory::SLOT_WIDTH, r.y + r.height / 2});
    clickAt(p.x, p.y);
}

// The journal's open page, if any.
static std::shared_ptr<CDiary> openJournalPage() {
    const auto page = CG::diaryManager ? CG::diaryManager->m_pCurrentDiary : nullptr;
    // A page that exists but is closed counts as none.
    return page && page->isOpen() ? page : nullptr;
}

int GameHarness::journalPage() const {
    const auto page = openJournalPage();
    if (!page) return 0;
    const auto& entries = CG::diaryManager->m_aEntries;
    const auto at = std::find(entries.begin(), entries.end(), page->m_pDiaryData);
    // The position is 1-based: the first entry gives 1, and 0 means no open page or that its data
    // is not among the entries.
    return at == entries.end() ? 0 : static_cast<int>(at - entries.begin()) + 1;
}

double GameHarness::journalScroll() const {
    const auto page = openJournalPage();
    if (!page || !page->m_pScrollingText || !page->m_pScrollingText->m_pCapturedTF) return 0;
    // With a top of 100 and the text field at y 40 the result is 60, so the value grows as the
    // text moves up.
    return page->m_pScrollingText->m_nTopOfTF - page->m_pScrollingText->m_pCapturedTF->y();
}

} // namespace testsupport
