/*
 * Tests Assets, the file service over a game folder. init points it at a folder and reads a
 * manifest there if one exists. Without a manifest every file in the folder is served and types go
 * unchecked; with one, only listed ids whose files exist are served, and exists also compares the
 * listed type. Each failed fetch traces a line starting "Assets:", while exists stays silent for
 * an absent id but traces refused ids. Each test gets a fresh folder holding the game folder and a
 * secret file beside it.
 */
#include "platform/assets/Assets.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/ByteArray.h"
#include "tests/platform/image/ImageFixtures.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::assets::Assets;
using platform::assets::AssetType;
using namespace quillane::test;
namespace fs = std::filesystem;

namespace {
// Without a manifest this must be the only message; init traces it once.
constexpr const char* kManifestWarning = "Warning: Could not load asset manifest";

// A game folder of its own per test (under QUILLANE_TEST_TMP, else a fresh temp folder) with a
// file beside it that no id may reach.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The serial keeps folder names apart within one process and the pid keeps them apart
        // across processes running at the same time.
        static std::atomic<int> serial{0};
        const char* root = std::getenv("QUILLANE_TEST_TMP");
        fs::path base;
        // An empty QUILLANE_TEST_TMP counts as unset.
        if (root && *root) {
            base = fs::path(root) / ("assets-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        } else {
            std::string pattern = (fs::temp_directory_path() / "assets-XXXXXX").string();
            base = ::mkdtemp(pattern.data());
        }
        // Anything already at the path is removed, so each test starts from an empty folder.
        fs::remove_all(base);
        m_base = base;
        m_game = base / "game";
        fs::create_directories(m_game);
        // This file lies outside the game folder, so any id that reaches it has escaped the
        // folder.
        write(m_base / "secret.txt", "not for the game");
    }
    void TearDown() override {
        Assets::init(m_base); // leave no library pointing at a removed folder
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        fs::remove_all(m_base, ec);
    }

    static void write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        // Binary mode writes the bytes unchanged, which the NUL, 0xFF and byte-order-mark checks
        // rely on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void put(const std::string& id, const std::string& bytes) const { write(m_game / id, bytes); }
    void put(const std::string& id, const Bytes& bytes) const { put(id, std::string(bytes.begin(), bytes.end())); }

    // Trace lines without their "file:line: " prefix.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& line : m_traces.lines()) out.push_back(line.substr(line.find(": ") + 2));
        return out;
    }

    fs::path m_base, m_game;
    TraceCapture m_traces;
};

Bytes smallPng() {
    PngImage img;
    img.width = 2;
    img.height = 1;
    img.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    // One opaque red pixel and one blue pixel at alpha 128, so both straight and premultiplied
    // storage are exercised.
    img.samples = {{255, 0, 0, 255}, {0, 0, 255, 128}};
    return encodePng(img);
}
} // namespace

TEST_F(AssetsTest, MissingManifestWarnsOnceAndServesTheFolderAsItIs) {
    put("external/conf/conf.xml", "<conf/>");
    Assets::init(m_game);
    EXPECT_EQ(messages(), std::vector<std::string>{kManifestWarning});
    EXPECT_FALSE(Assets::hasManifest());
    EXPECT_EQ(Assets::getText("external/conf/conf.xml"), "<conf/>");
    // Types are unknown without a manifest, so exists ignores the type asked for.
    EXPECT_TRUE(Assets::exists("external/conf/conf.xml", AssetType::Text)); // types are unknown here
    // An absent file is a plain false and adds no trace; the message list still holds only the
    // warning.
    EXPECT_FALSE(Assets::exists("external/conf/other.xml"));
}

TEST_F(AssetsTest, ManifestDecidesWhatIsServed) {
    put("manifest", "TEXT external/conf/conf.xml\nBINARY assets/data.bin\nSOUND external/audio/gone.ogg\n");
    // getText must drop the leading EF BB BF byte-order mark and keep the two-byte é as it is.
    put("external/conf/conf.xml", "\xEF\xBB\xBF<conf>\xC3\xA9</conf>");
    put("assets/data.bin", std::string("\x00\x01\xFF", 3));
    put("assets/unlisted.bin", "present but not listed");
    Assets::init(m_game);
    EXPECT_TRUE(Assets::hasManifest());
    EXPECT_TRUE(messages().empty());

    EXPECT_EQ(Assets::getText("external/conf/conf.xml"), "<conf>\xC3\xA9</conf>"); // byte-order mark dropped
    const auto bytes = Assets::getBytes("assets/data.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->bytes(), (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
    // getPath normalises the id before joining it to the game folder.
    EXPECT_EQ(Assets::getPath("./assets/data.bin"), m_game / "assets/data.bin");
    EXPECT_TRUE(Assets::exists("assets/data.bin", AssetType::Binary));
    EXPECT_FALSE(Assets::exists("assets/data.bin", AssetType::Image));
    EXPECT_TRUE(messages().empty());

    // A file that is there but not listed, and a listed file that is not there.
    EXPECT_FALSE(Assets::exists("assets/unlisted.bin"));
    EXPECT_FALSE(Assets::exists("external/audio/gone.ogg"));
    EXPECT_TRUE(messages().empty()); // exists() is a question, not a failure
    // Only fetches trace: the unlisted id and the missing file each give their own message, in
    // call order.
    EXPECT_FALSE(Assets::getBytes("assets/unlisted.bin"));
    EXPECT_FALSE(Assets::getPath("external/audio/gone.ogg"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Assets: no asset with the id \"assets/unlisted.bin\"",
                                                    "Assets: the file of \"external/audio/gone.ogg\" is missing"}));
}

