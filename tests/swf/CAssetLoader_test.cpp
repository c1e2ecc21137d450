// The asset loader keeps libraries by name and turns symbol ids into new clips and bitmaps.
#include "SwfTestFiles.h"

#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "swf/CAssetLoader.h"
#include "swf/SwfStartup.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"

#include "platform/flash/net/SolWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using corecode::CAssetLoader;
using swfwriter::TagStream;

namespace {

// A folder laid out like the game's: "assets/<file>.swf" and a manifest, plus a storage folder.
class CAssetLoaderTest : public ::testing::Test {
protected:
    // Resets the runtime first so the stage and global state left by an earlier test are gone,
    // then builds root/game/assets and root/storage and points the application storage there;
    // trace lines from any code go into this fixture's traces.
    void SetUp() override {
        flash::system::Runtime::instance().reset();
        // Drops any extension from the temporary path so the name serves as a folder.
        root = fs::path(swftest::tempPath("loader")).replace_extension("");
        fs::create_directories(root / "game" / "assets");
        fs::create_directories(root / "storage");
        flash::system::ApplicationStorage::setDirectory((root / "storage").string() + "/");
        flash::utils::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    // The sink is cleared first because it writes into this fixture, which is destroyed after
    // TearDown; CG::reset and CRoot::resetSteps undo the loader and steps a start-up installs.
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        flash::system::ApplicationStorage::setDirectory("");
        CG::reset();
        CRoot::resetSteps();
        // The storage folder goes only once no save is still being written into it.
        flash::net::SolWriter::instance().waitUntilIdle();
        fs::remove_all(root);
        flash::system::Runtime::instance().reset();
    }

    // A library exporting a two-frame sprite "Clip_mc" and an image "Pic".
    static std::vector<uint8_t> library() {
        // leaf is an empty one-frame sprite; clip places character 1 at depth 1 as "inner" and
        // shows two frames, which is why a new Clip_mc reports totalFrames 2; exportAssets names
        // character 2 Clip_mc and character 3 Pic.
        TagStream leaf, clip, root;
        leaf.showFrame().end();
        clip.placeObject2({.depth = 1, .characterId = 1, .name = "inner"}).showFrame().showFrame().end();
        // 4 x 2 x 2 = 16 bytes, all 0xFF, for the 2 x 2 image whose width the tests read back.
        const std::vector<uint8_t> pixels(4 * 2 * 2, 0xFF);
        root.defineSprite(1, 1, leaf)
            .defineSprite(2, 2, clip)
            .defineBitsLossless(2, 3, 5, 2, 2, pixels)
            .exportAssets({{2, "Clip_mc"}, {3, "Pic"}});
        return swftest::fileWith(root);
    }

