#include "tools/demo-data/DemoAreas.h"

namespace demodata {

AreaData frameworkArea() {
    AreaData a;
    a.name = "framework";

    // The effects library: the particle image, the dust mote, the fog band and the light glow.
    a.effects.bitmaps = {
        {"CParticle_img_star2", 32, 32, Pattern::Star, 0xFFFFFFFF},
        {"CParticle_img_glow2", 64, 64, Pattern::RadialGlow, 0xFFFFF2D0},
        {"CRollingFog_img", 512, 192, Pattern::Fog, 0xFFE6EAF0},
        {"CLightGlow_img", 256, 256, Pattern::RadialGlow, 0xFFFFE6B0},
    };
    a.effects.clips = {
        clip("CParticle_img_glow2_mc", {-32, -32, 64, 64}).showing("CParticle_img_glow2"),
        clip("CRollingFogImg1", {0, 0, 1024, 384}).showing("CRollingFog_img"),
        clip("CRollingFogImg2", {0, 0, 1024, 384}).showing("CRollingFog_img"),
        clip("CLightGlowImg", {0, 0, 256, 256}).showing("CLightGlow_img"),
    };

    a.texts = {{"youFound", "You found ITEMNAME."}};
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
    // The hint dialog's, journal's and captions' font.
    a.fonts = {{"hinttext1", "DejaVuSerif.ttf"}};
    return a;
}

} // namespace demodata
