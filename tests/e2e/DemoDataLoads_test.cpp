#include "engine/app/CG.h"
#include "platform/assets/AssetManifest.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/media/Sound.h"
#include "platform/text/FontRegistry.h"
#include "swf/CAssetLoader.h"
#include "swf/CSwf.h"
#include "swf/definitions/CDictionaryObject.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;
using Kind = swfnew::dictionaryObjects::CDictionaryObjectTypes;

// The manifest's entries: (type word, path).
std::vector<std::pair<std::string, std::string>> manifestEntries(const std::filesystem::path& folder) {
    std::ifstream in(folder / "manifest");
    std::vector<std::pair<std::string, std::string>> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        entries.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return entries;
}

// Every file of the demo data goes through the loader the game reads it with, and none of them
// has anything to complain about.
TEST(DemoDataLoads, EveryFileOfTheDemoDataPassesTheGamesOwnLoadersWithoutAWarning) {
    GameHarness game;
    ASSERT_TRUE(game.boot()); // the manifest, conf.xml, the text table, the music table, both libraries
    ASSERT_FALSE(game.exitRequested());

    int symbols = 0;
    for (const auto& [name, library] : CG::assetLoader->libraries()) {
        for (const auto& [symbol, definition] : library->m_aDictionaryNames) {
            const std::string id = name + ":" + symbol;
            if (definition->m_nBaseType == Kind::TYPE_MOVIECLIP) {
                const auto clip = CG::assetLoader->getMovieClip(id);
                EXPECT_NE(clip, nullptr) << id;
            } else {
                EXPECT_EQ(definition->m_nBaseType, Kind::TYPE_IMAGE) << id;
                EXPECT_NE(CG::assetLoader->getBitmapData(id), nullptr) << id;
            }
            ++symbols;
        }
    }
    EXPECT_GE(symbols, 9); // the catcher and the effects library at least

    int files = 0;
    for (const auto& [type, path] : manifestEntries(game.dataFolder())) {
        const auto assetType = platform::assets::AssetManifest::parseType(type);
        ASSERT_TRUE(assetType.has_value()) << type;
        EXPECT_TRUE(platform::assets::Assets::exists(path, assetType)) << path;
        ++files;
        switch (*assetType) {
            case platform::assets::AssetType::Sound:
            case platform::assets::AssetType::Music: {
                const auto sound = *assetType == platform::assets::AssetType::Music
                                       ? flash::media::Sound::loadStreamed(path)
                                       : flash::media::Sound::load(path);
                ASSERT_NE(sound, nullptr) << path;
                EXPECT_TRUE(sound->isLoaded()) << path;
                EXPECT_GT(sound->length(), 40) << path;
                break;
            }
            case platform::assets::AssetType::Font: {
                // Looked up by the file's name, used by its family name: the two must agree.
                const auto face = platform::text::FontRegistry::instance().registerFile(path);
                ASSERT_NE(face, nullptr) << path;
                EXPECT_EQ(face->family(), std::filesystem::path(path).stem().string());
                break;
            }
            case platform::assets::AssetType::Image:
                EXPECT_NE(platform::assets::Assets::getBitmapData(path), nullptr) << path;
                break;
            case platform::assets::AssetType::Text: {
                // The hint and journal readers come with the framework; until then the files must at least parse.
                pugi::xml_document doc;
                EXPECT_TRUE(doc.load_file((game.dataFolder() / path).c_str())) << path;
                break;
            }
            default: break;
        }
    }
    EXPECT_GE(files, 19);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

} // namespace
