#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GuiSymbols.h"

#include <string>

namespace demodata {
namespace {

// The bureau's journal, long enough (some three thousand words) that its page needs scrolling:
// dated entries built from a fixed set of sentences, so the text is the same from build to build.
std::string longJournal() {
    static const char* const kSentences[] = {
        "The rain came back in the night and found every gap in the roof of the west wing.",
        "I walked the corridors with a lamp and counted the doors again; there is one more than yesterday.",
        "The clocks in the hallway no longer agree, and the one in the study has stopped at a quarter past three.",
        "Martha says the garden gate was open this morning, though I locked it myself and kept the key.",
        "Somebody has moved the books in the hallway case, and put them back in an order I do not know.",
        "I found wet footprints on the cellar steps, small ones, leading down and never coming back up.",
        "The telephone rang twice at midnight; when I lifted it there was only the sound of wind.",
        "I have hidden the small key where the light never reaches, and written the place nowhere but here.",
        "The specimens in the glass cases seem to face the door now, whatever way I turn them.",
        "In the attic the painting has darkened, as if the sky in it were gathering a storm.",
        "Father used to say the house listens. I laughed at him then. I do not laugh now.",
        "Tonight I will sit up in the lobby with the lamp and see who comes down the stairs.",
    };
    constexpr int kSentenceCount = sizeof kSentences / sizeof kSentences[0];
    std::string text = "The journal of the last keeper of the house.\n";
    for (int day = 1; day <= 40; ++day) {
        text += "\nDay " + std::to_string(day) + ".\n";
        for (int i = 0; i < 6; ++i) {
            text += kSentences[(day * 5 + i * 7) % kSentenceCount];
            text += i == 5 ? "\n" : " ";
        }
    }
    text += "\nIf you have read this far, the house has let you. Do not let it keep you.";
    return text;
}

} // namespace

namespace {

// Screen text on a soft dark plate (light letters), for menus over the title art.
constexpr uint32_t kPlate = 0x70182430;
constexpr uint32_t kClear = 0x00182430;

// A menu entry: a plate saying `text`, with the hotspot `link` over all of it.
ClipSpec entry(const std::string& name, const std::string& text, const std::string& link, double w = 300,
               double h = 60) {
    return clip(name, {0, 0, w, h})
        .withColor(kPlate)
        .saying({text}, 30)
        .child(link, clip(link, {0, 0, w, h}).withoutCaption(), 0, 0);
}

// A volume slider: the track, the filled part "bar" (its width follows the handle) and the handle "nub".
ClipSpec slider(const std::string& name) {
    return clip(name, {-12, -6, 664, 32})
        .withColor(0xFF2E3946)
        .withoutCaption()
        .child("bar", clip("bar", {0, 0, 640, 20}).withColor(0xFFC9A55A).withoutCaption(), 0, 0)
        .child("nub", clip("nub", {-12, -14, 24, 48}).withColor(0xFFF4F0E6).withoutCaption(), 0, 0);
}

// The splash, title, options and credits screens.
void addFrontEndScreens(AreaData& a) {
    // The splash replaces its clip by an empty one; the symbol only spares the loader a miss.
    a.assets.clips.push_back(clip("CSplash_scene_mc", {0, 0, 1363, 768}).withColor(0xFF000000).withoutCaption());

    // The title: sky over hills, reeds along the bottom, the title text in the middle. The art
    // reaches 40 px past the stage on every side, as the landscape drifts by up to about 33 px.
    // An evening sky, so the light glow around the logo's letters shows against it.
    ClipSpec title = clip("CTitle_scene_mc", {-40, -40, 1443, 848}).withColor(0xFF2F4A33).withoutCaption();
    title.child("titlebg", clip("titlebg", {-40, -40, 1443, 470}).withColor(0xFF2F4868).withoutCaption(), 0, 0);
    title.child("hills", clip("hills", {-40, 0, 1443, 140}).withColor(0xFF46663F).withoutCaption(), 0, 410);
    const double reedX[] = {40, 85, 130, 190, 1150, 1205, 1260, 1310};
    const double reedH[] = {260, 320, 230, 290, 300, 240, 330, 270};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "reed" + std::to_string(i + 1);
        // The origin at the foot, so a reed sways about its root.
        title.child(name, clip(name, {-6, -reedH[i], 12, reedH[i]}).withColor(0xFF8A8F45).withoutCaption(), reedX[i],
                    790);
    }
    ClipSpec text = clip("title_text", {-10, -10, 20, 20}).withColor(kClear).withoutCaption().withFrames(2);
    // The logo fills the sky's middle, drawn about its centre like a painted logo; its glow is a
    // blurred copy of the letters under them.
    text.child("quillane", clip("quillane", {-450, -250, 900, 300}).withColor(kClear).saying({"QUILLANE"}, 120), 0, 0);
    ClipSpec startBtn = entry("FS_startBtn", "", "play_link").withFrames(2);
    startBtn.saying({"New game", "Continue"}, 30);
    text.child("FS_startBtn", startBtn, -150, 0, 2);
    text.child("options", entry("options", "Options", "options_link"), -150, 80, 2);
    // The game moves the exit entry 90 px up, under the options.
    text.child("exit", entry("exit", "Exit", "exit_link"), -150, 250, 2);
    title.child("title_text", text, 681, 330);
    a.assets.clips.push_back(title);

