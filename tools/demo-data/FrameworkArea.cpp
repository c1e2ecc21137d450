#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GuiSymbols.h"

#include <string>

namespace demodata {

AreaData frameworkArea() {
    AreaData a;
    a.name = "framework";

    // The effects library: the particle images, the dust mote, the fog band and the light glow.
    a.effects.bitmaps = {
        {"CParticle_img_star2", 32, 32, Pattern::Star, 0xFFFFFFFF},
        {"CParticle_img_glow2", 64, 64, Pattern::RadialGlow, 0xFFFFF2D0},
        // Soft puffs for smoke and splashes (the engines tint them by their colour fade).
        {"CParticle_img_cloud1", 64, 64, Pattern::RadialGlow, 0xFFFFFFFF},
        {"CParticle_img_cloud2", 96, 96, Pattern::RadialGlow, 0xFFFFFFFF},
        {"CRollingFog_img", 512, 192, Pattern::Fog, 0x80E6EAF0},
        {"CLightGlow_img", 256, 256, Pattern::RadialGlow, 0xFFFFE6B0},
    };
    a.effects.clips = {
        clip("CParticle_img_glow2_mc", {-32, -32, 64, 64}).showing("CParticle_img_glow2"),
        clip("CRollingFogImg1", {0, 0, 1024, 384}).showing("CRollingFog_img"),
        clip("CRollingFogImg2", {0, 0, 1024, 384}).showing("CRollingFog_img"),
        clip("CLightGlowImg", {0, 0, 256, 256}).showing("CLightGlow_img"),
    };

    // The dust maps of the scenes with dust: bright where motes may appear. Drawn at a quarter of
    // the stage's size; the effect scales a map to the stage width on both axes.
    for (const char* map : {"Cdust_map_attic", "Cdust_map_church", "Cdust_map_conservatory", "Cdust_map_hallway",
                            "Cdust_map_main_bedroom", "Cdust_map_prelobby", "Cdust_map_title", "Cdust_mask_bathroom",
                            "Cdust_mask_beehives"}) {
        a.assets.bitmaps.push_back({map, 341, 192, Pattern::DustMap, 0xFFFFFFFF});
    }

    // The title sky: four clouds of different sizes and the bird that crosses it.
    a.assets.bitmaps.push_back({"CCloud_img", 320, 120, Pattern::Fog, 0xFFF4F6FA});
    a.assets.bitmaps.push_back({"CBird_img", 48, 48, Pattern::Star, 0xFF2A2A30});
    const Box cloudBoxes[] = {{0, 0, 260, 90}, {0, 0, 360, 130}, {0, 0, 300, 110}, {0, 0, 220, 80}};
    for (int i = 0; i < 4; ++i)
        a.assets.clips.push_back(clip("CCloud_" + std::to_string(i), cloudBoxes[i]).showing("CCloud_img"));
    a.assets.clips.push_back(clip("CBird_anim", {-24, -12, 48, 24}).showing("CBird_img"));

    // A demo location for the scene manager's own tests: a room with a four-state chest (a
    // frame-saved object), a hotspot to its close-up, and the close-up. No game scene uses them.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CDemoRoom_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2B3A4A)
                .child("FS_demoChest", clip("demo_chest", {0, 0, 320, 220}).withFrames(4).withColor(0xFF8A5A2B), 520,
                       400)
                .child("closeup_link", clip("closeup_link", {0, 0, 220, 260}).withColor(0xFF4A6A3A), 120, 300)
                // An item to pick up and a lock to use it on (the GUI bar's end-to-end tests).
                .child("demo_hammer", clip("demo_hammer", {-70, -40, 140, 80}).captioned("hammer"), 1000, 300)
                .child("lock_link", clip("lock_link", {0, 0, 120, 120}).withColor(0xFF6A3A3A), 1150, 420),
            clip("CDemoCloseup_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A2B4A),
        });

    a.texts = {{"youFound", "You found ITEMNAME."},
               {"demoRoom1", "A quiet demo room. The chest in the middle remembers how you left it."}};
    a.sounds = {
        {"SFX/shared/find_item.ogg", {523.25, 659.25, 783.99}, 90, 0.5},
        {"SFX/shared/sfx_slider.ogg", {587.33}, 120, 0.5},
        {"Music/title.ogg", {261.63, 329.63, 392.0, 329.63, 293.66, 349.23}, 500, 0.35},
        {"Music/end.ogg", {392.0, 329.63, 261.63, 196.0}, 600, 0.35},
        {"SFX/ambience/wind_soft.ogg", {110.0, 116.54}, 700, 0.2},
    };
    a.musicScenes = {
        {"Title_scene",
         {{"title.ogg", {{"volume", "0.8"}, {"chance", "0"}, {"override", "1"}}}},
         {{"wind_soft.ogg", {{"volume", "0.5"}, {"chance", "2"}, {"countdown", "3"}}}}},
        {"Credit_scene",
         {{"end.ogg", {{"volume", "0.8"}, {"chance", "0"}, {"override", "1"}, {"getoveridden", "1"}}}},
         {}},
    };
    // The GUI bar, the inventory's highlight and every item's tile and name.
    addGuiSymbols(a);
    // The hint dialog's, journal's and captions' font.
    a.fonts = {{"hinttext1", "DejaVuSerif.ttf"}};
    return a;
}

} // namespace demodata
