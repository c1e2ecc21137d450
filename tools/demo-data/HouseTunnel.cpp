#include "tools/demo-data/HouseLocations.h"

namespace demodata {

void addTunnel(AreaData& a) {
    // The tunnel is black until the flashlight shows what its light clip holds: the lit walls, the
    // exit, and the bucket at one of its three spots.
    ClipSpec lit = clip("FS_tunnelBucket", {0, 0, 1363, 640})
                       .withFrames(4)
                       .withColor(0xFF7A6A4E)
                       .saying({"lit tunnel", "lit tunnel", "lit tunnel", "lit tunnel"})
                       .child("exit", clip("exit", {0, 0, 220, 320}).withColor(0xFF201A14).captioned("exit"), 1080, 160)
                       .child("exit_link", hotspot("exit_link", 220, 320), 1080, 160);
    const double spots[][2] = {{180, 470}, {560, 500}, {860, 450}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        lit.child("bucketArt" + n, clip("bucketArt" + n, {0, 0, 90, 90}).withColor(0xFF9AA0A8).captioned("bucket"),
                  spots[i][0], spots[i][1], i + 2, i + 2)
            .child("bucket" + n, hotspot("bucket" + n, 90, 90), spots[i][0], spots[i][1], i + 2, i + 2);
    }
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CTunnel_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF08080A)
                // Under the light clip, which hides it once lit: all a player sees while it is dark.
                .child("darkness",
                       clip("darkness", {0, 0, 1363, 640}).withColor(0xFF121216).captioned("pitch dark tunnel"), 0, 0)
                .child("FS_tunnelBucket", lit, 0, 0)
                // Over everything while dark; the light takes it away.
                .child("torch_link", hotspot("torch_link", 1363, 640), 0, 0),
            clip("CTunnelExit_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF1C1A16)
                .child("steps",
                       clip("steps", {0, 0, 300, 360}).withColor(0xFF4A4236).captioned("steps up to the church"), 530,
                       160)
                .child("out_link", hotspot("out_link", 300, 360), 530, 160),
        });
    a.sounds.push_back({"SFX/tunnel_scene/torch.ogg", {523.25}, 100, 0.4});
}

} // namespace demodata
