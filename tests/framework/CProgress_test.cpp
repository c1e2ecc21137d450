// The progress store: typed entries in two lists, the save text both ways, frame-saved objects.
#include "FrameworkTestEnv.h"

#include "framework/CBaseSaveFrameObject.h"
#include "framework/CInteractiveObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The fixture clears m_bChanged on both stores after makeProgress, so each test can check whether
// a call marked a store.
class CProgressTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        makeProgress();
        CG::savegame->m_bChanged = false;
        CG::persSavegame->m_bChanged = false;
    }
};

// A frame-saved object that counts its hooks.
class CountingObject : public CBaseSaveFrameObject {
public:
    using CBaseSaveFrameObject::CBaseSaveFrameObject;
    // The three overrides record which enter-frame hook ran and in what order, so the tests can
    // see when registering or SETFRAME calls them.
    void onEnterFrame1() override { hooks.push_back(1); }
    void onEnterFrame2() override { hooks.push_back(2); }
    void onEnterFrame3() override { hooks.push_back(3); }
    std::vector<int> hooks;
};

// The clip's name is the progress key the frame-saved object registers under, as the SETFRAME
// tests use it.
std::shared_ptr<flash::display::MovieClip> namedClip(const std::string& name) {
    auto c = flash::display::create<flash::display::MovieClip>();
    c->set_name(name);
    return c;
}

} // namespace

TEST_F(CProgressTest, ValuesSurviveTheirSaveTextAndALoad) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* text;
        std::function<void()> check;
    };
    // Entries are written as key:kind:value, with kind n for numbers, b for flags and sz for
    // texts. Numbers keep ten significant digits, so 1/3 saves as 0.3333333333. -12345678901 saves
    // as -1.23456789e+10 and reads back as -12345678900. 437/640 = 0.6828125 is kept exactly.
    const Case cases[] = {
        {"integer", [] { CProgress::SETVAL("FS_studyDoor", 2); }, "FS_studyDoor:n:2",
         [] { EXPECT_EQ(CProgress::GETVAL("FS_studyDoor"), 2); }},
        {"half", [] { CProgress::SETVAL("musicVol", 0.5); }, "musicVol:n:0.5",
         [] { EXPECT_EQ(CProgress::GETVAL("musicVol"), 0.5); }},
        {"a third, ten digits", [] { CProgress::SETVAL("third", 1.0 / 3); }, "third:n:0.3333333333",
         [] { EXPECT_DOUBLE_EQ(CProgress::GETVAL("third"), 0.3333333333); }},
        {"slider value", [] { CProgress::SETVAL("sfxVol", 437.0 / 640); }, "sfxVol:n:0.6828125",
         [] { EXPECT_DOUBLE_EQ(CProgress::GETVAL("sfxVol"), 0.6828125); }},
        {"negative and large", [] { CProgress::SETVAL("big", -12345678901.0); }, "big:n:-1.23456789e+10",
         [] { EXPECT_EQ(CProgress::GETVAL("big"), -12345678900.0); }},
        {"flags",
         [] {
             // A flag saves as 1 or 0. The false flag is read back with a default of true, to show
             // the stored 0 is really read and not just defaulted.
             CProgress::SETBOOL("lobby_first", true);
             CProgress::SETBOOL("hint2", false);
         },
         "lobby_first:b:1:hint2:b:0",
         [] {
             EXPECT_TRUE(CProgress::GETBOOL("lobby_first"));
             EXPECT_FALSE(CProgress::GETBOOL("hint2", true));
         }},
        {"texts, in order of creation",
         [] {
             // Setting currScene a second time changes its value but keeps its first position in
             // the text. The empty text saves as "empty:sz:" with nothing after the last colon.
             CProgress::SETSTRING("currScene", "CLobby_scene");
             CProgress::SETVAL("FS_a", 3);
             CProgress::SETSTRING("currScene", "CStudy_scene");
             CProgress::SETSTRING("empty", "");
         },
         "currScene:sz:CStudy_scene:FS_a:n:3:empty:sz:",
         [] {
             EXPECT_EQ(CProgress::GETSTRING("currScene"), "CStudy_scene");
             EXPECT_EQ(CProgress::GETSTRING("empty"), "");
         }},
    };
    // Each case clears, sets, saves, clears again and loads. Saving once more must give the very
    // same text, so the load neither adds nor reorders entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CProgress::CLEARPROGRESS();
        c.set();
        const CProgress::Text text = CG::progress->getProgressSaveString();
        EXPECT_EQ(text, c.text);
        CProgress::CLEARPROGRESS();
        CG::progress->loadFromSaveString(text);
        c.check();
        EXPECT_EQ(CG::progress->getProgressSaveString(), text);
    }
}

