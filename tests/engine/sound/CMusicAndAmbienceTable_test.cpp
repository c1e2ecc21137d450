/*
 * Tests how CMusicAndAmbience reads its scene table. load wraps a body in a musicAndAmbience root,
 * writes it to external/conf/musicAndAmbience.xml and calls loadFile. hasCallback looks for the
 * "music and ambience" timer callback that a successful load is expected to add. The tests cover
 * defaults and file order for music and sfx entries, malformed values that keep their default with
 * a trace, silence entries, repeated scene keys, missing or broken files, and the wildcard key a
 * scene name maps to. Scene names gain a "C" prefix as keys, so "Lobby_scene" is looked up as
 * "CLobby_scene".
 */
#include "engine/sound/CMusicAndAmbience.h"

#include "tests/engine/sound/SoundTestEnv.h"

#include <algorithm>

namespace {

using corecode::sound::CMusic;
using corecode::sound::CMusicAndAmbience;

class CMusicAndAmbienceTableTest : public SoundEngineTest {
protected:
    void SetUp() override {
        SoundEngineTest::SetUp();
        // The main timer must run so that the director's callback registration can be seen in
        // callbackNames.
        startMainTimer();
    }
    std::shared_ptr<CMusicAndAmbience> load(const std::string& body) {
        writeData("external/conf/musicAndAmbience.xml", "<musicAndAmbience>" + body + "</musicAndAmbience>");
        auto director = corecode::create<CMusicAndAmbience>();
        director->loadFile("musicAndAmbience.xml");
        return director;
    }
    static bool hasCallback() {
        const auto names = corecode::CMainTimer::callbackNames();
        return std::find(names.begin(), names.end(), "music and ambience") != names.end();
    }
};

TEST_F(CMusicAndAmbienceTableTest, ScenesAreReadInFileOrderWithTheirDefaults) {
    // The table mixes explicit and omitted attributes, a comment, two unknown tags and an empty
    // scene, so one load checks ordering, defaults and skipping together.
    const auto d = load(R"(
        <scene name="Lobby_scene">
          <music name="lobby.ogg" volume="0.7" panning="-0.2" chance="3" override="1" getoveridden="1"/>
          <sfx name="clock.ogg"/>
          <music name="lobby2.ogg"/>
          <sfx name="wind.ogg" volume="0.3" panning="0.5" chance="4" repeat="-1" countdown="2"/>
          <!-- a comment is no tag -->
          <voice name="x.ogg"/>
        </scene>
        <scene name="Yard_scene"><sfx name="birds.ogg"/></scene>
        <scene name="Empty_scene"/>
        <credits/>)");
    EXPECT_TRUE(d->m_bLoaded);
    EXPECT_TRUE(hasCallback());
    EXPECT_TRUE(traced("Error: Unknown Tag: voice"));
    EXPECT_TRUE(traced("Error: Unknown Tag: credits"));
    // Lobby and Yard both have sfx but only Lobby has music, so these sizes count scenes, not
    // entries.
    EXPECT_TRUE(traced("m_nSizeOfAmbience: 2"));
    EXPECT_TRUE(traced("m_nSizeOfMusic: 1"));
    // A scene with no entries adds no key to either map.
    EXPECT_EQ(d->m_aMusic.count("CEmpty_scene") + d->m_aAmbience.count("CEmpty_scene"), 0u);

    // Checks the fields that music and sfx entries share, with the entry's name attached to any
    // failure.
    const auto shared = [](const CMusic& e, const char* name, double volume, double panning, int chance) {
        EXPECT_EQ(e.m_szName, name);
        EXPECT_EQ(e.m_szSceneName, "CLobby_scene") << name;
        EXPECT_DOUBLE_EQ(e.m_nVolume, volume) << name;
        EXPECT_DOUBLE_EQ(e.m_nPanning, panning) << name;
        EXPECT_EQ(e.m_nChance, chance) << name;
    };
    const auto* music = d->musicList("CLobby_scene");
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->size(), 2u);
    const auto& m0 = *(*music)[0];
    shared(m0, "lobby.ogg", 0.7, -0.2, 3);
    EXPECT_EQ(m0.m_szDir, "Music/");
    EXPECT_EQ(m0.m_nOverride, 1);
    EXPECT_EQ(m0.m_nGetOverriden, 1);
    const auto& m1 = *(*music)[1];
    // Music defaults are volume 1, panning 0, chance 0, and override and get-overridden 0.
    shared(m1, "lobby2.ogg", 1, 0, 0);
    EXPECT_EQ(m1.m_nOverride, 0);
    EXPECT_EQ(m1.m_nGetOverriden, 0);

