/*
 * The prelobby location. Its table wires the vase frame object, the links to the cellar and the
 * lobby, two poke links that each play a small animation with a sound and a caption, a first-visit
 * caption, and a dust effect. init adds one delayed caption when the vase was smashed from the
 * close-up, and showSceneBBt picks a caption by number.
 */
#include "locations/house/prelobby/CPrelobby_scene.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/prelobby/CFS_prelobbyVase.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CPrelobby_scene, kit::Location, {"onPicPoke", corecode::method(&CPrelobby_scene::onPicPoke)},
                 {"onVasePoke", corecode::method(&CPrelobby_scene::onVasePoke)})

using namespace house;

namespace {
const kit::Sound kPictureCreak{"picture_creak", "SFX/shared/picture_creak.ogg"};
const kit::Sound kVaseWobble{"vase_wobble", "SFX/prelobby_scene/vase_wobble.ogg"};
} // namespace

CPrelobby_scene::CPrelobby_scene() : Location(scene::Prelobby) {}

kit::SceneTable CPrelobby_scene::table() {
    return kit::SceneTable()
        .back(scene::Cellar)
        .frameObject(vase, key::prelobbyVase)
        .link("cellar_link", kit::goTo(scene::Cellar))
        .link("lobby_link", kit::goTo(scene::Lobby))
        .link("vase_poke_link", [this] { onVasePoke(); })
        .link("picture_link", [this] { onPicPoke(); })
        .anim("vase_anim")
        .anim("picture_anim")
        .firstVisit("prelobby_first")
        .effects({kit::Dust{.spawnChance = 20,
                            .maxMotes = 8,
                            .alpha = 0.4,
                            .exponent = 9,
                            .maxZDepth = 200,
                            .windX = 0,
                            .turbulenceScale = 4,
                            .turbulenceSpeed = 0.01,
                            .map = "Cdust_map_prelobby"}});
}

void CPrelobby_scene::init() {
    kit::Location::init();
    // The vase smashed in the close-up is told about once, shortly after coming back here.
    if (!CProgress::GETBOOL("vase_smashed") && CProgress::GETFRAME(key::prelobbyVase) == 2) {
        after(600, [this] { showSceneBBt(2); });
        CProgress::SETBOOL("vase_smashed", true);
    }
}

void CPrelobby_scene::playChild(const std::string& name) {
    // A missing child clip is skipped, so a poke still plays its sound and shows its caption.
    if (const auto clip = child(name)) clip->play();
}

void CPrelobby_scene::onPicPoke() {
    playChild("picture_anim");
    kit::play(kPictureCreak);
    kit::showCaption("prelobby3");
}

void CPrelobby_scene::onVasePoke() {
    playChild("vase_anim");
    kit::play(kVaseWobble);
    kit::showCaption("prelobby2");
}

void CPrelobby_scene::showSceneBBt(int n) {
    // 1 is the caption of the no-argument overload and 2 is the smash caption; any other number
    // shows nothing.
    if (n == 1)
        kit::showCaption("prelobby1");
    else if (n == 2)
        kit::showCaption("prelobby5");
}
