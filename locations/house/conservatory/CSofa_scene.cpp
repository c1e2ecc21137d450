/*
 * Builds the sofa close-up with a back link to the conservatory, the cushion bound into
 * m_pSofaCushion, and a caption for clicks beside the cushion; the conservatory is prebuilt.
 */
#include "locations/house/conservatory/CSofa_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/conservatory/CFS_sofaCushion.h"

CORECODE_METHODS(CSofa_scene, kit::Location, {"onWrongSofaClick", corecode::method(&CSofa_scene::onWrongSofaClick)})

using namespace house;

CSofa_scene::CSofa_scene() : Location(scene::Sofa) {}

kit::SceneTable CSofa_scene::table() {
    return kit::SceneTable()
        .back(scene::Conservatory)
        .frameObject(m_pSofaCushion, "FS_sofaCushion")
        .link("sofaInfo_link", [this] { onWrongSofaClick(); })
        .prebuild({scene::Conservatory});
}

void CSofa_scene::onWrongSofaClick() {
    // Once the journal page shows there is nothing more to find on the sofa.
    if (!m_pSofaCushion || m_pSofaCushion->frame() != 3) kit::showCaption("conserv2");
}
