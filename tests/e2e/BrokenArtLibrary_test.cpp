/*
 * Parameterised end-to-end test that breaks one asset library in a copied demo data folder, by
 * truncating it to a header, replacing it with text or deleting it, then boots the game. Each case
 * expects boot to return true but the game to request exit with kExitArtLibraryFailed, name the
 * broken file in its error output, never trace the music table size, and still be exiting after
 * five more frames.
 */
#include "swf/SwfStartup.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

struct Breakage {
    const char* name;
    const char* file;                 // below "assets/"
    std::vector<unsigned char> bytes; // empty: the file is removed
};

// Lets gtest print a failing parameter by its name rather than its bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class BrokenArtLibrary : public ::testing::TestWithParam<Breakage> {};

// A library that cannot be read must stop the game with a message, not leave a black window.
TEST_P(BrokenArtLibrary, StopsTheStartUpWithAClearMessageAndAFailureStatus) {
    const Breakage& b = GetParam();
    const std::filesystem::path data = GameHarness::scratchFolder(std::string("broken-") + b.name);
    GameHarness::copyDemoData(data);
    const std::filesystem::path target = data / "assets" / b.file;
    if (b.bytes.empty()) {
        std::filesystem::remove(target);
    } else {
        // trunc replaces the whole file, so only the given bytes remain.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.bytes.data()), static_cast<std::streamsize>(b.bytes.size()));
    }

    GameHarness::Options options;
    options.dataFolder = data;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    EXPECT_TRUE(game.exitRequested());
    EXPECT_EQ(game.exitStatus(), swfnew::kExitArtLibraryFailed);
    EXPECT_NE(game.errorOutput().find(b.file), std::string::npos) << game.errorOutput();
    // Nothing after the libraries ran: the music table is read only once both are in.
    EXPECT_FALSE(game.traced("m_nSizeOfMusic"));
    game.runFrames(5);
    EXPECT_TRUE(game.exitRequested());
}

// Eight bytes in the SWF header layout: a three-letter signature, version 10 and the 32-bit length
// field left zero, with no body after it.
std::vector<unsigned char> headerOnly(const char* signature) {
    return {static_cast<unsigned char>(signature[0]),
            static_cast<unsigned char>(signature[1]),
            static_cast<unsigned char>(signature[2]),
            10,
            0,
            0,
            0,
            0};
}

// Names each instance after its Breakage, e.g. ending in /truncated.
INSTANTIATE_TEST_SUITE_P(EachWayALibraryCanBeBroken, BrokenArtLibrary,
                         ::testing::Values(Breakage{"truncated", "assets.swf", headerOnly("FWS")},
                                           Breakage{"compressed", "assets.swf", headerOnly("CWS")},
                                           Breakage{
                                               "garbage", "assets.swf", {'n', 'o', 't', ' ', 'a', ' ', 's', 'w', 'f'}},
                                           Breakage{"missing", "assets.swf", {}},
                                           Breakage{"effects_truncated", "effect_assets_flash.swf", headerOnly("FWS")}),
                         [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

} // namespace
