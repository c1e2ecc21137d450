/*
 * Checks the table that maps XML element names to their text. Lookups ignore case, and the first
 * element of a name wins over later ones, even across loaded files. Each text is taken as the XML
 * reader delivers it. Malformed, empty or unreadable input is traced and leaves the table as it
 * was.
 */
#include "engine/CTextTagReader.h"
#include "tests/engine/EngineTestEnv.h"
#include "tests/engine/TestFiles.h"

namespace {

using CTextTagReaderTest = EngineTest;

TEST_F(CTextTagReaderTest, LookupsIgnoreCaseAndTheFirstDuplicateWins) {
    CTextTagReader r;
    r.loadXMLText("<texts><yard4>A locked gate.</yard4><CELLAR5>Dark.</CELLAR5>"
                  "<Dup>first</Dup><dup>second</dup></texts>",
                  "test");
    struct Case {
        const char* tag;
        const char* text;
    };
    const Case cases[] = {
        {"yard4", "A locked gate."},
        {"YARD4", "A locked gate."},
        {"cellar5", "Dark."},
        {"Cellar5", "Dark."},
        {"dup", "first"},
        {"DUP", "first"},
        {"nowhere", ""},
    };
    // A tag that was never loaded gives an empty text, not an error.
    for (const auto& c : cases) EXPECT_EQ(r.getText(c.tag), c.text) << c.tag;
    // Neither duplicates nor misses write any trace line.
    EXPECT_TRUE(traces.empty());
}

TEST_F(CTextTagReaderTest, TextIsTakenAsTheReaderDeliversIt) {
    CTextTagReader r;
    r.loadXMLText("<t>\n<a>  padded  </a><b><![CDATA[<i>raw</i>]]></b><c>x &amp; y<!-- note --></c>"
                  "<d attr=\"1\">first<e>nested</e>rest</d><blank> </blank></t>",
                  "test");
    EXPECT_EQ(r.getText("a"), "  padded  ");
    EXPECT_EQ(r.getText("b"), "<i>raw</i>");
    // The entity is decoded and the comment is dropped.
    EXPECT_EQ(r.getText("c"), "x & y");
    // Only the text before the first child element counts; "rest" after the child is lost.
    EXPECT_EQ(r.getText("d"), "first");
    EXPECT_EQ(r.getText("blank"), " ");
    // The five entries are a, b, c, d and blank; the root t and the nested e are not among them.
    EXPECT_EQ(r.tags().size(), 5u);
}

TEST_F(CTextTagReaderTest, AnEmptyElementGivesAnEmptyTextAndATrace) {
    CTextTagReader r;
    r.loadXMLText("<conf><overridefont/><language>en</language></conf>", "conf");
    // A self-closing element still gets an entry, with empty text.
    EXPECT_EQ(r.getText("overridefont"), "");
    EXPECT_EQ(r.getText("language"), "en");
    EXPECT_TRUE(traced("CTextTagReader: tag overridefont has no text"));
}

TEST_F(CTextTagReaderTest, BadInputLeavesTheTableAsItWasWithATrace) {
    CTextTagReader r;
    r.loadXMLText("<t><kept>yes</kept></t>", "good");
    // The unclosed element makes the whole text rejected, so nothing from it is added.
    r.loadXMLText("<t><open>never closed</t>", "broken.xml");
    EXPECT_TRUE(tracedPart("CTextTagReader: broken.xml is not well-formed XML"));
    r.loadXMLText("", "empty.xml");
    r.loadXMLText("\x01\x02garbage", "binary.xml");
    r.loadXMLFile("no/such/folder/text.xml");
    EXPECT_TRUE(traced("CTextTagReader: could not read no/such/folder/text.xml"));
    // Only "kept", from the first good load, survives the four failed loads after it.
    EXPECT_EQ(r.tags().size(), 1u);
    EXPECT_EQ(r.getText("kept"), "yes");
}

TEST_F(CTextTagReaderTest, ASecondFileAppendsAndEarlierTextsStillWin) {
    const auto dir = testFolder("text_tag_reader");
    writeFile(dir / "a.xml", "<t><one>1</one><both>from a</both></t>");
    writeFile(dir / "b.xml", "<t><two>2</two><BOTH>from b</BOTH></t>");
    CTextTagReader r;
    r.loadXMLFile((dir / "a.xml").string());
    r.loadXMLFile((dir / "b.xml").string());
    EXPECT_EQ(r.getText("one"), "1");
    EXPECT_EQ(r.getText("two"), "2");
    // BOTH in b.xml matches "both" case-blind, so the text from a.xml, loaded first, stays.
    EXPECT_EQ(r.getText("both"), "from a");
}

} // namespace