    // Opens in the default truncating mode, so writing an existing name replaces the packaged
    // file; the parent folder must already exist.
    void writeGameFile(const std::string& rel, const std::vector<uint8_t>& bytes) {
        std::ofstream f(root / "game" / rel, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Lists each regular file under game/ as "BINARY <relative path>", skipping the manifest
    // itself, which the walk would find since it is already created. Files written after this call
    // are not listed, so tests write their game files first.
    void useGameFolder() {
        std::ofstream m(root / "game" / "manifest");
        for (const auto& e : fs::recursive_directory_iterator(root / "game"))
            if (e.is_regular_file() && e.path().filename() != "manifest")
                m << "BINARY " << fs::relative(e.path(), root / "game").string() << "\n";
        // Closed before Assets::init so the manifest's lines are on disk when the folder is read.
        m.close();
        platform::assets::Assets::init(root / "game");
    }

    // Runs the start-up with the loader's steps on the game folder; true when the steps after the
    // libraries ran.
    bool startGame() {
        // The SceneManager step is replaced by one that only sets restRan, so true means the
        // library steps before it finished; it stays installed until TearDown's
        // CRoot::resetSteps().
        useGameFolder();
        swfnew::installStartupSteps();
        bool restRan = false;
        CRoot::setStep(CRoot::Step::SceneManager, [&](CRoot&) { restRan = true; });
        auto rootClip = std::make_shared<CRoot>();
        flash::system::Runtime::instance().stage()->addChild(rootClip);
        rootClip->init();
        return restRan;
    }

    // A 1x1 PNG of the colour 0xFF0A141E, written with libpng.
    static void writePng(const fs::path& path) {
        // The colour checks rely on this: the single RGBA row 10, 20, 30, 255 reads back as
        // 0xFF0A141E, alpha FF then 0A, 14, 1E. ASSERT_TRUE returns from this void helper when the
        // file cannot be opened.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, f);
        png_set_IHDR(png, info, 1, 1, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_byte row[4] = {10, 20, 30, 255};
        png_write_row(png, row);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
    }

    // Substring match over every collected line; false when nothing has been traced.
    bool traced(const std::string& text) const {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const auto& l) { return l.find(text) != std::string::npos; });
    }

    fs::path root;
    std::vector<std::string> traces;
};

} // namespace

// A library's name is the file name without folders and a trailing ".swf", except that ".swf"
// alone stays whole; an exported name needs exactly one colon, so "nocolon" and "a:b:c" give none
// while "assets:" gives the empty name.
TEST(CAssetLoaderNames, LibraryNamesAndExportedNamesFollowTheirSplitRules) {
    struct Case {
        const char* file;
        const char* name;
    };
    const Case names[] = {{"dir/sub/file.swf", "file"},
                          {"file", "file"},
                          {"a.swf", "a"},
                          {".swf", ".swf"},
                          {"assets.swf", "assets"},
                          {"effect_assets_flash.swf", "effect_assets_flash"}};
    // The streamed file name marks the failing case in the output.
    for (const auto& c : names) EXPECT_EQ(CAssetLoader::getSwfNameString(c.file), c.name) << c.file;
    struct Id {
        const char* id;
        std::optional<std::string> exported;
    };
    const Id ids[] = {{"assets:CLobby_scene_mc", "CLobby_scene_mc"},
                      {"nocolon", std::nullopt},
                      {"a:b:c", std::nullopt},
                      {"assets:", ""}};
    for (const auto& c : ids) EXPECT_EQ(CAssetLoader::getAssetString(c.id), c.exported) << c.id;
}

// Each lookup builds a separate clip over one shared definition, and each kind of miss returns
// null with its own warning.
TEST_F(CAssetLoaderTest, ResolvesIdsIntoNewClipsAndBitmapsWithTheirTraces) {
    writeGameFile("assets/assets.swf", library());
    useGameFolder();
    CAssetLoader loader;
    ASSERT_TRUE(loader.loadFromAppDataFolder("assets.swf", nullptr, true));

    auto a = loader.getMovieClip("assets:Clip_mc");
    auto b = loader.getMovieClip("assets:Clip_mc");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b); // never shared
    EXPECT_EQ(a->getLinkedMovieClipDef(), b->getLinkedMovieClipDef());
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_EQ(a->totalFrames(), 2);
    ASSERT_TRUE(a->getChildByName("inner"));
    EXPECT_EQ(a->parent(), nullptr);

    auto pic = loader.getBitmapData("assets:Pic");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 2);

    struct Miss {
        const char* id;
        const char* trace;
    };
    const Miss misses[] = {
        {"assets:Nope_mc", "Warning - (getMovieClip) could not find asset : assets:Nope_mc"},
        {"assets:Pic", "Warning - (getMovieClip) could not find asset : assets:Pic"}, // an image is not a clip
        {"nolib:Anything", "Warning - couldn't get movieclip, unknown SWF : nolib"},
    };
    for (const auto& m : misses) {
        // Cleared per case so each check sees only the trace of its own lookup.
        traces.clear();
        EXPECT_EQ(loader.getMovieClip(m.id), nullptr) << m.id;
        EXPECT_TRUE(traced(m.trace)) << m.id;
    }
    traces.clear();
    // An id without a colon gives null with no trace for clips, unlike getBitmapData, which hands
    // such an id to the asset library.
    EXPECT_EQ(loader.getMovieClip("no colon"), nullptr);
    EXPECT_TRUE(traces.empty());
    EXPECT_EQ(loader.getBitmapData("assets:Clip_mc"), nullptr);
    EXPECT_TRUE(traced("Warning - (getBitmapData) could not find asset : assets:Clip_mc"));
}

