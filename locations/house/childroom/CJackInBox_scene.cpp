/*
 * Sets up the jack-in-the-box close-up. The table holds the doll's eye animation, a link on the
 * doll and the jack-in-the-box frame object. A main-timer callback counts ticks and replays the
 * doll's blink.
 */
#include "locations/house/childroom/CJackInBox_scene.h"

#include "engine/CMainTimer.h"
#include "locations/house/HouseNames.h"
#include "locations/house/childroom/CFS_jackInBox.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CJackInBox_scene, kit::Location, {"dollBlink", corecode::method(&CJackInBox_scene::dollBlink)})

using namespace house;

CJackInBox_scene::CJackInBox_scene() : Location(scene::JackInBox) {}

kit::SceneTable CJackInBox_scene::table() {
    return kit::SceneTable()
        .back(scene::ChildBedroom)
        .anim("dollEyes")
        .link("doll_link")
        .frameObject(m_pJack, "FS_jackInBox")
        .prebuild({scene::ChildBedroom});
}

void CJackInBox_scene::init() {
    kit::Location::init();
    m_pDollsEyes = child("dollEyes");
    m_pTimer = keep(
        corecode::CMainTimer::addCallback("dollBlinkTimer", self<CJackInBox_scene>(), &CJackInBox_scene::dollBlink));
}

void CJackInBox_scene::dollBlink() {
    ++m_nBlinkCount;
    // The blink comes on the tick where the count passes 10 × 60. At 600, 600 / 60 = 10 is not
    // past 10, so the blink plays on the 601st call, and the count restarts from 0.
    if (m_nBlinkCount / 60.0 <= kBlinkSeconds) return;
    if (m_pDollsEyes) m_pDollsEyes->gotoAndPlay("blink");
    m_nBlinkCount = 0;
}
