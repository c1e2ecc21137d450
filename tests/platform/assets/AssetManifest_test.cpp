/*
 * Tests the asset manifest parser and its id normaliser. Each line of the manifest is a type word
 * and a path. The parser maps each normalised path to an AssetType, skipping blank and # lines,
 * and traces every rejected line with its 1-based number. normaliseId turns an id into its
 * canonical form, or refuses it if it is empty or could leave the game folder.
 */
#include "platform/assets/AssetManifest.h"
#include "tests/platform/image/ImageFixtures.h"

#include <gtest/gtest.h>

using platform::assets::AssetManifest;
using platform::assets::AssetType;
using quillane::test::TraceCapture;

TEST(AssetManifest, ReadsTypedPathsAndSkipsBadLinesWithTheirNumbers) {
    TraceCapture traces;
    // The type word is matched regardless of case, a tab or spaces separate it from the path, CRLF
    // endings and trailing spaces are dropped, and a path may contain spaces.
    const auto manifest = AssetManifest::parse("# assets of the game\r\n"
                                               "\r\n"
                                               "IMAGE assets_windows/publ_splash.png\r\n"
                                               "music\texternal/audio/Music/title.ogg\n"
                                               "TEXT   external/text/en/my text.xml   \n"
                                               "PICTURE assets/a.png\n"
                                               "BINARY\n"
                                               "BINARY ./assets//assets.swf\n"
                                               "SOUND assets/assets.swf\n"
                                               "FONT ../fonts/outside.ttf");
    EXPECT_EQ(manifest.size(), 4u);
    EXPECT_EQ(manifest.find("assets_windows/publ_splash.png"), AssetType::Image);
    EXPECT_EQ(manifest.find("external/audio/Music/title.ogg"), AssetType::Music);
    EXPECT_EQ(manifest.find("external/text/en/my text.xml"), AssetType::Text);
    // The eighth line's ./assets//assets.swf normalises to the same id as the ninth line, so the
    // duplicate is judged after normalisation and the later SOUND entry is the one dropped.
    EXPECT_EQ(manifest.find("assets/assets.swf"), AssetType::Binary); // the first entry counts
    // A line with an unknown type is skipped entirely rather than stored with some default type.
    EXPECT_EQ(manifest.find("assets/a.png"), std::nullopt);

    const std::vector<std::string> expected = {
        "manifest line 6: unknown type \"PICTURE\"",
        "manifest line 7: no path",
        "manifest line 9: \"assets/assets.swf\" is listed twice",
        "manifest line 10: refused the path \"../fonts/outside.ttf\"",
    };
    ASSERT_EQ(traces.lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(traces.lines()[i].find(expected[i]), std::string::npos) << traces.lines()[i];
}

// Ids come from game data; anything that could name a file outside the game folder is not a path.
TEST(AssetManifest, NormalisedIdsStayInsideTheFolder) {
    // Dot and empty segments and a trailing slash vanish. A whole .. segment is refused even when
    // it would not climb out, as with assets/.., though ..hidden is an ordinary name. Absolute
    // paths, the backslash form, an embedded NUL and ids that reduce to nothing are refused.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"assets/fonts/Arial.ttf", "assets/fonts/Arial.ttf"},
        {"./assets//fonts/./Arial.ttf", "assets/fonts/Arial.ttf"},
        {"assets/", "assets"},
        {"dir/..hidden/x", "dir/..hidden/x"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"../secret.txt", std::nullopt},
        {"assets/../../secret.txt", std::nullopt},
        {"assets/..", std::nullopt},
        {"..\\secret.txt", std::nullopt},
        {std::string_view("a\0b", 3), std::nullopt},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(AssetManifest::normaliseId(id), expected) << id;
}