TEST_F(CAssetLoaderTest, AnIdWithoutALibraryIsLookedUpInTheAssetLibrary) {
    // Made before writePng, which cannot create folders, and before useGameFolder, so the manifest
    // lists the PNG.
    fs::create_directories(root / "game" / "assets_windows");
    writePng(root / "game" / "assets_windows" / "publ_splash.png");
    useGameFolder();
    CAssetLoader loader;
    auto bmp = loader.getBitmapData("assets_windows/publ_splash.png");
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->getPixel32(0, 0), 0xFF0A141Eu);
}

// The first forced load copies the library into storage; a second finds the copy current and skips
// it; once the packaged file grows by one byte, the next forced load copies it again.
TEST_F(CAssetLoaderTest, TheCopyIsSkippedWhenCurrentAndReplacedWhenThePackagedFileChanged) {
    writeGameFile("assets/assets.swf", library());
    useGameFolder();
    CAssetLoader loader;
    ASSERT_TRUE(loader.loadFromAppDataFolder("assets.swf", nullptr, true));
    flash::net::SolWriter::instance().waitUntilIdle(); // the copy is written in the background
    const fs::path copy = root / "storage" / "assets.swf";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(root / "storage" / "dummy.sol")); // the storage folder was made first
    traces.clear();
    ASSERT_TRUE(loader.loadFromAppDataFolder("assets.swf", nullptr, true));
    EXPECT_TRUE(traced("saveAssetToAppResourceFolder : checking the saved copy against the packaged file."));
    EXPECT_TRUE(traced("saveAssetToAppResourceFolder : asset is already saved."));
    // Guards: the trace claimed the copy was forced over the old file while it was skipped.
    EXPECT_FALSE(std::any_of(traces.begin(), traces.end(),
                             [](const std::string& l) { return l.find("FORCING") != std::string::npos; }));

    auto bigger = library();
    bigger.push_back(0); // still a valid file: the header length decides
    writeGameFile("assets/assets.swf", bigger);
    traces.clear();
    ASSERT_TRUE(loader.loadFromAppDataFolder("assets.swf", nullptr, true));
    EXPECT_TRUE(traced("saveAssetToAppResourceFolder : saving swf [assets.swf] to app data folder."));
    flash::net::SolWriter::instance().waitUntilIdle();
    // The new copy has the grown size, one byte more than library().
    EXPECT_EQ(fs::file_size(copy), bigger.size());
}

// A storage folder that cannot be made must not stop the library loading: it is read from the
// asset library instead, and the callback still runs once.
TEST_F(CAssetLoaderTest, AnUnwritableStorageFolderFallsBackToTheAssetLibrary) {
    writeGameFile("assets/assets.swf", library());
    useGameFolder();
    // A storage folder under a regular file cannot be made, not even by root.
    std::ofstream(root / "blocker") << "a file, not a folder";
    // root/blocker/sub cannot be created because root/blocker is the file just written.
    flash::system::ApplicationStorage::setDirectory((root / "blocker" / "sub").string() + "/");
    CAssetLoader loader;
    int loaded = 0;
    EXPECT_TRUE(loader.loadFromAppDataFolder(
        "assets.swf", [&](swfnew::CSwf&) { ++loaded; }, true));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(traced("Error in loadFromAppDataFolder, could not copy file to App resource folder, loading from "
                       "assets instead."));
    EXPECT_TRUE(loader.getMovieClip("assets:Clip_mc"));
    // The failed copy left the blocking file as it was.
    EXPECT_TRUE(fs::is_regular_file(root / "blocker"));
}

