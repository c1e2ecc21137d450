/*
 * Builds the bureau close-up. Four frame objects are bound to their members from named clips,
 * alongside the magnifying glass link and animation, a first-visit caption, and the study prebuilt
 * behind it. On init the glass's inner topGlass clip is stopped on its first frame and wrapped in
 * a CSimpleAnim. A click then plays both the glass and its arm, with a squeak.
 */
#include "locations/house/study/CStudyBureau_scene.h"

#include "engine/CFunctionsb.h"
#include "framework/CSimpleAnim.h"
#include "locations/house/HouseNames.h"
#include "locations/house/study/CFS_bureauDrawer.h"
#include "locations/house/study/CFS_bureauPaper.h"
#include "locations/house/study/CFS_bureauPullBook.h"
#include "locations/house/study/CFS_bureauTableBook.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CStudyBureau_scene, kit::Location, {"onMagClick", corecode::method(&CStudyBureau_scene::onMagClick)})

using namespace house;

namespace {
const kit::Sound kMagnify{"magnify_sqeak", "SFX/study_scene/magnify_sqeak.ogg"};
}

CStudyBureau_scene::CStudyBureau_scene() : Location(scene::StudyBureau) {}

kit::SceneTable CStudyBureau_scene::table() {
    return kit::SceneTable()
        .back(scene::Study)
        .frameObject(m_pLetter, "FS_bureauPaper")
        .frameObject(m_pBookPull, "FS_bureauPullBook")
        .frameObject(m_pBookDesk, "FS_bureauTableBook")
        .frameObject(m_pDrawer, "FS_bureauDrawer")
        .link("mag_link", [this] { onMagClick(); })
        .anim("magAnim")
        .firstVisit("studyBureau_first", "study3")
        .prebuild({scene::Study});
}

void CStudyBureau_scene::init() {
    kit::Location::init();
    // The glass's arm inside the glass's clip, stopped like the glass until clicked.
    const auto mag = child("magAnim");
    // If either clip is missing, m_pMagGlassArm stays empty, and onMagClick then plays the glass
    // alone.
    const auto arm = mag ? CFunctionsb::getChildAsMovieClip(mag.get(), "topGlass") : nullptr;
    if (!arm) return;
    // Stopped here because the arm would otherwise run on its own before the glass is clicked.
    arm->gotoAndStop(1);
    m_pMagGlassArm = keep(corecode::create<CSimpleAnim>(arm));
}

void CStudyBureau_scene::onMagClick() {
    // With no glass clip, neither animation plays, but the squeak below still does.
    if (const auto mag = child("magAnim")) {
        mag->play();
        if (m_pMagGlassArm && m_pMagGlassArm->m_pClip) m_pMagGlassArm->m_pClip->play();
    }
    kit::play(kMagnify);
}
