/*
 * Pins down how the font registry names, finds, loads and falls back to faces, using the fixture's
 * copied DejaVu files and checking the trace lines it emits. find only looks among registered
 * faces. resolve also loads from the font folder and falls back to the default family.
 */
#include "FontFixture.h"

#include <fstream>

namespace {

using FontRegistryTest = FontFixture;

TEST_F(FontRegistryTest, ARegisteredFileIsKnownByItsFamilyNameAndStyle) {
    auto regular = registry().registerFile(fontPath("DejaVuSans.ttf"));
    auto bold = registry().registerFile(fontPath("DejaVuSans-Bold.ttf"));
    ASSERT_TRUE(regular && bold);
    EXPECT_EQ(regular->family(), "DejaVu Sans");
    EXPECT_EQ(bold->family(), "DejaVu Sans");
    EXPECT_FALSE(regular->bold());
    EXPECT_TRUE(bold->bold());
    // Registering the same path again returns the same shared face rather than loading it a second
    // time.
    EXPECT_EQ(registry().registerFile(fontPath("DejaVuSans.ttf")), regular) << "a path loads once";

    // Family lookup ignores case.
    EXPECT_EQ(registry().find("dejavu sans"), regular);
    EXPECT_EQ(registry().find("DejaVu Sans", true), bold);
    EXPECT_EQ(registry().find("DejaVuSans-Bold"), bold) << "file names find fonts too";
    EXPECT_EQ(registry().find("DejaVuSans.ttf"), regular);
    // Serif was never registered here, and find does not load it from the folder.
    EXPECT_EQ(registry().find("DejaVu Serif"), nullptr);
    EXPECT_TRUE(m_traces.empty());
}

TEST_F(FontRegistryTest, AnUnregisteredNameIsLoadedFromTheFontFolder) {
    auto face = registry().resolve("DejaVuSerif");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->family(), "DejaVu Serif");
    // The face that resolve loaded is now registered, so find returns it.
    EXPECT_EQ(registry().find("DejaVu Serif"), face);
    EXPECT_EQ(registry().resolve("DejaVuSansMono.ttf")->family(), "DejaVu Sans Mono");
    EXPECT_TRUE(m_traces.empty());
}

TEST_F(FontRegistryTest, AMissingFontGivesOneWarningAndTheDefaultFont) {
    registry().registerFile(fontPath("DejaVuSerif.ttf"));
    registry().setDefaultFamily("DejaVu Serif");
    auto first = registry().resolve("NoSuchFont");
    // Differs from the first miss only in case and boldness, and must add no second warning.
    auto second = registry().resolve("nosuchfont", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->family(), "DejaVu Serif");
    EXPECT_EQ(second->family(), "DejaVu Serif");
    ASSERT_EQ(m_traces.size(), 1u);
    EXPECT_NE(m_traces[0].find("Font not found: NoSuchFont, using DejaVu Serif"), std::string::npos) << m_traces[0];
    EXPECT_EQ(registry().resolve(""), first) << "no name means the default font, silently";
    EXPECT_EQ(m_traces.size(), 1u);
}

TEST_F(FontRegistryTest, WithoutAChosenDefaultTheSystemsDejaVuSansStandsIn) {
    // Only the mono file is registered, yet the default comes out as DejaVu Sans.
    registry().registerFile(fontPath("DejaVuSansMono.ttf"));
    auto face = registry().defaultFace();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->family(), "DejaVu Sans");
    EXPECT_TRUE(registry().defaultFace(true)->bold()) << "a bold default comes from the bold file";
}

TEST_F(FontRegistryTest, ADamagedFontFileIsTracedAndNotRegistered) {
    {
        std::ofstream out(fontPath("Broken.ttf"), std::ios::binary);
        out << "this is not a font";
    }
    EXPECT_EQ(registry().registerFile(fontPath("Broken.ttf")), nullptr);
    ASSERT_EQ(m_traces.size(), 1u);
    EXPECT_NE(m_traces[0].find("Font file is damaged or not a font: "), std::string::npos) << m_traces[0];
    EXPECT_EQ(registry().registerFile(fontPath("Absent.ttf")), nullptr);
    // Damaged content is traced, while a missing path returns null without a trace.
    EXPECT_EQ(m_traces.size(), 1u) << "a file that is not there is the caller's to report";
    EXPECT_EQ(registry().registerBytes({}, "empty bytes"), nullptr);
}

// Guards against font names from art files reading arbitrary paths.
TEST_F(FontRegistryTest, NamesWithFolderPartsNeverReachTheDisk) {
    // folder() is the parent of the fonts folder, so the copy sits one level above where lookups
    // should reach.
    std::filesystem::copy_file(fontPath("DejaVuSerif.ttf"), folder() / "Outside.ttf");
    auto face = registry().resolve("../Outside");
    ASSERT_TRUE(face);
    // The name resolves to some fallback face, not the Serif copy outside the folder.
    EXPECT_NE(face->family(), "DejaVu Serif");
    EXPECT_EQ(registry().find("DejaVu Serif"), nullptr);
}

} // namespace