// Each case uses a fresh loader and checks whether the load returned a library, how often the
// callback ran, its trace, and a clip the load makes resolvable.
TEST_F(CAssetLoaderTest, TheOtherLoadPathsAndTheAssetLibraryFallback) {
    // A library exporting its sprite as "Other_mc" instead.
    TagStream leaf, other;
    leaf.showFrame().end();
    other.defineSprite(1, 1, leaf).exportAssets({{1, "Other_mc"}});
    const auto otherLibrary = swftest::fileWith(other);
    writeGameFile("assets/assets.swf", library());
    // The colon in the file name lets the id "nolib:pic.png" name a library that is never loaded,
    // for the fallback checked at the end.
    writePng(root / "game" / "nolib:pic.png");
    useGameFolder();

    struct Case {
        const char* name;
        std::function<std::shared_ptr<swfnew::CSwf>(CAssetLoader&, const CAssetLoader::LoadedCallback&)> load;
        bool loads;
        const char* trace;
        const char* clipId; // resolves after the load
    };
    const Case cases[] = {
        {"from the asset folder",
         [](CAssetLoader& l, const auto& cb) { return l.loadSwfFromAssetDir("assets.swf", cb); }, true,
         "CAssetLoader : loadSwfFromAssetDir : assets.swf", "assets:Clip_mc"},
        {"from the asset folder, missing",
         [](CAssetLoader& l, const auto& cb) { return l.loadSwfFromAssetDir("missing.swf", cb); }, false,
         "Warning - could not load SWF from assets Dir : missing.swf", nullptr},
        {"from bytes under a name of its own",
         [&](CAssetLoader& l, const auto& cb) { return l.loadSwfFromByteArray(otherLibrary, "mine", cb); }, true,
         nullptr, "mine:Other_mc"},
        {"without force, an existing copy is used as it is",
         [&](CAssetLoader& l, const auto& cb) {
             // Writes the other library as the storage copy, so with force off the loader uses it
             // and Other_mc resolves under "assets" although the packaged file exports Clip_mc.
             std::ofstream(root / "storage" / "assets.swf", std::ios::binary)
                 .write(reinterpret_cast<const char*>(otherLibrary.data()),
                        static_cast<std::streamsize>(otherLibrary.size()));
             return l.loadFromAppDataFolder("assets.swf", cb, false);
         },
         true, "saveAssetToAppResourceFolder : asset is already saved.", "assets:Other_mc"},
    };
    for (const auto& c : cases) {
        traces.clear();
        CAssetLoader loader;
        int calls = 0;
        const auto library = c.load(loader, [&](swfnew::CSwf&) { ++calls; });
        EXPECT_EQ(library != nullptr, c.loads) << c.name;
        EXPECT_EQ(calls, c.loads ? 1 : 0) << c.name;
        if (c.trace) {
            EXPECT_TRUE(traced(c.trace)) << c.name;
        }
        if (c.clipId) {
            EXPECT_TRUE(loader.getMovieClip(c.clipId)) << c.name;
        }
        // A fresh loader holds a library exactly when its one load succeeded.
        EXPECT_EQ(loader.libraries().empty(), !c.loads) << c.name;
    }
    // Only the last case writes storage, and its unforced load did not copy the packaged file over
    // that write.
    EXPECT_EQ(fs::file_size(root / "storage" / "assets.swf"), otherLibrary.size()); // not overwritten

    // An id whose library is not loaded is looked up whole in the asset library.
    CAssetLoader loader;
    traces.clear();
    // The id is first split as library "nolib", unknown and traced, then looked up whole as the
    // file name the manifest lists.
    auto pic = loader.getBitmapData("nolib:pic.png");
    EXPECT_TRUE(traced("Warning - couldn't get movieclip, unknown SWF : nolib"));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->getPixel32(0, 0), 0xFF0A141Eu);
}

