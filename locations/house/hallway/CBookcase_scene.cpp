/*
 * The bookcase close-up binds the journal to its progress key, with the hallway as back; the empty
 * SwitchTo replaces Location's own.
 */
#include "locations/house/hallway/CBookcase_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CFS_bookcaseJournal.h"

CORECODE_METHODS(CBookcase_scene, kit::Location)

using namespace house;

CBookcase_scene::CBookcase_scene() : Location(scene::Bookcase) {}

kit::SceneTable CBookcase_scene::table() {
    return kit::SceneTable().back(scene::Hallway).frameObject(m_pJournal, key::bookcaseJournal);
}

void CBookcase_scene::SwitchTo() {}