    const auto* sfx = d->ambienceList("CLobby_scene");
    ASSERT_NE(sfx, nullptr);
    ASSERT_EQ(sfx->size(), 2u);
    const auto& s0 = *(*sfx)[0];
    shared(s0, "clock.ogg", 1, 0, 1);
    EXPECT_EQ(s0.m_szDir, "SFX/ambience/");
    EXPECT_EQ(s0.m_nRepeat, 0);
    // The sfx defaults differ from music: chance 1, repeat 0, countdown 5 with a running countdown
    // value of 0, and enabled.
    EXPECT_EQ(s0.m_nCountDown, 5);
    EXPECT_EQ(s0.m_nCountDownValue, 0);
    EXPECT_TRUE(s0.m_bEnabled);
    const auto& s1 = *(*sfx)[1];
    shared(s1, "wind.ogg", 0.3, 0.5, 4);
    EXPECT_EQ(s1.m_nRepeat, -1);
    EXPECT_EQ(s1.m_nCountDown, 2);
}

TEST_F(CMusicAndAmbienceTableTest, AMalformedAttributeKeepsItsDefaultWithATrace) {
    struct Case {
        const char* attributes;
        double volume, panning;
        int chance, repeat, countdown;
    };
    // Non-numbers, nan, inf, trailing text and a lone "-" are rejected. Surrounding spaces and an
    // exponent are accepted. Chance below 0, repeat below -1, a negative countdown and a
    // fractional countdown are rejected, while chance 0, repeat -1 and countdown 0 are kept.
    const Case cases[] = {
        {R"(volume="loud")", 1, 0, 1, 0, 5},
        {R"(volume="nan" panning="inf")", 1, 0, 1, 0, 5},
        {R"(volume="0.5x" panning="-")", 1, 0, 1, 0, 5},
        {R"(volume=" 0.25 " panning="1e-1")", 0.25, 0.1, 1, 0, 5},
        {R"(chance="often" repeat="twice" countdown="1.5")", 1, 0, 1, 0, 5},
        {R"(chance="-2" repeat="-2" countdown="-1")", 1, 0, 1, 0, 5},
        {R"(chance="0" repeat="-1" countdown="0")", 1, 0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        traces.clear();
        const auto d =
            load(std::string(R"(<scene name="A_scene"><sfx name="rain.ogg" )") + c.attributes + "/></scene>");
        const auto& e = *d->ambienceList("CA_scene")->front();
        EXPECT_DOUBLE_EQ(e.m_nVolume, c.volume) << c.attributes;
        EXPECT_DOUBLE_EQ(e.m_nPanning, c.panning) << c.attributes;
        EXPECT_EQ(e.m_nChance, c.chance) << c.attributes;
        EXPECT_EQ(e.m_nRepeat, c.repeat) << c.attributes;
        EXPECT_EQ(e.m_nCountDown, c.countdown) << c.attributes;
        // Only the two cases whose values are all accepted, picked out by volume 0.25 or chance 0,
        // must trace no "bad" line.
        const bool clean = c.volume == 0.25 || c.chance == 0;
        EXPECT_EQ(traced("musicAndAmbience: bad "), !clean) << c.attributes;
    }
    traces.clear();
    load(R"(<scene name="A_scene"><music name="theme.ogg" volume="x"/></scene>)");
    // The trace names the attribute, the raw value, the tag, the entry name, the scene key and the
    // default used.
    EXPECT_TRUE(traced(R"(musicAndAmbience: bad volume "x" in music "theme.ogg" of CA_scene; using 1)"));
}

TEST_F(CMusicAndAmbienceTableTest, ASilenceReadsOnlyItsLengthAndChanceAndANamelessEntryIsSkipped) {
    // A music entry named "silence" keeps only its length 1500 and chance 2, and drops volume and
    // override. The sfx silence has a bad length, which is traced and left at 0, but its bad
    // volume is never read. Entries with no name or only a space are skipped with a trace.
    const auto d = load(R"(<scene name="A_scene">
        <music name="silence" length="1500" chance="2" volume="0.2" override="1"/>
        <sfx name="silence" length="x" volume="oops"/>
        <music volume="0.5"/>
        <sfx name=" "/>
      </scene>)");
    const auto& music = *d->musicList("CA_scene");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0]->isSilence());
    EXPECT_EQ(music[0]->m_nLength, 1500);
    EXPECT_EQ(music[0]->m_nChance, 2);
    EXPECT_DOUBLE_EQ(music[0]->m_nVolume, 1);
    EXPECT_EQ(music[0]->m_nOverride, 0);
    const auto& sfx = *d->ambienceList("CA_scene");
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(sfx[0]->m_nLength, 0);
    EXPECT_EQ(sfx[0]->m_nChance, 1);
    EXPECT_TRUE(traced(R"(bad length "x")"));
    EXPECT_FALSE(traced(R"(bad volume)")) << "a silence has no volume to read";
    EXPECT_TRUE(traced("musicAndAmbience: a music of CA_scene has no name; skipped"));
    EXPECT_TRUE(traced("musicAndAmbience: a sfx of CA_scene has no name; skipped"));
}