// Guards: under a file-size limit (ulimit -f) the start-up copy was killed by SIGXFSZ with no word,
// leaving a partial file behind. Runs in a child process, which the limit and the signal may kill.
TEST_F(CAssetLoaderTest, AFileSizeLimitMakesTheCopyFailWithATraceWhileTheLibraryLoads) {
    // A tag with 64 KiB of filler makes the packaged file larger than the limit the child sets.
    TagStream padded;
    padded.tag(99, std::vector<uint8_t>(64 * 1024, 7)).showFrame();
    writeGameFile("assets/assets.swf", swftest::fileWith(padded));
    useGameFolder();
    const fs::path copy = root / "storage" / "assets.swf";
    const std::string old = "an older copy";
    // An earlier copy in storage, which must survive the failed copy unchanged.
    std::ofstream(copy, std::ios::binary) << old;

    // Forked so the file-size limit and any SIGXFSZ reach only the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The platform's application start is where the game learns to live with the limit.
        platform::backend::HeadlessBackend backend;
        platform::app::Application app(backend, platform::app::AppConfig{});
        app.start(nullptr);
        // 16 KiB soft and hard limit, set after the application start and below the 64 KiB file,
        // so the copy of it cannot finish.
        const struct rlimit limit {
            16 * 1024, 16 * 1024
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CAssetLoader loader;
        // Forced, so the loader tries to replace the older copy; the library must load all the
        // same.
        const bool loaded = loader.loadFromAppDataFolder("assets.swf", nullptr, true) != nullptr;
        flash::net::SolWriter::instance().waitUntilIdle();
        loader.getSWF("assets:anything"); // where the outcome of the copy is picked up
        const bool failureTraced = traced("saveAssetToAppResourceFolder : the copy of swf [assets.swf] failed: ");
        ::_exit(!loaded ? 10 : !failureTraced ? 11 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by the limit's signal reports the signal number instead of an exit code.
    ASSERT_FALSE(WIFSIGNALED(status)) << "the copy was killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 10) << "the library did not load";
    EXPECT_NE(WEXITSTATUS(status), 11) << "the failed copy was not traced";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(copy, std::ios::binary);
    // The older copy is byte for byte what was written before the fork.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old); // no partial file replaced it
    EXPECT_FALSE(fs::exists(root / "storage" / "assets.swf.part"));
}

// Half of a valid library cannot be read: the load returns null with an error starting "SWF ERROR"
// and nothing is kept; a library absent from the game folder is likewise left out.
TEST_F(CAssetLoaderTest, AMissingOrMalformedLibraryIsTracedAndLeftOut) {
    auto broken = library();
    broken.resize(broken.size() / 2);
    writeGameFile("assets/assets.swf", broken);
    useGameFolder();
    CAssetLoader loader;
    EXPECT_EQ(loader.loadFromAppDataFolder("assets.swf", nullptr, true), nullptr);
    // rfind from position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(loader.lastError().rfind("SWF ERROR", 0), 0u) << loader.lastError();
    EXPECT_TRUE(traced("CAssetLoader : Error in loadFromAppDataFolder : assets.swf"));
    EXPECT_TRUE(loader.libraries().empty());
    EXPECT_EQ(loader.loadFromAppDataFolder("effect_assets_flash.swf", nullptr, true), nullptr);
    EXPECT_TRUE(loader.libraries().empty());
}

// The first library cannot be read while the second is valid, so only the first one's failure can
// keep the SceneManager step from running.
TEST_F(CAssetLoaderTest, ABrokenLibraryStopsTheStartUpBeforeTheRestRuns) {
    writeGameFile("assets/assets.swf", {'F', 'W', 'S', 10, 0, 0});
    writeGameFile("assets/effect_assets_flash.swf", library());
    EXPECT_FALSE(startGame());
    EXPECT_TRUE(traced("cannot start: the art library assets.swf could not be loaded (SWF ERROR"));
}

// With both libraries valid the stubbed SceneManager step runs, and the global loader holds both,
// reachable by the second library's name.
TEST_F(CAssetLoaderTest, BothLibrariesLoadAtStartUpAndTheRestRunsInsideTheSecondLoad) {
    writeGameFile("assets/assets.swf", library());
    writeGameFile("assets/effect_assets_flash.swf", library());
    EXPECT_TRUE(startGame());
    ASSERT_TRUE(CG::assetLoader);
    EXPECT_EQ(CG::assetLoader->libraries().size(), 2u);
    EXPECT_TRUE(CG::assetLoader->getMovieClip("effect_assets_flash:Clip_mc"));
}
