#include "locations/house/cellar/CBarrel_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/cellar/CFS_cellarBarrelSpigot.h"

CORECODE_METHODS(CBarrel_scene, kit::Location, {"onCollectNews", corecode::method(&CBarrel_scene::onCollectNews)})

using namespace house;

CBarrel_scene::CBarrel_scene() : Location(scene::Barrel) {}

kit::SceneTable CBarrel_scene::table() {
    return kit::SceneTable()
        .back(scene::Cellar)
        .item("newspaper", item::newspaper, [this] { onCollectNews(); })
        .frameObject(m_pSpigot, key::cellarBarrelSpigot)
        .prebuild({scene::Cellar});
}

void CBarrel_scene::onCollectNews() {
    // Only the full barrel's picture changes: a barrel drained before the paper was taken stays
    // drained (writing 2 over it would put the wine back and lock the hatch away for good).
    if (CProgress::GETFRAME(key::cellarBarrel) < 2) CProgress::SETFRAME(key::cellarBarrel, 2, false);
    kit::retireHint(1);
}
