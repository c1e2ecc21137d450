// The hatch, the dark tunnel with its bucket, and the tunnel's exit on the demo data.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "tests/locations/house/cellar/FuseboxTunnelSteps.h"

using namespace house;
using namespace fuseboxtunnel;
using groundfloor::movieClip;
using groundfloor::text;

namespace {
// The tunnel's lit layer: hidden while the tunnel is dark, its frame picks where the bucket lies,
// and it holds the buckets and the exit link.
const char* const kLight = "scene/FS_tunnelBucket";
}

TEST(Tunnel, EachPlaceGoesBackWhereItCameFrom) {
    struct Case {
        const char* scene;
        const char* back;
    };
    // Each pair is a scene and the scene its back link must name once arrived there.
    const std::vector<Case> cases{{scene::Barrel, scene::Cellar},
                                  {scene::Fusebox, scene::Cellar},
                                  {scene::Hatch, scene::Cellar},
                                  {scene::Tunnel, scene::Hatch},
                                  {scene::TunnelExit, scene::Tunnel}};
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(game.gotoScene(c.scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(c.back));
    }
}

TEST(Tunnel, TheHatchSpeaksOnTheFirstVisitOnly) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Hatch));
    game.runFor(700);
    // After 700 ms the first visit shows the caption and sets the flag that keeps later visits
    // silent, as the zero alpha on the return shows.
    EXPECT_EQ(game.captionText(), text("cellar9"));
    EXPECT_TRUE(game.progressFlag("tunnelReveal_first"));
    ASSERT_TRUE(game.gotoScene(scene::Tunnel));
    game.runFor(2000);
    ASSERT_TRUE(game.gotoScene(scene::Hatch));
    game.runFor(700);
    EXPECT_EQ(game.captionAlpha(), 0);
    game.click("scene/tunnel_link");
    EXPECT_EQ(game.requestedScene(), scene::Tunnel);
}

TEST(Tunnel, TheBucketWhereTheWellDroppedItCanBeTakenOnlyInTheLight) {
    // Spots 1 to 4 are the frames the bucket position is seeded with; spot 1 holds no bucket, and
    // spot n shows the clip named bucket n-1.
    for (const int spot : {1, 2, 3, 4}) {
        SCOPED_TRACE(spot);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::tunnelBucket, spot);
        ASSERT_TRUE(game.gotoScene(scene::Tunnel));
        EXPECT_FALSE(game.clip(kLight)->visible()) << "dark";
        EXPECT_EQ(movieClip(game, kLight)->currentFrame(), spot);
        const std::string bucket = std::string(kLight) + "/bucket" + std::to_string(spot - 1);
        if (spot > 1) {
            // In the dark the press lands on the darkness, not on the bucket.
            game.click(bucket);
            EXPECT_EQ(game.captionText(), text("tunnel1"));
            EXPECT_FALSE(game.hasItem(item::bucket));
        }
        lightTunnel(game);
        EXPECT_TRUE(game.clip(kLight)->visible());
        EXPECT_TRUE(game.hintRetired(92));
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(game.find(std::string(kLight) + "/bucket" + std::to_string(other)) != nullptr, other == spot - 1)
                << "bucket" << other;
        // Taking the bucket sets both the stored frame and the lit layer back to 1, the empty
        // spot, so it does not reappear.
        if (spot > 1) {
            game.click(bucket);
            EXPECT_TRUE(game.hasItem(item::bucket));
            EXPECT_EQ(game.progressFrame(key::tunnelBucket), 1);
            EXPECT_EQ(movieClip(game, kLight)->currentFrame(), 1);
        }
        // Dark again on the next visit; the exit is lit with the rest.
        ASSERT_TRUE(game.gotoScene(scene::Hatch));
        ASSERT_TRUE(game.gotoScene(scene::Tunnel));
        EXPECT_FALSE(game.clip(kLight)->visible());
        // A taken bucket leaves frame 1; spot 1 never had one and stays at 1 as well.
        EXPECT_EQ(movieClip(game, kLight)->currentFrame(), spot > 1 ? 1 : spot);
        EXPECT_TRUE(game.hasItem(item::flashlight));
        game.click(std::string(kLight) + "/exit_link");
        // In the dark the click changes nothing, so the last requested scene is still the tunnel
        // from the visit above.
        EXPECT_EQ(game.requestedScene(), scene::Tunnel) << "no way out in the dark";
        lightTunnel(game);
        game.click(std::string(kLight) + "/exit_link");
        EXPECT_EQ(game.requestedScene(), scene::TunnelExit);
    }
}