TEST_F(CMusicAndAmbienceTableTest, ALaterSceneWithTheSameKeyReplacesTheListsItHas) {
    // The second A_scene replaces the music list, but the sfx list from the first survives because
    // the second has none. The music count stays 1 because the key is the same.
    const auto d = load(R"(
        <scene name="A_scene"><music name="old.ogg"/><sfx name="old_sfx.ogg"/></scene>
        <scene name="A_scene"><music name="new.ogg"/></scene>)");
    ASSERT_EQ(d->musicList("CA_scene")->size(), 1u);
    EXPECT_EQ(d->musicList("CA_scene")->front()->m_szName, "new.ogg");
    EXPECT_EQ(d->ambienceList("CA_scene")->front()->m_szName, "old_sfx.ogg");
    EXPECT_TRUE(traced("m_nSizeOfMusic: 1"));
}

TEST_F(CMusicAndAmbienceTableTest, AMissingOrBrokenFileLeavesTheDirectorSilentWithATrace) {
    auto missing = corecode::create<CMusicAndAmbience>();
    missing->loadFile("nothing.xml");
    EXPECT_TRUE(traced("musicAndAmbience: could not read external/conf/nothing.xml; no music or ambience"));

    writeData("external/conf/broken.xml", "<musicAndAmbience><scene name=\"A_scene\"><music name=\"a.ogg\">");
    auto broken = corecode::create<CMusicAndAmbience>();
    broken->loadFile("broken.xml");
    EXPECT_TRUE(traced("musicAndAmbience: external/conf/broken.xml is not well-formed XML"));

    // Neither director loaded, both have empty maps, and gotoScene leaves the current scene empty.
    for (const auto& d : {missing, broken}) {
        EXPECT_FALSE(d->m_bLoaded);
        EXPECT_TRUE(d->m_aMusic.empty());
        EXPECT_TRUE(d->m_aAmbience.empty());
        d->gotoScene("CA_scene");
        EXPECT_EQ(d->m_szCurrScene, "");
    }
    EXPECT_FALSE(hasCallback());
    // Three frames with no callback registered must start no voices.
    frames(3);
    EXPECT_EQ(voices(), 0u);
}

TEST_F(CMusicAndAmbienceTableTest, TheWildcardKeyIsTheFamilyOfTheNameWhenOnlyTheFamilyHasMusic) {
    const auto d = load(R"(
        <scene name="Landing%_scene"><music name="landing.ogg"/></scene>
        <scene name="Landing3_scene"><music name="landing3.ogg"/></scene>
        <scene name="Attic%_scene"><music name="attic.ogg"/></scene>
        <scene name="Hall_scene"><music name="hall.ogg"/></scene>
        <scene name="Cellar%_scene"><sfx name="drip.ogg"/></scene>)");
    struct Case {
        const char* scene;
        const char* key;
    };
    // CLanding2_scene, CLanding_scene, CLanding4 and CLanding12_closeup all map to
    // CLanding%_scene, and CAttic2b_scene maps to CAttic%_scene. A name keeps its own key when it
    // is listed itself (CLanding3_scene), when no family key is listed (CHall2_scene,
    // CHall_scene), or when the family key has only sfx and no music (CCellar2_scene).
    const Case cases[] = {
        {"CLanding2_scene", "CLanding%_scene"},
        {"CLanding_scene", "CLanding%_scene"},
        {"CLanding3_scene", "CLanding3_scene"}, // listed by its own name
        {"CLanding12_closeup", "CLanding%_scene"},
        {"CAttic2b_scene", "CAttic%_scene"},  // cut at the first digit
        {"CLanding4", "CLanding%_scene"},     // no "_": the whole name is the head
        {"CHall2_scene", "CHall2_scene"},     // no family listed
        {"CCellar2_scene", "CCellar2_scene"}, // only the music decides
        {"CHall_scene", "CHall_scene"},
    };
    for (const auto& c : cases) EXPECT_EQ(d->checkForWildCard(c.scene), c.key) << c.scene;
}

} // namespace
