/*
 * Runs one shard. A bare-hand click only forwards to the bare-hand callback, the gloves start the
 * pull animation of state 2, and the animation's end sets state 3 and calls the removal callback
 * with false. On entering state 1 it wraps the blood clip of the shard picture in its own
 * frame-saved object.
 */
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
            .drop(item::gardenGloves, [this] { onGlovesUsed(); })
            .stoppedAnim("anim"),
        kit::state(2).anim("anim", [this] { onGlassRemoved(); }),
        kit::state(3),
    };
}

void CGlassShard::onState(int n) {
    m_pBlood = nullptr;
    if (n != 1 || !m_pClip) return;
    // The blood clip sits second in the shard's picture; its instance name is its own key.
    const auto img = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "img");
    // The blood clip is the second child of "img". A missing img, a single child or a child that
    // is not a MovieClip leaves no blood object.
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
    // Held, with its callback, through the call: the last shard's callback clears the window's
    // state, which drops every shard.
    const auto keep = self<CGlassShard>();
    // The callback is copied before animating, so it still exists if the animation or the callback
    // drops this shard.
    const RemovalFunc removal = m_cbFunc;
    animateThenStore(2, 3);
    if (removal) removal(true);
}

void CGlassShard::onGlassRemoved() {
    const auto keep = self<CGlassShard>();
    const RemovalFunc removal = m_cbFunc;
    // done() checks for frame 3, so setting it before the callback lets the window see this shard
    // as finished.
    setFrame(3);
    if (removal) removal(false);
}
