#include "locations/house/landing/CLanding_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/FrameObject.h"
#include "locations/house/HouseNames.h"
#include "locations/house/landing/CFS_landingAccess.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CLanding_scene, kit::Location, {"onPaintingPoke", corecode::method(&CLanding_scene::onPaintingPoke)})

using namespace house;

namespace {
const kit::Sound kPictureCreak{"picture_creak", "SFX/shared/picture_creak.ogg"};
const char* const kLitFirst = "landingOpen_first";
} // namespace

CLanding_scene::CLanding_scene() : Location(scene::Landing) {}

kit::SceneTable CLanding_scene::table() {
    // The two glows of the lamps along the stairs.
    const auto glow = [](double x, double y, double width) {
        return kit::Light{.x = x,
                          .y = y,
                          .speed = 5,
                          .addToCurve = 3,
                          .divideCurveBy = 12,
                          .flicker = false,
                          .alpha = 0.7,
                          .additive = true,
                          .image = "CLightGlowImg",
                          .width = width,
                          .height = 119.95};
    };
    return kit::SceneTable()
        .back(scene::Lobby)
        .frameObject(m_pLandingAccess, key::landingAccess)
        // The drawer: one state, whose hotspot opens the close-up.
        .frameObject(m_pDrawer, "FS_landingDrawer",
                     kit::States{kit::state(1).link("landingDrawer_link", kit::goTo(scene::Drawer, "drawer clicked"))},
                     kit::State())
        .link("paint_link", [this] { onPaintingPoke(); })
        .anim("paintAnim")
        .effects({glow(60.75, 462.45, 270.6), glow(-81.35, 285.45, 382.75)});
}

void CLanding_scene::init() {
    kit::Location::init();
    // The landing is told about once, at the first visit with the light on, not while it is dark.
    if (!CProgress::GETBOOL(kLitFirst, false) && CProgress::GETFRAME(key::landingAccess) == 2) {
        CProgress::SETBOOL(kLitFirst, true);
        kit::showCaption("landing1_3");
    }
}

void CLanding_scene::onPaintingPoke() {
    // The painting's own frame labels stop it again; a poke may come at any time.
    if (const auto clip = child("paintAnim")) clip->play();
    kit::play(kPictureCreak);
    kit::showCaption("landing1_2");
}