    // The options: labels on the left, their controls on the right.
    ClipSpec options = clip("COptions_scene_mc", {0, 0, 1363, 768}).withColor(0xFF1C2733).withoutCaption();
    options.child("heading", clip("heading", {0, 0, 500, 90}).withColor(kClear).saying({"Options"}, 56), 431, 40);
    options.child("music_txt", clip("music_txt", {0, 0, 320, 60}).withColor(kClear).saying({"Music volume"}, 30), 140,
                  170);
    options.child("musicSlider", slider("musicSlider"), 560, 190);
    options.child("sfx_txt", clip("sfx_txt", {0, 0, 320, 60}).withColor(kClear).saying({"Effects volume"}, 30), 140,
                  280);
    options.child("sfxSlider", slider("sfxSlider"), 560, 300);
    options.child("fullscreen_txt", entry("fullscreen_txt", "Full screen", "fullscreen_link", 320), 140, 390);
    options.child("fullscreenTickBox",
                  clip("fullscreenTickBox", {0, 0, 56, 56})
                      .withColor(0xFF2E3946)
                      .withoutCaption()
                      .withFrames(2)
                      .label(1, "on")
                      .label(2, "off")
                      .child("tick", clip("tick", {10, 10, 36, 36}).withColor(0xFFC9A55A).withoutCaption(), 0, 0, 1, 1),
                  560, 392);
    options.child("reset_txt", entry("reset_txt", "Reset game", "reset_link", 320), 140, 500);
    options.child(
        "sure_txt",
        clip("sure_txt", {0, 0, 560, 60})
            .withColor(kClear)
            .withoutCaption()
            .child("question", clip("question", {0, 0, 280, 60}).withColor(kClear).saying({"Are you sure?"}, 30), 0, 0)
            .child("yes", clip("yes", {0, 0, 120, 60}).withColor(kPlate).saying({"Yes"}, 30), 300, 0)
            .child("no", clip("no", {0, 0, 120, 60}).withColor(kPlate).saying({"No"}, 30), 440, 0)
            // The hotspots are the confirmation's own children, over the two words.
            .child("yes_link", clip("yes_link", {0, 0, 120, 60}).withoutCaption(), 300, 0)
            .child("no_link", clip("no_link", {0, 0, 120, 60}).withoutCaption(), 440, 0),
        560, 500);
    options.child("menu_txt", entry("menu_txt", "Back to the title", "menu_link", 320), 140, 640);
    a.assets.clips.push_back(options);

