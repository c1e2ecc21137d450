// A seeded random player on the real game: clicks, drags, holds and items used anywhere in random
// rooms, with scene changes in between. Nothing may crash or trip a sanitizer, no warning may be
// traced again and again while the player waits, and the memory in use stays flat once every room
// has been seen. The run lasts QUILLANE_SOAK_SECONDS (30 by default) with the seed
// QUILLANE_SOAK_SEED (1 by default); a long run is the same test with a larger figure.
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "locations/Items.h"
#include "locations/LocationsStartup.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/DisplayObjectContainer.h"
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
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own call (its header is not installed with GCC): empties the quarantine
// of freed blocks and hands unused memory back.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

using testsupport::GameHarness;

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

// Resident memory in MiB, after handing freed memory back (the sanitizer's quarantine included),
// so what is measured is what the game still holds.
double residentMiB() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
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

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double warmMiB = 0, nextReport = 60;
    long rounds = 0, actions = 0;
    std::map<std::string, int> visits;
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
        // Warm once every room has been seen (or a third of the time has passed).
        if (warmMiB == 0 && (visits.size() >= scenes.size() || elapsed() > seconds / 3)) warmMiB = residentMiB();
        game.forgetHistory();
        // A long run says how it goes every minute.
        if (elapsed() >= nextReport) {
            std::cout << "soak: " << elapsed() << " s, " << visits.size() << " scenes seen, " << starts
                      << " starts, resident " << residentMiB() << " MiB, peak " << peakMiB() << " MiB" << std::endl;
            nextReport += 60;
        }
    }
    const double endMiB = residentMiB();
    std::cout << "soak: " << rounds << " rounds, " << actions << " actions, " << visits.size() << " scenes, " << starts
              << " starts, " << elapsed() << " s; resident after warm-up " << warmMiB << " MiB, at the end " << endMiB
              << " MiB, peak " << peakMiB() << " MiB\n";
    ASSERT_GT(warmMiB, 0) << "the run was too short to warm up";
    EXPECT_LT(endMiB - warmMiB, 32 + warmMiB / 10) << "memory grows after the warm-up";
}

} // namespace
