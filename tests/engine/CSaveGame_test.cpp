#include "engine/CSaveGame.h"

#include "engine/CMainTimer.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/net/SolWriter.h"
#include "tests/engine/EngineTestEnv.h"
#include "tests/platform/net/ScratchStorage.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Text = CSaveGame::Text;

// An owner of one tag: counts how often its text is asked for and records what it was handed.
struct Owner {
    std::string text;
    int saves = 0;
    std::vector<Text> loaded;

    void change(CSaveGame& store, std::string newText) {
        text = std::move(newText);
        store.saveChanges();
    }

    void registerWith(CSaveGame& store, const std::string& tag) {
        store.registerSaveObject(
            tag,
            [this]() -> Text {
                ++saves;
                return text;
            },
            [this](const Text& t) { loaded.push_back(t); });
    }
};

class CSaveGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = flash::display::create<flash::display::MovieClip>();
        flash::system::Runtime::instance().stage()->addChild(root);
        corecode::CMainTimer::start(root.get());
    }
    // A pass of the main timer, then the writer finishes what the pass handed it.
    static void frameAndSettle() {
        frame();
        flash::net::SolWriter::instance().waitUntilIdle();
    }
    std::string file() const { return quillane::test::ScratchStorage::read(storage.file("quillane_save")); }
    // The current-game store with `progress` registered as the owner of the tag "progress".
    std::shared_ptr<CSaveGame> storeWithProgress() {
        auto store = corecode::create<CSaveGame>("quillane_save");
        progress.registerWith(*store, "progress");
        return store;
    }

    quillane::test::ScratchStorage storage; // before SetUp: the fixture's trace capture wins
    std::shared_ptr<flash::display::MovieClip> root;
    Owner progress;
};

TEST_F(CSaveGameTest, tenChangesInOneFrameAreWrittenOnceAtTheStartOfTheNextPass) {
    auto store = storeWithProgress();
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), std::vector<std::string>{"saveGame"});
    for (int i = 0; i < 10; ++i) progress.change(*store, "step" + std::to_string(i));
    EXPECT_EQ(progress.saves, 0);
    EXPECT_FALSE(fs::exists(storage.file("quillane_save")));

    frame();
    EXPECT_EQ(progress.saves, 1);
    EXPECT_EQ(file(), "oy8:progressy5:step9g");
    frame();
    EXPECT_EQ(progress.saves, 1);
}

TEST_F(CSaveGameTest, aChangeMadeLaterInThePassIsWrittenInTheNextPass) {
    auto store = storeWithProgress();
    int frames = 0;
    auto later = corecode::CMainTimer::addCallback("later", [&] {
        if (++frames == 1) store->saveChanges();
    });
    frame();
    EXPECT_EQ(progress.saves, 0);
    frame();
    EXPECT_EQ(progress.saves, 1);
}

TEST_F(CSaveGameTest, registrationHandsEachTagItsStoredTextAtOnceWithoutMarkingTheStoreDirty) {
    storage.write(storage.file("quillane_save"), "oy9:inventoryy0:y8:progressy3:abcy4:noneng");
    auto store = corecode::create<CSaveGame>("quillane_save");
    Owner inventory, none, absent;
    inventory.registerWith(*store, "inventory");
    progress.registerWith(*store, "progress");
    none.registerWith(*store, "none");
    absent.registerWith(*store, "absent");

    // A stored empty text is present; null and a missing field both read as null.
    EXPECT_EQ(inventory.loaded, std::vector<Text>{""});
    EXPECT_EQ(progress.loaded, std::vector<Text>{"abc"});
    EXPECT_EQ(none.loaded, std::vector<Text>{std::nullopt});
    EXPECT_EQ(absent.loaded, std::vector<Text>{std::nullopt});
    EXPECT_TRUE(traced("Found data for tag: inventory : "));
    EXPECT_TRUE(traced("Found data for tag: progress : abc"));
    EXPECT_EQ(traces.size(), 2u);

    frame();
    EXPECT_EQ(inventory.saves + progress.saves, 0);
    store->loadFromFile();
    EXPECT_EQ(progress.loaded, (std::vector<Text>{"abc", "abc"}));
}

// Guards against a save dropping fields that belong to no registered owner.
TEST_F(CSaveGameTest, aFieldNoTagOwnsIsWrittenBackUnchanged) {
    storage.write(storage.file("quillane_save"), "oy5:extray4:keepy8:progressy1:ag");
    auto store = storeWithProgress();
    progress.change(*store, "b");
    frame();
    EXPECT_EQ(file(), "oy5:extray4:keepy8:progressy1:bg");
}

