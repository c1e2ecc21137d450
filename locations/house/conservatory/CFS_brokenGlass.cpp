/*
 * Runs the broken window close-up. In state 1 it builds one CGlassShard per shard clip, and each
 * shard calls back into onShardClicked when a gloved pull starts or ends, and into
 * onShearLinkClick on a bare hand. Bare-hand touches advance stored counters that pick a caption
 * and a blood mark. When no shard reads frame 1, the gloves are removed and the window picture is
 * stored as cleared.
 */
#include "locations/house/conservatory/CFS_brokenGlass.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/conservatory/CGlassShard.h"
#include "locations/house/conservatory/GlassCounters.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_brokenGlass, kit::FrameObject,
                 {"onClickShears", corecode::method(&CFS_brokenGlass::onClickShears)},
                 {"playShardSound", corecode::method(&CFS_brokenGlass::playShardSound)},
                 {"onShardClicked", corecode::method(&CFS_brokenGlass::onShardClicked)},
                 {"onGlovesUsed", corecode::method(&CFS_brokenGlass::onGlovesUsed)},
                 {"onShearLinkClick", corecode::method(&CFS_brokenGlass::onShearLinkClick)})

using namespace house;

namespace {
constexpr int kShards = 5;

std::string shardKey(int i) { return "shard" + std::to_string(i); }

bool anyShardInPlace() {
    // A stored frame of 1 means the shard is still in the frame; 2 and 3 (being pulled, out) count
    // as gone.
    for (int i = 1; i <= kShards; ++i)
        if (CProgress::GETFRAME(shardKey(i)) == 1) return true;
    return false;
}
} // namespace

kit::States CFS_brokenGlass::states() {
    return {
        kit::state(1)
            .link("hitShears_link", [this] { onShearLinkClick(); })
            .drop(item::gardenGloves, [this] { onGlovesUsed(); }),
        kit::state(2).item("shears", item::shears, [this] { onClickShears(); }),
    };
}

void CFS_brokenGlass::onState(int n) {
    if (n != 1) {
        // The shards went with the state they belong to.
        m_pShard1 = m_pShard2 = m_pShard3 = m_pShard4 = m_pShard5 = nullptr;
        return;
    }
    m_pShard1 = makeShard(1);
    m_pShard2 = makeShard(2);
    m_pShard3 = makeShard(3);
    m_pShard4 = makeShard(4);
    m_pShard5 = makeShard(5);
}

std::shared_ptr<CGlassShard> CFS_brokenGlass::makeShard(int i) {
    // A missing clip gives a null shard, and onShardClicked treats a null shard as unfinished, so
    // it never reaches the final setFrame(2).
    const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), shardKey(i));
    if (!clip) return nullptr;
    const std::weak_ptr<CFS_brokenGlass> weak = self<CFS_brokenGlass>();
    auto shard = corecode::create<CGlassShard>(
        clip,
        [weak](bool pullStarted) {
            if (const auto me = weak.lock()) me->onShardClicked(pullStarted);
        },
        [weak] {
            if (const auto me = weak.lock()) me->onShearLinkClick();
        });
    keepForState(shard);
    return shard;
}

void CFS_brokenGlass::onClickShears() { kit::retireHint(28); }

void CFS_brokenGlass::onShearLinkClick() {
    // INCVAL counts the touch up; the stored value can differ, since touchCaption puts the counter
    // back to 2 past 5.
    const conservatory::TouchCaption said = conservatory::touchCaption(CProgress::INCVAL("touchGlass"));
    CProgress::SETVAL("touchGlass", said.stored);
    if (!said.tag.empty()) kit::showCaption(said.tag);
    // This is a separate counter: the second to sixth touches each mark blood on one more shard.
    if (const auto blood = conservatory::bloodKey(CProgress::INCVAL("glassblood"))) CProgress::SETFRAME(*blood, 2);
}

void CFS_brokenGlass::onGlovesUsed() {
    for (int i = 1; i <= kShards; ++i) {
        // The shard is marked as being pulled before onShardClicked checks, so it no longer counts
        // as in place.
        if (CProgress::GETFRAME(shardKey(i)) != 1) continue;
        CProgress::SETFRAME(shardKey(i), 2);
        onShardClicked(true);
        return;
    }
    flash::utils::trace("CFS_brokenGlass : onGlovesUsed ");
}

void CFS_brokenGlass::onShardClicked(bool pullStarted) {
    // Held for the call: showing the freed shears disposes the shard whose animation called.
    const auto keep = self<CFS_brokenGlass>();
    if (pullStarted) {
        flash::utils::trace("CFS_brokenGlass : onShardClicked : removing shard... ");
        playShardSound();
    }
    if (anyShardInPlace()) {
        kit::retainItem();
        return;
    }
    flash::utils::trace("ALL SHARDS GONE!!! ");
    kit::removeItem(item::gardenGloves);
    CProgress::SETFRAME(key::consWindow, 2);
    kit::retireHint(27);
    setFrame(2, false);
    // This runs on each pull start and each pull end; only a call that finds all five shard
    // pointers set and done reaches setFrame(2) with its default argument.
    for (const auto& shard : {m_pShard1, m_pShard2, m_pShard3, m_pShard4, m_pShard5})
        if (!shard || !shard->done()) return;
    setFrame(2);
}

void CFS_brokenGlass::playShardSound() {
    // pullSound gives pull_glass1, then pull_glass2, then pull_glass3 with the counter stored as
    // 0, so the next pull is turn 1 again.
    const conservatory::PullSound sound = conservatory::pullSound(CProgress::INCVAL("takeOutGlass"));
    CProgress::SETVAL("takeOutGlass", sound.stored);
    flash::utils::trace("CFS_brokenGlass : onGlovesUsed : szGlassSnd: " + sound.id);
    kit::play({sound.id, "SFX/conservatory_scene/" + sound.id + ".ogg"});
}
