/*
 * Well close-up. The chain is a two-state frame object, and a bucket dropped on the bucket link
 * hangs it on the chain. init builds the winch from the wheel and bar clips and this same chain
 * object, so the winch can later empty the chain.
 */
#include "locations/grounds/woodland/CWell_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/woodland/CWellWinch.h"

CORECODE_METHODS(CWell_scene, kit::Location, {"onBucketDrop", corecode::method(&CWell_scene::onBucketDrop)})

using namespace grounds;

CWell_scene::CWell_scene() : Location(scene::Well) {}

kit::SceneTable CWell_scene::table() {
    return kit::SceneTable()
        .back(scene::Woodland)
        .frameObject(m_pChain, key::wellChain, kit::States{kit::state(1), kit::state(2)})
        .link("bucket_link")
        .drop(item::bucket, [this] { onBucketDrop(); });
}

void CWell_scene::init() {
    kit::Location::init();
    m_pWinch = keep(corecode::create<CWellWinch>(child("wheel"), child("bar"), m_pChain));
}

void CWell_scene::destructor() {
    if (destroyed()) return;
    // The winch was kept by the scene, so only this reference is dropped here.
    m_pWinch = nullptr; // kept: the scene disposes it with the rest
    kit::Location::destructor();
}

void CWell_scene::onBucketDrop() {
    if (m_pChain) m_pChain->setFrame(2);
    kit::removeItem(item::bucket);
    // Hanging a new bucket clears any pending lost-bucket caption that the winch would show at the
    // top.
    CProgress::SETBOOL(key::bucketLost, false);
    // The woodland reads this saved frame to draw the bucket on the well.
    CProgress::SETFRAME(key::sceneWell, 2);
}
