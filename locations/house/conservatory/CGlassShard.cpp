#include "locations/house/conservatory/CGlassShard.h"

#include "engine/CFunctionsb.h"
#include "framework/CBaseSaveFrameObject.h"
#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CGlassShard, kit::FrameObject, {"done", corecode::method(&CGlassShard::done)},
                 {"onGlassRemoved", corecode::method(&CGlassShard::onGlassRemoved)},
                 {"onShardClicked", corecode::method(&CGlassShard::onShardClicked)},
                 {"onGlovesUsed", corecode::method(&CGlassShard::onGlovesUsed)})

CGlassShard::CGlassShard(std::shared_ptr<flash::display::MovieClip> clip, RemovalFunc removal, TouchFunc bareHand)
    : FrameObject(std::move(clip)), m_cbFunc(std::move(removal)), m_cbBBTFunc(std::move(bareHand)) {}

kit::States CGlassShard::states() {
    return {
        kit::state(1)
            .link("shard_link", [this] { onShardClicked(); })
            .drop(item::gardenGloves, [this] { onGlovesUsed(); }),
        kit::state(2).anim("anim", [this] { onGlassRemoved(); }),
        kit::state(3),
    };
}

void CGlassShard::onState(int n) {
    m_pBlood = nullptr;
    if (n != 1 || !m_pClip) return;
    // Only stopped here: an animation object made now would take the clip with it when disposed,
    // and the pull of the next state plays this same clip.
    if (const auto anim = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "anim")) anim->gotoAndStop(1);
    // The blood clip sits second in the shard's picture; its instance name is its own key.
    const auto img = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "img");
    const auto blood = img && img->numChildren() > 1
                           ? std::dynamic_pointer_cast<flash::display::MovieClip>(img->getChildAt(1))
                           : nullptr;
    if (!blood) {
        flash::utils::trace("CGlassShard: " + m_szName + " has no blood clip");
        return;
    }
    m_pBlood = corecode::create<CBaseSaveFrameObject>(blood);
    keepForState(m_pBlood);
}

bool CGlassShard::done() { return frame() == 3; }

void CGlassShard::onShardClicked() {
    if (m_cbBBTFunc) m_cbBBTFunc();
}

void CGlassShard::onGlovesUsed() {
    animateThenStore(2, 3);
    if (m_cbFunc) m_cbFunc(true);
}

void CGlassShard::onGlassRemoved() {
    setFrame(3);
    if (m_cbFunc) m_cbFunc(false);
}