    // The credits: four seconds of thanks, ending at "cbEnd"; the bucket shows only to a player
    // who still carries it.
    ClipSpec credits = clip("CCredit_scene_mc", {0, 0, 1363, 768}).withColor(0xFF000000).withoutCaption();
    ClipSpec anim = clip("anim", {0, 0, 1363, 768}).withColor(0x00000000).withoutCaption().withFrames(240);
    anim.label(240, "cbEnd");
    anim.child(
        "credit_sym",
        clip("credit_sym", {0, 0, 700, 300})
            .withColor(kClear)
            .saying({"Quillane - thank you for playing"}, 36)
            .child("bucket", clip("bucket", {0, 0, 120, 90}).withColor(0xFF8A6A3A).saying({"bucket"}, 24), 290, 220),
        331, 200);
    credits.child("anim", anim, 0, 0);
    a.assets.clips.push_back(credits);
}

} // namespace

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

    // The opening and ending video scenes: the video covers them; the opening's hotspot takes a
    // press anywhere to skip.
    a.assets.clips.push_back(
        clip("CIntroVideo_scene_mc", {0, 0, 1363, 768})
            .withColor(0xFF000000)
            .child("skip_link", clip("skip_link", {0, 0, 1363, 768}).withColor(0x01000000).withoutCaption(), 0, 0));
    a.assets.clips.push_back(clip("COutroVideo_scene_mc", {0, 0, 1363, 768}).withColor(0xFF000000));
    // The journal page, as big as the stage: the page itself (paper margins around a see-through
    // middle, where the text scrolls under it) in the middle; the gradients that fade the text out at
    // the screen's top and bottom, as wide as the stage (moved out of the page when it opens: the top
    // one's height + 50 is where the text starts, the bottom one's y - 50 the height of its window);
    // the arrows in the right margin. The GUI bar covers the stage's bottom 100 rows, so the text
    // window ends at 618 and the bottom gradient, moved to the stage's bottom, is tall enough to fade
    // the text out above the bar.
    a.assets.bitmaps.push_back({"CBaseDiary_page", 739, 768, Pattern::Page, 0xFF3A2A1C});
    a.assets.bitmaps.push_back({"CBaseDiary_fade_top", 1363, 100, Pattern::FadeDown, 0xFF080604});
    a.assets.bitmaps.push_back({"CBaseDiary_fade_bottom", 1363, 200, Pattern::FadeUp, 0xFF080604});
    a.assets.bitmaps.push_back({"CBaseDiary_arrow_up", 64, 64, Pattern::ArrowUp, 0xFFD9C7A3});
    a.assets.bitmaps.push_back({"CBaseDiary_arrow_down", 64, 64, Pattern::ArrowDown, 0xFFD9C7A3});
    a.assets.clips.push_back(
        clip("CBaseDiary", {312, 0, 739, 768})
            .showing("CBaseDiary_page")
            // The paper between the margins, which the journal puts behind its text.
            .child("paper", clip("paper", {0, 0, 529, 768}).withColor(0xFF2E2318).withoutCaption(), 417, 0)
            .child("top_gradient", clip("top_gradient", {0, 0, 1363, 100}).showing("CBaseDiary_fade_top"), 0, 0)
            .child("bottom_gradient", clip("bottom_gradient", {0, 0, 1363, 200}).showing("CBaseDiary_fade_bottom"), 0,
                   518)
            .child("btn_up", clip("btn_up", {0, 0, 64, 64}).showing("CBaseDiary_arrow_up"), 966, 160)
            .child("btn_down", clip("btn_down", {0, 0, 64, 64}).showing("CBaseDiary_arrow_down"), 966, 544));

    // The journal pages the locations open (pages 1 and 2 come with the house).
    a.diary = {
        {3, "Conservatory",
         "The broken pane was not the wind.\nSomething came in through the conservatory, and it was tall."},
        {4, "Papers from the safe",
         "Deed of the house and its grounds, signed and sealed.\nA second page, torn along the fold: \"...the church "
         "door opens only for the one who carries its key...\""},
        {5, "Specimen notes",
         "Specimen 41 has turned in its jar again.\nI have stopped writing down which way it faces."},
        {6, "Greenhouse", "Water the tall plant only at dusk. It does not like being watched while it drinks."},
        {7, "Shed", "The lock box in the shed takes the same numbers as the old garden sundial shows at noon."},
        {8, "Nursery", "The jack-in-the-box plays a different tune every night. Tonight it played none at all."},
        {9, "Main bedroom", "Under the bed, behind the loose board: everything I could not throw away."},
        {10, "Treehouse", "From the treehouse you can see the moor road and the car that never moved again."},
        {11, "Attic chest", "Three rings, three turns. The chest remembers the order even when I do not."},
        {12, "Moorside", "The car would not start. I walked back to the house in the dark, and the house was waiting."},
        {13, "The keeper's journal", longJournal()},
        {14, "Church", "Ring the bell once for the living. The church keeps count of everyone else."},
    };
    addFrontEndScreens(a);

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
