// The block toy played with the mouse on the demo data: cubes rolled and slid until they spell the
// word, the drawer and its matchstick, the taps, and the console's skip.
#include "engine/app/CG.h"
#include "engine/devtools/CCommandList.h"
#include "engine/devtools/CCommander.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/childroom/CBlockToy_scene.h"
#include "locations/house/childroom/CToyCube.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace house;

namespace {

const char* const kDrawer = "scene/FS_matchDrawer";
// Where the demo data's drawer stands shut.
constexpr double kDrawerShutX = 1040;

std::shared_ptr<CToyBlock> block(const std::string& name) {
    const auto toy = current<CBlockToy_scene>();
    if (!toy) return nullptr;
    for (const auto& b : toy->m_aBlocks)
        if (b->m_pClip && b->m_pClip->name() == name) return b;
    return nullptr;
}

std::optional<std::string> letterOf(const std::string& cube) {
    const auto b = block(cube);
    return b ? b->getLetter() : std::nullopt;
}

// A drag on a block with the mouse: pressed at (x, y) of the block, moved `steps` frames by
// (dx, dy) each, then held still long enough that it is let go without a throw. `during` runs
// halfway through the move.
void dragBlock(GameHarness& game, const std::string& name, double x, double y, double dx, double dy, int steps,
               const std::function<void()>& during = nullptr) {
    const auto clip = game.clip("scene/blocks/" + name);
    ASSERT_NE(clip, nullptr);
    std::vector<flash::geom::Point> path;
    for (int i = 0; i <= steps; ++i) path.push_back(clip->localToGlobal({x + dx * i, y + dy * i}));
    game.pressAt(path[0].x, path[0].y);
    for (int i = 1; i <= steps; ++i) {
        game.moveTo(path[i].x, path[i].y);
        if (during && i == steps / 2) during();
    }
    for (int i = 0; i < 8; ++i) game.moveTo(path.back().x, path.back().y);
    game.releaseAt(path.back().x, path.back().y);
    game.runFrames(2);
}

// Rolls a cube over by about `faces` faces (down for more, up for fewer).
void roll(GameHarness& game, const std::string& cube, int faces, const std::function<void()>& during = nullptr) {
    dragBlock(game, cube, 50, 50, 0, faces > 0 ? 10 : -10, 10 * std::abs(faces) - 1, during);
}

// Slides a block sideways by `dx` pixels.
void slide(GameHarness& game, const std::string& name, double dx) {
    dragBlock(game, name, 19, 22, dx > 0 ? 10 : -10, 0, static_cast<int>(std::abs(dx) / 10));
}

std::vector<Step> blockToyWalk() {
    return {
        {"the cubes rolled to F, L, A, M and E and slid into order: the drawer opens",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::BlockToy));
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::ChildBedroom));
             EXPECT_EQ(letterOf("fovk"), "f");
             EXPECT_EQ(letterOf("aixt"), "i");
             EXPECT_EQ(letterOf("enwu"), std::nullopt) << "a blank face";
             EXPECT_EQ(letterOf("lgyp"), "p");
             EXPECT_EQ(letterOf("mzsd"), "m");
             roll(game, "aixt", -1);
             EXPECT_EQ(letterOf("aixt"), "a");
             roll(game, "enwu", 2, [&game] {
                 EXPECT_EQ(letterOf("enwu"), "u") << "half rolled";
                 game.keepScreenshot("childroom-blocktoy-mid-roll");
             });
             EXPECT_EQ(letterOf("enwu"), "e");
             roll(game, "lgyp", 1);
             EXPECT_EQ(letterOf("lgyp"), "l");
             EXPECT_DOUBLE_EQ(block("lgyp")->m_pClip->x(), 300) << "a roll does not slide the cube";
             slide(game, "lgyp", -180);
             EXPECT_DOUBLE_EQ(block("lgyp")->m_pClip->x(), 120);
             EXPECT_EQ(game.progressFrame("FS_matchDrawer"), 1) << "MEALF is not the word";
             // Solved as soon as the M passes the E; from then on the blocks stay where they are.
             slide(game, "mzsd", -220);
             const double solvedAt = block("mzsd")->m_pClip->x();
             EXPECT_LE(solvedAt, 480);
             EXPECT_GT(solvedAt, 300);
             EXPECT_TRUE(game.traced("solved!"));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2) << "the drawer slides out";
             EXPECT_TRUE(played(game, "matchdrawer"));
             // Solved, the blocks stay put and the cubes sit on whole faces.
             for (const auto& b : current<CBlockToy_scene>()->m_aBlocks) EXPECT_TRUE(b->m_bClunked);
             const auto cube = std::dynamic_pointer_cast<CToyCube>(block("enwu"));
             EXPECT_TRUE(cube->roll().top().height == 100 || cube->roll().bottom().height == 100);
             slide(game, "mzsd", 100);
             EXPECT_DOUBLE_EQ(block("mzsd")->m_pClip->x(), solvedAt);
             game.runFor(1100);
             EXPECT_DOUBLE_EQ(movieClip(game, kDrawer)->x(), kDrawerShutX + 100);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_matchDrawer"), 3);
             EXPECT_FALSE(game.hasItem(item::matchstick));
         }},
        {"the matchstick taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::BlockToy));
             game.click(std::string(kDrawer) + "/matches");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::matchstick));
             EXPECT_TRUE(game.hintRetired(64));
             ASSERT_TRUE(game.gotoScene(scene::BlockToy));
             EXPECT_DOUBLE_EQ(movieClip(game, kDrawer)->x(), kDrawerShutX + 100) << "the drawer stays out";
             EXPECT_DOUBLE_EQ(block("mzsd")->m_pClip->x(), 520) << "every visit starts from the art";
             EXPECT_FALSE(block("mzsd")->m_bClunked) << "the blocks move again";
             slide(game, "mzsd", -100);
             EXPECT_DOUBLE_EQ(block("mzsd")->m_pClip->x(), 420);
         }},
    };
}

} // namespace