// Unsafe input: ids come from game data, and none may read a file outside the game folder.
TEST_F(AssetsTest, IdsThatLeaveTheFolderAreRefusedWithATrace) {
    // The ids cover a relative climb, the absolute path of the real secret file, a climb after a
    // segment, the backslash form and the empty id.
    const std::string ids[] = {"../secret.txt", (m_base / "secret.txt").string(), "assets/../../secret.txt",
                               "..\\secret.txt", ""};
    for (bool withManifest : {false, true}) {
        // Listing ../secret.txt in the manifest must not make it reachable either.
        if (withManifest) put("manifest", "TEXT ../secret.txt\n");
        Assets::init(m_game);
        for (const std::string& id : ids) {
            SCOPED_TRACE(id + (withManifest ? " with a manifest" : " without a manifest"));
            // Clearing before each id keeps traces from init and manifest parsing out of the
            // count.
            m_traces.clear();
            EXPECT_FALSE(Assets::getBytes(id));
            EXPECT_FALSE(Assets::getText(id));
            EXPECT_FALSE(Assets::getBitmapData(id));
            EXPECT_FALSE(Assets::getPath(id));
            EXPECT_FALSE(Assets::exists(id));
            // Each of the five calls must trace exactly one refusal; here exists traces too,
            // unlike an id that is simply absent.
            ASSERT_EQ(messages().size(), 5u);
            for (const auto& m : messages()) EXPECT_EQ(m.rfind("Assets: refused the id", 0), 0u) << m;
        }
    }
}

TEST_F(AssetsTest, BitmapsAreDecodedFreshUnlessTheCacheIsAskedFor) {
    put("manifest", "IMAGE assets_windows/publ_splash.png\n");
    put("assets_windows/publ_splash.png", smallPng());
    Assets::init(m_game);

    const auto first = Assets::getBitmapData("assets_windows/publ_splash.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixel32(0, 0), 0xFFFF0000u);
    // data() holds premultiplied pixels, so the half-transparent blue matches
    // premultiply(0x800000FF), not the raw value.
    EXPECT_EQ(first->data()[1], flash::display::BitmapData::premultiply(0x800000FF));
    // Uncached calls decode a new bitmap each time, so the pointers differ.
    EXPECT_NE(Assets::getBitmapData("assets_windows/publ_splash.png"), first);

    const auto cached = Assets::getBitmapData("assets_windows/publ_splash.png", true);
    ASSERT_TRUE(cached);
    EXPECT_NE(cached, first); // the uncached calls did not fill the cache
    // The cache is keyed by the normalised id, so the ./ spelling finds the same entry.
    EXPECT_EQ(Assets::getBitmapData("./assets_windows/publ_splash.png", true), cached);
    Assets::clearCache();
    EXPECT_NE(Assets::getBitmapData("assets_windows/publ_splash.png", true), cached);
    EXPECT_TRUE(messages().empty());
}

TEST_F(AssetsTest, UnreadableOrUndecodableFilesGiveNothingWithATrace) {
    // The folder itself is listed, so the refusal comes from the file check rather than from the
    // manifest.
    put("manifest", "BINARY assets\nIMAGE assets/broken.png\n");
    put("assets/broken.png", "not an image");
    Assets::init(m_game);
    EXPECT_FALSE(Assets::getBytes("assets")); // a folder
    EXPECT_FALSE(Assets::getBitmapData("assets/broken.png"));
    const auto m = messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "Assets: cannot read \"assets\": not a plain file (a folder)");
    // The decoder traces its own error first, and then Assets adds the id it failed on.
    EXPECT_EQ(m[1].rfind("Image decode error - ", 0), 0u);
    EXPECT_EQ(m[2], "Assets: could not decode the image \"assets/broken.png\"");
}
