#pragma once
#include "framework/kit/FrameObject.h"

class CGlassShard;

// The broken window in its close-up: 1 five shards of glass still in the frame, in front of a pair
// of shears; 2 all shards out, the shears free. Bare hands only cut; the garden gloves pull the
// shards one by one, on a shard or anywhere on the glass (then the first shard in order).
class CFS_brokenGlass : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    // The shears were taken.
    virtual void onClickShears();
    virtual void playShardSound();
    // A pull started (true) or a pull animation ended (false).
    virtual void onShardClicked(bool pullStarted);
    // The gloves on the glass area: the first shard still in place is pulled.
    virtual void onGlovesUsed();
    // A bare hand on the glass.
    virtual void onShearLinkClick();

    std::shared_ptr<CGlassShard> m_pShard1;
    std::shared_ptr<CGlassShard> m_pShard2;
    std::shared_ptr<CGlassShard> m_pShard3;
    std::shared_ptr<CGlassShard> m_pShard4;
    std::shared_ptr<CGlassShard> m_pShard5;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    std::shared_ptr<CGlassShard> makeShard(int i);
};
