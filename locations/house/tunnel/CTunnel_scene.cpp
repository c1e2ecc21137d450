/*
 * Runs the dark tunnel. init hides the bucket clip and builds a torch hotspot by hand; a click on
 * it shows a caption. A flashlight dropped on it goes to onTorchDrop, which reveals the bucket
 * clip, removes the hotspot and plays the torch sound.
 */
#include "locations/house/tunnel/CTunnel_scene.h"

#include "engine/input/CLink.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/tunnel/CFS_tunnelBucket.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CTunnel_scene, kit::Location, {"onTorchDrop", corecode::method(&CTunnel_scene::onTorchDrop)},
                 {"onDarkClick", corecode::method(&CTunnel_scene::onDarkClick)})

using namespace house;

namespace {
const kit::Sound kTorch{"torch", "SFX/tunnel_scene/torch.ogg"};
}

CTunnel_scene::CTunnel_scene() : Location(scene::Tunnel) {}

kit::SceneTable CTunnel_scene::table() {
    return kit::SceneTable().back(scene::Hatch).frameObject(m_pBucketFS, key::tunnelBucket);
}

void CTunnel_scene::init() {
    kit::Location::init();
    // Hidden on every init, so each visit starts dark whatever the last visit did.
    if (m_pBucketFS && m_pBucketFS->m_pClip) m_pBucketFS->m_pClip->set_visible(false);
    // Made by hand: the light takes this hotspot away.
    if (const auto clip = child("torch_link")) {
        m_pTorchLink = keep(corecode::create<CLink>(clip, [this] { onDarkClick(); }));
        m_pTorchLink->addDropCB(item::flashlight, [this](const std::string&) { onTorchDrop(); });
    }
}

void CTunnel_scene::onDarkClick() { kit::showCaption("tunnel1"); }

void CTunnel_scene::onTorchDrop() {
    kit::retireHint(92);
    if (m_pBucketFS && m_pBucketFS->m_pClip) m_pBucketFS->m_pClip->set_visible(true);
    // The hotspot is destroyed and its pointer cleared, so the dark caption and a second drop can
    // no longer happen in this visit.
    if (m_pTorchLink) m_pTorchLink->destructor();
    m_pTorchLink = nullptr;
    kit::play(kTorch);
}