TEST_F(CProgressTest, AColonInAKeyOrATextIsRefusedSoTheSaveTextStaysReadable) {
    // Regression: a ":" inside a value shifted every later field of the save text.
    CProgress::SETSTRING("currScene", "evil:b:1");
    // Three kinds of refusal are shown: a colon in a text value, a colon inside a key and a
    // trailing colon in a key. Each is traced, nothing is stored, and the store stays unmarked.
    CProgress::SETVAL("bad:key", 2);
    CProgress::SETBOOL("x:", true);
    EXPECT_EQ(CG::progress->getProgressSaveString(), std::nullopt);
    EXPECT_FALSE(CG::savegame->m_bChanged);
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& l) { return l.find("cannot hold \":\"") != std::string::npos; }),
              3);
}

TEST_F(CProgressTest, GettersGiveTheirDefaultsForAbsentKeys) {
    // Absent keys give these defaults: frame 1, value 0, false, and nullopt for texts. An explicit
    // default overrides them.
    EXPECT_EQ(CProgress::GETFRAME("FS_nothing"), 1);
    EXPECT_EQ(CProgress::GETVAL("nothing"), 0);
    EXPECT_EQ(CProgress::GETVAL("nothing", 7), 7);
    EXPECT_FALSE(CProgress::GETBOOL("nothing"));
    EXPECT_EQ(CProgress::GETSTRING("nothing"), std::nullopt);
    EXPECT_EQ(CProgress::GETSTRING("nothing", std::string("x")), "x");
    // A true third argument reads from the persistent list, which is empty here, so the given
    // default of 0.5 comes back.
    EXPECT_EQ(CProgress::GETVAL("musicVol", 0.5, true), 0.5);
}

TEST_F(CProgressTest, AKindClashStoresNothingAndMarksNoStore) {
    // The number entry blocks a flag under the same key. The trace names both kinds, and the save
    // text still holds only the number.
    CProgress::SETVAL("FS_door", 2);
    CG::savegame->m_bChanged = false;
    CProgress::SETBOOL("FS_door", true);
    EXPECT_TRUE(traced("CProgress error: trying to set b value to object of type n: FS_door"));
    EXPECT_FALSE(CG::savegame->m_bChanged);
    EXPECT_EQ(CG::progress->getProgressSaveString(), "FS_door:n:2");
    // The entry of another kind reads as absent.
    EXPECT_FALSE(CProgress::GETBOOL("FS_door"));
}

