#include "engine/devtools/CReplay.h"
#include "platform/flash/net/SharedObject.h"
#include "tests/engine/input/InputTestEnv.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A recorder on a game root with its layers and the mouse dispatcher, and one hotspot covering
// the whole logical area that logs every press and release with where the dispatcher had it.
class CReplayTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        hotspot = boxOnLayer("scene", "hotspot", 0, 0, 1363, 768);
        CG::mouse->registerMDownListener(hotspot, [this](const corecode::SelectedItem&) { log.push_back(at("d")); });
        CG::mouse->registerMUpListener(hotspot, [this](const corecode::SelectedItem&) { log.push_back(at("u")); });
        replay = corecode::create<CReplay>();
    }
    void TearDown() override {
        if (replay) replay->destructor();
        replay.reset();
        flash::net::SolWriter::instance().waitUntilIdle();
        InputTest::TearDown();
    }

    static std::string at(const std::string& type) {
        const auto p = CG::mouse->m_pMousePnt;
        return type + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Plays until the recorder stops (at most `limit` frames); the frames it took.
    int playToTheEnd(int limit = 100000) {
        int n = 0;
        while (replay->m_bPlaying && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    long countTraced(const std::string& text) const {
        return std::count_if(traces.begin(), traces.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The stored recording as a fresh store reads it from the disk.
    static std::optional<std::string> storedOnDisk() {
        flash::net::SolWriter::instance().waitUntilIdle();
        const auto so = flash::net::SharedObject::getLocal(CReplay::STORE);
        const auto* v = so ? so->data.get(CReplay::FIELD) : nullptr;
        return v ? *v : std::nullopt;
    }
    void storeText(const std::string& text) { replay->m_pSO->setProperty(CReplay::FIELD, text); }
    // How many presses a well-formed text holds.
    static long pressesIn(const std::string& text) {
        long n = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == 'd') ++n;
        return n;
    }

    std::shared_ptr<flash::display::MovieClip> hotspot;
    std::shared_ptr<CReplay> replay;
};

TEST_F(CReplayTest, APressTwoFramesAfterTheStartIsRecordedWithItsFrameCountAndPosition) {
    replay->record();
    frames(2);
    press(940, 550);
    EXPECT_EQ(replay->m_szTouches, "f2d940,550");
    // A drag: one move per frame in which the held pointer moved, none while it rests.
    move(960.5, 552.25);
    frames(1);
    frames(1);
    move(970, 560);
    frames(3);
    release(970, 560);
    EXPECT_EQ(replay->m_szTouches, "f2d940,550f1m960.5,552.25f2m970,560f2u970,560");
    // Moves with no button down are not part of a recording.
    move(10, 10);
    frames(1);
    EXPECT_EQ(replay->m_szTouches, "f2d940,550f1m960.5,552.25f2m970,560f2u970,560");
}

TEST_F(CReplayTest, FourReleasesLeaveTheStoreUnwrittenAndTheFifthWritesIt) {
    replay->record();
    for (int i = 0; i < 4; ++i) {
        press(100 + i, 100);
        release(100 + i, 100);
    }
    EXPECT_EQ(countTraced("creplay savetofile flushing"), 0);
    EXPECT_EQ(storedOnDisk(), std::nullopt);
    press(200, 100);
    release(200, 100);
    EXPECT_EQ(countTraced("creplay savetofile flushing"), 1);
    EXPECT_EQ(countTraced("creplay savetofile flushed"), 1);
    EXPECT_EQ(storedOnDisk(), replay->m_szTouches);
}

// Guards against losing the releases made after the last fifth one when the recording stops.
TEST_F(CReplayTest, StoppingARecordingWritesTheReleasesNotYetStored) {
    replay->record();
    for (int i = 0; i < 3; ++i) {
        press(100 + i, 100);
        release(100 + i, 100);
    }
    replay->stop();
    EXPECT_EQ(storedOnDisk(), "f0d100,100f0u100,100f0d101,100f0u101,100f0d102,100f0u102,100");
}

TEST_F(CReplayTest, PlaybackPressesAndReleasesThroughTheDispatcherAndMovesInTheSameFrameForZeroCounts) {
    storeText("f1d100,100f0m120,110f0m130,115f2u130,115f3d40,50f1u40,50");
    replay->playback(std::nullopt);
    EXPECT_TRUE(replay->m_bPlaying);
    EXPECT_TRUE(traced("Loaded: f1d100,100f0m120,110f0m130,115f2u130,115f3d40,50f1u40,50"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d100,100"}));
    // Both moves with a frame count of 0 came in the press's frame.
    EXPECT_EQ(CG::mouse->m_pMousePnt, (flash::geom::Point{130, 115}));
    EXPECT_TRUE(replay->m_pFingerClip->visible());
    EXPECT_EQ(replay->m_pFingerClip->x(), 130);
    frames(1);
    // The dispatcher's own per-frame reading of the pointer keeps the replayed position.
    EXPECT_EQ(CG::mouse->m_pMousePnt, (flash::geom::Point{130, 115}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d100,100", "u130,115"}));
    EXPECT_FALSE(replay->m_pFingerClip->visible());
    EXPECT_EQ(playToTheEnd(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"d100,100", "u130,115", "d40,50", "u40,50"}));
    EXPECT_FALSE(replay->m_bPlaying);
}

TEST_F(CReplayTest, ARecordingPlaysBackAsItWasRecorded) {
    replay->record();
    frames(3);
    press(300, 200);
    frames(1);
    move(320, 210);
    frames(2);
    release(320, 210);
    frames(5);
    press(700, 400);
    release(700, 400);
    replay->stop();
    const std::vector<std::string> live = log;
    log.clear();

    // Another recorder, as after a restart: the stored text is all it has.
    replay->destructor();
    replay = corecode::create<CReplay>();
    replay->playback(std::nullopt);
    playToTheEnd();
    EXPECT_EQ(log, live);
    EXPECT_EQ(live, (std::vector<std::string>{"d300,200", "u320,210", "d700,400", "u700,400"}));
}

TEST_F(CReplayTest, TheBuiltInRecordingsAreWholeAndPlayToTheirEnd) {
    EXPECT_EQ(CReplay::builtInTest().size(), 1684u);
    EXPECT_EQ(CReplay::builtInKindleTest().size(), 1004u);
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"test", CReplay::builtInTest()},
                                     {"testKindle", CReplay::builtInKindleTest()}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CReplay::checkRecording(text), std::nullopt);
        log.clear();
        replay->playback(name);
        EXPECT_EQ(replay->m_szTouches, text);
        playToTheEnd();
        EXPECT_FALSE(replay->m_bPlaying);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l[0] == 'd'; }),
                  pressesIn(text));
    }
}

