// A seeded random player on the real game: clicks, drags, holds and items used anywhere in random
// rooms, with scene changes in between. Nothing may crash or trip a sanitizer, no warning may be
// traced again and again while the player waits, and the memory the game holds outside its bounded
// caches stays flat once the player has warmed up (every room entered, then a third of the run).
// The run lasts QUILLANE_SOAK_SECONDS (30 by default) with the seed QUILLANE_SOAK_SEED (1 by
// default); a long run is the same test with a larger figure.
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "locations/Items.h"
#include "locations/LocationsStartup.h"
#include "platform/audio/DecodedAudioBudget.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/system/System.h"
#include "platform/render/Renderer.h"
#include "platform/text/GlyphCache.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own calls (its header is not installed with GCC): the first empties the
// quarantine of freed blocks and hands unused memory back, the second counts the live heap.
extern "C" void __sanitizer_purge_allocator();
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testsupport::GameHarness;

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

constexpr double kMiB = 1024.0 * 1024.0;

// What the process holds, in MiB. Resident memory is reported but not judged: under the sanitizers
// it is mostly shadow and allocator pages, and everywhere it takes in the data files' pages as rooms
// are first drawn. A leak shows in the live heap once the bounded caches (images, drawings, rasters
// and glyphs) are emptied, less the decoded sounds (kept: a sound may be playing).
struct Memory {
    double resident = 0;
    double cachesBefore = 0; // what the caches held when they were emptied
    double held = 0;
};

Memory measure() {
    Memory m;
    auto& renderer = platform::render::Renderer::shared();
    auto& glyphs = platform::text::GlyphCache::instance();
    m.cachesBefore =
        static_cast<double>(swfnew::utils::CSwfMemoryManager::imageMemoryUsed() +
                            swfnew::utils::CSwfDrawingBudget::bytesUsed() + renderer.cacheBytes() + glyphs.bytes()) /
        kMiB;
    renderer.clearCaches();
    swfnew::utils::CSwfMemoryManager::freeMemory(0);
    swfnew::utils::CSwfDrawingBudget::reset();
    glyphs.clear();
    double heap = 0;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
    heap = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMiB;
#else
    malloc_trim(0);
    const auto info = mallinfo2();
    heap = static_cast<double>(info.uordblks + info.hblkhd) / kMiB;
#endif
    m.held = heap - static_cast<double>(platform::audio::DecodedAudioBudget::instance().usedBytes()) / kMiB;
    m.resident = static_cast<double>(flash::system::System::totalMemory()) / kMiB;
    return m;
}

std::ostream& operator<<(std::ostream& out, const Memory& m) {
    return out << "resident " << m.resident << " MiB, caches " << m.cachesBefore << " MiB, heap without them " << m.held
               << " MiB";
}

double peakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// The scene's hotspots on stage, by their paths for the harness.
std::vector<std::string> hotspots(const GameHarness& game) {
    std::vector<std::string> paths;
    const auto scene = std::dynamic_pointer_cast<flash::display::DisplayObjectContainer>(game.find("scene"));
    if (!scene) return paths;
    std::deque<std::pair<const flash::display::DisplayObjectContainer*, std::string>> queue{{scene.get(), "scene"}};
    while (!queue.empty()) {
        const auto [c, path] = queue.front();
        queue.pop_front();
        for (int i = 0; i < c->numChildren(); ++i) {
            const auto child = c->getChildAt(i);
            if (!child || child->name().empty()) continue;
            const std::string at = path + "/" + child->name();
            if (child->name().ends_with("_link") && child->visible()) paths.push_back(at);
            if (const auto* sub = dynamic_cast<const flash::display::DisplayObjectContainer*>(child.get()))
                queue.emplace_back(sub, at);
        }
    }
    return paths;
}