TEST_F(CSaveGameTest, removeFileWritesNullTagsWhichAFreshStoreReadsAsNull) {
    {
        auto store = corecode::create<CSaveGame>("quillane_save");
        Owner inventory;
        inventory.registerWith(*store, "inventory");
        progress.registerWith(*store, "progress");
        progress.change(*store, "p");
        frame();
        store->removeFile();
        EXPECT_EQ(file(), "oy9:inventoryny8:progressng");
        EXPECT_TRUE(traced("CSaveGame removeFile flushing"));
        EXPECT_TRUE(traced("CSaveGame removeFile flushed"));
        // The owners keep their state, and nothing asked them again.
        EXPECT_EQ(progress.saves, 1);
        EXPECT_EQ(progress.loaded.size(), 1u);
        store->destructor();
    }
    auto restarted = corecode::create<CSaveGame>("quillane_save");
    Owner restartedProgress;
    restartedProgress.registerWith(*restarted, "progress");
    EXPECT_EQ(restartedProgress.loaded, std::vector<Text>{std::nullopt});
}

// Guards against a failed write losing the change: the store stays dirty until a write succeeds.
TEST_F(CSaveGameTest, aFailedWriteIsTracedAndRetriedInEachPassUntilItSucceeds) {
    auto store = storeWithProgress();
    progress.change(*store, "1");
    frame();
    ASSERT_EQ(file(), "oy8:progressy1:1g");

    // A folder in the way of the temporary file makes every write fail.
    const fs::path blocker = storage.file("quillane_save").string() + ".tmp." + std::to_string(::getpid());
    fs::create_directories(blocker / "x");
    progress.change(*store, "2");
    // Each pass finds the outcome of the write handed over in the pass before.
    frameAndSettle();
    frameAndSettle();
    EXPECT_EQ(progress.saves, 3);
    EXPECT_EQ(file(), "oy8:progressy1:1g");
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& l) {
                                return l.find("Could not write SharedObject quillane_save: ") != std::string::npos;
                            }),
              1);

    fs::remove_all(blocker);
    frameAndSettle();
    EXPECT_EQ(file(), "oy8:progressy1:2g");
    frameAndSettle();
    EXPECT_EQ(progress.saves, 4);
    EXPECT_TRUE(traced("SharedObject quillane_save written again"));
}

// Guards a damaged file told of as set aside while it still sits at its path: it went aside only
// with the next write, which a store of options may not make for many runs.
TEST_F(CSaveGameTest, anUnreadableFileGivesNullTagsGoesAsideAtOnceAndIsToldOfOnceItIsAside) {
    const std::string path = storage.file("quillane_save").string();
    storage.write(path, "oy8:progressy3:abc");
    int told = 0;
    CSaveGame::setTroubleHandler([&told](const CSaveGame&, CSaveGame::Trouble trouble) {
        if (trouble == CSaveGame::Trouble::SetAside) ++told;
    });
    // A stalled disk: the file cannot be aside yet.
    auto& writer = flash::net::SolWriter::instance();
    writer.hold();
    auto store = storeWithProgress();
    EXPECT_EQ(progress.loaded, std::vector<Text>{std::nullopt});
    EXPECT_TRUE(traced("Could not unserialize SharedObject"));
    frame();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(quillane::test::ScratchStorage::readNow(path), "oy8:progressy3:abc");

    writer.release();
    frameAndSettle();
    frame();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(quillane::test::ScratchStorage::read(path + ".corrupt"), "oy8:progressy3:abc");
    progress.change(*store, "new");
    frameAndSettle();
    frameAndSettle();
    EXPECT_EQ(file(), "oy8:progressy3:newg");
    EXPECT_EQ(told, 1);
}

// Guards against a FIFO at the save path blocking start-up, and then nothing being saved all session.
TEST_F(CSaveGameTest, aFifoAtTheSavePathNeitherBlocksStartUpNorKeepsProgressFromBeingSaved) {
    fs::create_directories(storage.folder());
    ASSERT_EQ(::mkfifo(storage.file("quillane_save").c_str(), 0644), 0);
    auto store = storeWithProgress();
    EXPECT_EQ(progress.loaded, std::vector<Text>{std::nullopt});
    progress.change(*store, "p");
    frame();
    EXPECT_EQ(file(), "oy8:progressy1:pg");
    EXPECT_TRUE(fs::is_fifo(storage.file("quillane_save").string() + ".corrupt"));
}

TEST_F(CSaveGameTest, aDisposedStoreNoLongerWrites) {
    auto store = storeWithProgress();
    store->saveChanges();
    store->destructor();
    store->destructor();
    frame();
    EXPECT_EQ(progress.saves, 0);
    EXPECT_TRUE(corecode::CMainTimer::callbackNames().empty());
}

} // namespace