TEST(BlockToy, RolledAndSlidIntoTheWordByTheMouseItGivesTheMatchstick) { groundfloor::playThrough(blockToyWalk()); }

TEST(BlockToy, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("blocktoy", blockToyWalk()); }

// A plain block pushed into the rack's end taps once as the contact starts, below half strength,
// and not again while it is held against it.
TEST(BlockToy, APlainBlockTapsTheRackEndOnceAndSoftly) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::BlockToy));
    const auto clip = game.clip("scene/blocks/block1");
    const flash::geom::Point start = clip->localToGlobal({19, 22});
    const flash::geom::Point far = clip->localToGlobal({19 + 300, 22});
    game.pressAt(start.x, start.y);
    game.moveTo(far.x, far.y);
    game.runFrames(3);
    ASSERT_TRUE(played(game, "blocktoy"));
    const auto tap = corecode::sound::CSoundManager::getSound("blocktoy");
    ASSERT_NE(tap, nullptr);
    EXPECT_GT(tap->m_nBaseVolume, 0);
    EXPECT_LT(tap->m_nBaseVolume, 0.5);
    const double firstTap = tap->m_nTimeLastPlayed;
    game.runFrames(10);
    EXPECT_EQ(tap->m_nTimeLastPlayed, firstTap) << "held against the end it does not tap again";
    EXPECT_DOUBLE_EQ(block("block1")->m_pClip->x(), 715 - 38);
    game.releaseAt(far.x, far.y);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

// The console's skip opens the drawer and fixes the blocks; an open drawer offers no skip.
TEST(BlockToy, TheConsolesSkipOpensTheDrawerAndFixesTheBlocks) {
    GameHarness::Options options;
    options.developerConsole = true;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::BlockToy));
    auto& commands = *CG::commander->m_commandList;
    ASSERT_TRUE(commands.m_cbSkip);
    commands.executeCommand({"skipPuzzle"});
    EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2);
    EXPECT_EQ(game.progressFrame("FS_matchDrawer"), 3);
    for (const auto& b : current<CBlockToy_scene>()->m_aBlocks) EXPECT_TRUE(b->m_bClunked);
    EXPECT_FALSE(game.traced("solved!")) << "skipped, not solved";
    ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
    ASSERT_TRUE(game.gotoScene(scene::BlockToy));
    EXPECT_FALSE(commands.m_cbSkip) << "nothing left to skip";
}
