/*
 * Checks the configuration that an XML file is read into: console switch, language, debug alpha,
 * game string and font override, each key matched without regard to case, with the text tag table
 * kept for later lookups.
 */
#include "engine/app/Conf.h"
#include "tests/engine/EngineTestEnv.h"
#include "tests/engine/TestFiles.h"

#include <cmath>

namespace {

using ConfTest = EngineTest;

// Wraps the body in a conf root, writes it to a fresh scratch file and loads it.
Conf confWith(const std::string& body) {
    const auto dir = testFolder("conf");
    writeFile(dir / "conf.xml", "<conf>" + body + "</conf>");
    return Conf((dir / "conf.xml").string());
}

TEST_F(ConfTest, TheConsoleIsOffOnlyForAnIntegerZero) {
    struct Case {
        const char* body;
        bool console;
    };
    const Case cases[] = {
        {"<console>0</console>", false},
        {"<CONSOLE> 0 </CONSOLE>", false},
        {"<console>0x0</console>", false},
        {"<console>1</console>", true},
        {"<console>abc</console>", true},
        {"<console></console>", true},
        {"<console/>", true},
        {"", true},
    };
    // Only text that reads as integer zero, hex included, turns the console off; empty, missing or
    // non-numeric text leaves it on.
    for (const auto& c : cases) EXPECT_EQ(confWith(c.body).CONSOLE, c.console) << c.body;
}

TEST_F(ConfTest, KeysAreReadWithoutRegardToCase) {
    const Conf conf = confWith("<Language>en</Language><alpha>0.35</alpha><gamestr>qa</gamestr>"
                               "<overrideFont>Serif</overrideFont>");
    EXPECT_EQ(conf.m_szLanguage, "en");
    EXPECT_DOUBLE_EQ(conf.m_nDebugAlpha, 0.35);
    EXPECT_EQ(conf.GAMESTR, "qa");
    EXPECT_EQ(conf.m_overridefont, "Serif");
    ASSERT_NE(conf.m_pTextTag, nullptr);
    // The kept table answers case-blind as well.
    EXPECT_EQ(conf.m_pTextTag->getText("LANGUAGE"), "en");
}

TEST_F(ConfTest, MissingKeysReadAsEmptyAndAMissingAlphaIsNotANumber) {
    const Conf conf = confWith("<console>0</console>");
    EXPECT_EQ(conf.m_szLanguage, "");
    // A missing alpha is NaN rather than zero.
    EXPECT_TRUE(std::isnan(conf.m_nDebugAlpha));
}

TEST_F(ConfTest, AMissingFileLeavesDefaultsAndATrace) {
    const Conf conf("no/such/conf.xml");
    // With no file the console keeps its default of on.
    EXPECT_TRUE(conf.CONSOLE);
    EXPECT_EQ(conf.m_szLanguage, "");
    EXPECT_TRUE(traced("CTextTagReader: could not read no/such/conf.xml"));
}

} // namespace