TEST(RandomInputSoak, RandomInputInRandomRoomsNeitherCrashesNorRepeatsAWarningNorGrows) {
#if !defined(__SANITIZE_ADDRESS__)
    // One arena for every thread, so that the allocator's count of the main arena is the whole heap.
    mallopt(M_ARENA_MAX, 1);
#endif
    const double seconds = envNumber("QUILLANE_SOAK_SECONDS", 30);
    std::mt19937 random(static_cast<std::uint32_t>(envNumber("QUILLANE_SOAK_SEED", 1)));
    const auto pick = [&random](auto n) { return std::uniform_int_distribution<long>(0, long(n) - 1)(random); };
    const auto between = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };

    // The player may find the menu's Exit: the game then ends, and is started again.
    std::unique_ptr<GameHarness> harness;
    int starts = 0;
    const auto startGame = [&harness, &starts] {
        harness.reset();
        harness = std::make_unique<GameHarness>();
        ++starts;
        const bool booted = harness->boot();
        harness->settleSceneChange();
        return booted && !harness->exitRequested();
    };
    ASSERT_TRUE(startGame());
    const std::vector<std::string>& scenes = locations::registeredScenes();
    // Any item but the church key, whose door ends the game.
    const std::vector<std::string> items{item::hammer,      item::knife,  item::crowbar,      item::screwdriver,
                                         item::newspaper,   item::ruby,   item::gardenGloves, item::wateringCanF,
                                         item::squareCrank, item::pliers, item::umbrella,     item::flashlight};
    const double width = harness->backend().windowWidth(), height = harness->backend().windowHeight();

    // Goes to a room (starting the game again if the player left it) and lets it run a few frames.
    const auto enter = [&](const std::string& name, int frames) {
        if (harness->exitRequested() && !startGame()) return false;
        CG::scenes->GotoScene(name);
        harness->settleSceneChange();
        harness->runFrames(frames);
        return true;
    };
    // Every room entered once first, so what a room makes once for the whole run (its tables, its
    // sounds' headers) is made before the warm-up ends.
    std::map<std::string, int> visits;
    for (const std::string& name : scenes) {
        ASSERT_TRUE(enter(name, 5));
        ++visits[harness->currentScene()];
        harness->forgetHistory();
    }

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Measured on the same screen each time, so the pictures on show are the same.
    const auto measureOnTheTitle = [&] {
        EXPECT_TRUE(enter("CTitle_scene", 10));
        return measure();
    };
    Memory warm;
    bool warmedUp = false;
    double nextReport = 60;
    long rounds = 0, actions = 0;
    while (elapsed() < seconds) {
        if (harness->exitRequested()) {
            ASSERT_TRUE(startGame());
        }
        GameHarness& game = *harness;
        ++rounds;
        // A room: asked for by name, or wherever the last round's clicks led.
        if (pick(3) != 0 || visits.empty()) {
            CG::scenes->GotoScene(scenes[static_cast<std::size_t>(pick(scenes.size()))]);
            game.settleSceneChange();
        }
        ++visits[game.currentScene()];
        for (int n = 0; n < 12; ++n, ++actions) {
            const double x = between(0, width), y = between(0, height);
            switch (pick(4)) {
                case 0: game.clickAt(x, y); break;
                case 1: {
                    game.pressAt(x, y);
                    for (int step = 0; step < 6; ++step) game.moveTo(x + between(-300, 300), y + between(-300, 300));
                    game.releaseAt(between(0, width), between(0, height));
                    break;
                }
                case 2:
                    game.pressAt(x, y);
                    game.runFor(between(100, 1500));
                    game.releaseAt(x, y);
                    break;
                default: {
                    const auto links = hotspots(game);
                    if (links.empty()) break;
                    const std::string& it = items[static_cast<std::size_t>(pick(items.size()))];
                    game.giveItem(it);
                    game.dropItem(it, links[static_cast<std::size_t>(pick(links.size()))]);
                }
            }
            game.runFrames(static_cast<int>(pick(20)));
        }
        game.settleSceneChange();
        if (game.exitRequested()) continue;
        // The player waits a second: nothing may be traced every frame meanwhile.
        const std::size_t before = game.traces().size();
        game.runFrames(60);
        std::map<std::string, int> repeats;
        for (std::size_t i = before; i < game.traces().size(); ++i) ++repeats[game.traces()[i]];
        for (const auto& [line, count] : repeats)
            EXPECT_LT(count, 30) << "traced in almost every frame of a wait in " << game.currentScene() << ": " << line;
        if (::testing::Test::HasFailure()) break;
        // Warm once a third of the time has passed.
        if (!warmedUp && elapsed() > seconds / 3) {
            warm = measureOnTheTitle();
            warmedUp = true;
        }
        game.forgetHistory();
        // A long run says how it goes every minute.
        if (elapsed() >= nextReport) {
            std::cout << "soak: " << elapsed() << " s, " << visits.size() << " scenes seen, " << starts << " starts, "
                      << measureOnTheTitle() << ", peak resident " << peakMiB() << " MiB" << std::endl;
            nextReport += 60;
        }
    }
    const Memory end = measureOnTheTitle();
    std::cout << "soak: " << rounds << " rounds, " << actions << " actions, " << visits.size() << " scenes, " << starts
              << " starts, " << elapsed() << " s\n  after warm-up: " << warm << "\n  at the end:    " << end
              << "\n  peak resident " << peakMiB() << " MiB\n";
    ASSERT_TRUE(warmedUp) << "the run was too short to warm up";
    EXPECT_LT(end.held - warm.held, 8 + warm.held / 10) << "the heap outside the caches grows";
}

} // namespace