TEST_F(CReplayTest, TheIpadRetinaNamePlaysTheTextAlreadyHeldAndStopsAtOnceWithoutOne) {
    replay->playback("testIpadRetina");
    EXPECT_FALSE(replay->m_bPlaying);
    EXPECT_EQ(replay->m_szTouches, std::nullopt);
    replay->m_szTouches = "f1d5,6f1u5,6";
    replay->playback("testIpadRetina");
    playToTheEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"d5,6", "u5,6"}));
}

TEST_F(CReplayTest, AnEmptyStoreStopsPlaybackAtOnceWithNothingPlayed) {
    replay->playback(std::nullopt);
    EXPECT_FALSE(replay->m_bPlaying);
    frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(CReplayTest, ClearEmptiesTheRecordingAndTheStoreAtOnce) {
    storeText("f1d5,6f1u5,6");
    replay->m_szTouches = "f1d5,6f1u5,6";
    replay->clear();
    EXPECT_EQ(storedOnDisk(), "");
    // Guards against playing the old recording still held in memory after a clear.
    replay->playback(std::nullopt);
    frames(3);
    EXPECT_TRUE(log.empty());
    replay->removeFile();
    EXPECT_TRUE(traced("creplay removeFile flushed"));
    EXPECT_EQ(storedOnDisk(), std::nullopt);
}

TEST_F(CReplayTest, AMalformedRecordingIsRefusedWholeWithATrace) {
    const std::string cases[] = {
        "x1d5,6",          // no "f" first
        "f1d5,6g",         // rubbish after a whole event
        "fd5,6",           // no frame count
        "f1x5,6",          // unknown type
        "f1d5",            // no y
        "f1d5,",           // empty y
        "f1d,6",           // empty x
        "f1d5;6",          // wrong separator
        "f1d5,6f",         // an event cut after its "f"
        "f1d1e3,6",        // exponents are never written
        "f1d5,6.",         // a decimal point without digits
        "f1d5,6,7",        // three coordinates
        "f1234567890d5,6", // frame count out of range
        "f1d123456789,6",  // coordinate out of range
        "f1d5,6.1234567",  // too many decimals
        std::string("f1d5,6\0f1u5,6", 13),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        traces.clear();
        log.clear();
        // The press before the fault is not played either.
        storeText("f1d400,400f1u400,400" + text);
        replay->playback(std::nullopt);
        EXPECT_FALSE(replay->m_bPlaying);
        EXPECT_TRUE(tracedPart("creplay playback refused: the recording is damaged"));
        frames(3);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_NE(CReplay::checkRecording(std::string(CReplay::MAX_TEXT + 1, 'f')), std::nullopt);
}

// A stored text cut anywhere, as a damaged store may hold it, is refused or plays every event
// it still holds; nothing half-parsed reaches the dispatcher.
TEST_F(CReplayTest, ARecordingCutAtEveryCharacterIsRefusedOrPlaysWhole) {
    const std::string full = "f2d940,550f1m960.5,552.25f2m970,560f2u970,560f0d12,13f3u12,13";
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const std::string text = full.substr(0, cut);
        SCOPED_TRACE(text);
        traces.clear();
        log.clear();
        storeText(text);
        replay->playback(std::nullopt);
        const bool refused = tracedPart("creplay playback refused");
        playToTheEnd();
        EXPECT_FALSE(replay->m_bPlaying);
        if (refused || text.empty()) {
            EXPECT_TRUE(log.empty());
        } else {
            const long events = std::count(text.begin(), text.end(), 'f');
            const long played = static_cast<long>(log.size()) + std::count(text.begin(), text.end(), 'm');
            EXPECT_EQ(played, events);
        }
        // A release for a press the cut left open, so the next round starts clean.
        if (CG::mouse->m_bMouseDown) CG::mouse->onMouse_Up(nullptr);
    }
}

// The store's file cut at every byte: the store reads it or refuses it; the recorder then plays
// what it read, or nothing.
TEST_F(CReplayTest, AStoreFileCutAtEveryByteNeverPlaysAPartOfARecording) {
    storeText("f1d5,6f1u5,6f1d7,8f1u7,8");
    replay->m_pSO->flush();
    flash::net::SolWriter::instance().waitUntilIdle();
    const std::string path = replay->m_pSO->path();
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string file = s.str();
    ASSERT_FALSE(file.empty());
    replay->destructor();
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        flash::net::SolWriter::instance().waitUntilIdle();
        std::filesystem::remove(path + ".corrupt");
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(cut));
        log.clear();
        replay = corecode::create<CReplay>();
        replay->playback(std::nullopt);
        playToTheEnd();
        EXPECT_TRUE(log.empty() || log == (std::vector<std::string>{"d5,6", "u5,6", "d7,8", "u7,8"}));
        replay->destructor();
    }
    replay.reset();
}

} // namespace
