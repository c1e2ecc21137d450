/*
 * Binds the lectern's book frame object to m_pBook under the church-book key, with back leading to
 * the nave, which is built ahead.
 */
#include "locations/house/church/CChurchLectern_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/church/CFS_churchBook.h"

CORECODE_METHODS(CChurchLectern_scene, kit::Location)

using namespace house;

CChurchLectern_scene::CChurchLectern_scene() : Location(scene::ChurchLectern) {}

kit::SceneTable CChurchLectern_scene::table() {
    return kit::SceneTable().back(scene::Church).frameObject(m_pBook, key::churchBook).prebuild({scene::Church});
}