// Guards against a hostile save flooding the log: refused entries are traced once per reason, with a count.
TEST_F(CProgressTest, LoadingATextKeepsTheLaterDuplicateAndCountsWhatItRefusesOncePerReason) {
    // Traced piece by piece: a:n:1 and then a:n:4, where the later value wins but a keeps its
    // first place; b:b:0; b:sz:text, b:n:7 and a:b:1 clash with the kind already held, giving 3
    // clashes with "b" first; odd:q:1 has an unknown kind; and c:b has no value and becomes true.
    CG::progress->loadFromSaveString("a:n:1:b:b:0:a:n:4:b:sz:text:odd:q:1:b:n:7:a:b:1:c:b");
    EXPECT_EQ(CProgress::GETVAL("a"), 4);
    EXPECT_FALSE(CProgress::GETBOOL("b", true));
    // A missing flag value counts as true; an unknown kind is skipped.
    EXPECT_TRUE(CProgress::GETBOOL("c"));
    EXPECT_EQ(CG::progress->getProgressSaveString(), "a:n:4:b:b:0:c:b:1");
    const auto count = [this](const std::string& part) {
        return std::ranges::count_if(traces, [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("CProgress error: 3 entries of the save not loaded, the key holds another kind (first: \"b\")"), 1);
    EXPECT_EQ(count("CProgress error: 1 entry of the save not loaded, an unknown kind (first: \"odd\")"), 1);
    // Only the two summary lines are traced, one per reason, however many entries each reason
    // covers.
    EXPECT_EQ(count("CProgress error"), 2);
    // Loading marks the store, so the repaired text is written back.
    EXPECT_TRUE(CG::savegame->m_bChanged);
}

// Guards against a quadratic load: a save of many keys comes back whole, in order, and a key
// stored afterwards still finds its entry (the index follows the list).
TEST_F(CProgressTest, ALargeSaveLoadsEveryKeyInItsOrder) {
    // Builds "k0:n:0:k1:n:1:..." for 20000 keys, so key i sits at index i of m_Interactions.
    std::string text;
    constexpr int kKeys = 20000;
    for (int i = 0; i < kKeys; ++i) text += (i ? ":k" : "k") + std::to_string(i) + ":n:" + std::to_string(i);
    CG::progress->loadFromSaveString(text);
    ASSERT_EQ(CG::progress->m_Interactions.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(CG::progress->m_Interactions[12345]->ID, "k12345");
    EXPECT_EQ(CProgress::GETVAL("k19999"), 19999);
    // Setting an existing key replaces its entry in place, and the count stays 20000. In the
    // expected text, the 8 characters of ":k5:n:5:" become ":k5:n:50:". The surrounding colons
    // keep the search from matching k50 or k500.
    CProgress::SETVAL("k5", 50);
    EXPECT_EQ(CG::progress->m_Interactions.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(CG::progress->getProgressSaveString(), text.replace(text.find(":k5:n:5:"), 8, ":k5:n:50:"));
    // After clearing, the lookup index must not still find k5, so the default -1 comes back.
    CProgress::CLEARPROGRESS();
    EXPECT_EQ(CProgress::GETVAL("k5", -1), -1);
}

TEST_F(CProgressTest, AnUnreadableOrNonFiniteNumberInASaveCountsAsAbsent) {
    // Regression: not-a-number reached GETFRAME's integer cast.
    CG::progress->loadFromSaveString("FS_a:n:nan:FS_b:n:inf:FS_c:n:12px:FS_d:n::FS_e:n:1e999:FS_f:n:2.7:FS_g:n");
    // nan, inf, "12px", an empty value, 1e999 (which overflows) and a missing value are all
    // dropped, so their frames read as the default 1. Of these entries, only FS_f remains in the
    // save text.
    for (const char* key : {"FS_a", "FS_b", "FS_c", "FS_d", "FS_e", "FS_g"})
        EXPECT_EQ(CProgress::GETFRAME(key), 1) << key;
    // The stored 2.7 reads as frame 2.
    EXPECT_EQ(CProgress::GETFRAME("FS_f"), 2);
    EXPECT_EQ(CG::progress->getProgressSaveString(), "FS_f:n:2.7");
    // A NaN set at run time reads as absent, so the default is returned.
    CProgress::SETVAL("FS_h", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(CProgress::GETVAL("FS_h", -1), -1);
}

TEST_F(CProgressTest, IncvalOnAnAbsentKeyStoresOne) {
    // INCVAL returns the new value: an absent key starts at 1, the next call gives 2.
    EXPECT_EQ(CProgress::INCVAL("count"), 1);
    EXPECT_EQ(CProgress::INCVAL("count"), 2);
    EXPECT_EQ(CG::progress->getProgressSaveString(), "count:n:2");
}

TEST_F(CProgressTest, AnEmptyListSavesAsNullAndANullTextLoadsAsEmpty) {
    // An empty list saves as nullopt. Loading nullopt removes the entry that was set, and loading
    // an empty text also leaves the list empty.
    EXPECT_EQ(CG::progress->getProgressSaveString(), std::nullopt);
    CProgress::SETVAL("x", 1);
    CG::progress->loadFromSaveString(std::nullopt);
    EXPECT_EQ(CG::progress->getProgressSaveString(), std::nullopt);
    CG::progress->loadFromSaveString("");
    EXPECT_TRUE(CG::progress->m_Interactions.empty());
}

TEST_F(CProgressTest, ClearProgressKeepsTheOptionsUnlessAskedAndMarksNothing) {
    CProgress::SETVAL("FS_a", 2);
    CProgress::SETVAL("musicVol", 0.3, true);
    CG::savegame->m_bChanged = CG::persSavegame->m_bChanged = false;
    // Without an argument, CLEARPROGRESS empties only the progress list. With true, it also
    // empties the persistent list, and neither call marks a store.
    CProgress::CLEARPROGRESS();
    EXPECT_EQ(CG::progress->getProgressSaveString(), std::nullopt);
    EXPECT_EQ(CG::progress->getPersistentSaveString(), "musicVol:n:0.3");
    CProgress::CLEARPROGRESS(true);
    EXPECT_EQ(CG::progress->getPersistentSaveString(), std::nullopt);
    EXPECT_FALSE(CG::savegame->m_bChanged);
    EXPECT_FALSE(CG::persSavegame->m_bChanged);
}

TEST_F(CProgressTest, BothListsComeBackFromTheirStoresAtTheNextStart) {
    CProgress::SETVAL("FS_a", 3);
    CProgress::SETSTRING("currScene", "CLobby_scene");
    // The persistent flag is stored as false, and it is read back at 644 with a default of true,
    // so the check fails unless the value was really reloaded.
    CProgress::SETBOOL("FULLSCREEN", false, true);
    // Both stores are written and the progress object dropped. Reopening the stores and making a
    // new progress must bring back both lists.
    CG::savegame->saveToFile();
    CG::persSavegame->saveToFile();
    CG::progress.reset();
    openStores();
    makeProgress();
    EXPECT_EQ(CProgress::GETFRAME("FS_a"), 3);
    EXPECT_EQ(CProgress::GETSTRING("currScene"), "CLobby_scene");
    EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
}

TEST_F(CProgressTest, SetframeMovesOnlyTheFirstRegisteredObjectOfThatName) {
    // Registering runs hook 1 on the first object. Both objects show {1}.
    auto first = corecode::create<CountingObject>(namedClip("FS_box"));
    auto second = corecode::create<CountingObject>(namedClip("FS_box"));
    EXPECT_EQ(first->hooks, std::vector<int>{1});
    // SETFRAME reaches only the first object registered under the name. With false as its third
    // argument, it stores the frame without calling any hook.
    CProgress::SETFRAME("FS_box", 3);
    EXPECT_EQ(first->hooks, (std::vector<int>{1, 3}));
    EXPECT_EQ(second->hooks, std::vector<int>{1});
    CProgress::SETFRAME("FS_box", 2, false);
    EXPECT_EQ(first->hooks, (std::vector<int>{1, 3}));
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 2);
    // After the first leaves, the second one is the first registered.
    first->destructor();
    // Once the first object is destroyed, the second is the one SETFRAME reaches. When both are
    // gone, the list of frame-saved objects is empty.
    CProgress::SETFRAME("FS_box", 2);
    EXPECT_EQ(second->hooks, (std::vector<int>{1, 2}));
    second->destructor();
    EXPECT_TRUE(CG::progress->m_aSaveFrameObjects.empty());
}

TEST_F(CProgressTest, AStoredFrameZeroIsRewrittenAsOneWhenItsObjectRegisters) {
    // A stored frame of 0 is rewritten as 1 when its object registers, and hook 1 runs.
    CProgress::SETVAL("FS_zero", 0);
    auto obj = corecode::create<CountingObject>(namedClip("FS_zero"));
    EXPECT_EQ(CProgress::GETVAL("FS_zero"), 1);
    EXPECT_EQ(obj->hooks, std::vector<int>{1});
    // An absent key stays absent.
    auto other = corecode::create<CountingObject>(namedClip("FS_absent"));
    // Registering FS_absent adds no entry, so only FS_zero appears in the save text.
    EXPECT_EQ(CG::progress->getProgressSaveString(), "FS_zero:n:1");
}
