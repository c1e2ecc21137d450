#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

class CBaseSaveFrameObject;

// One glass shard still in the broken window's frame ("shard1".."shard5", stored under the clip's
// name): 1 in the frame, 2 being pulled out, 3 out. A bare hand on it only cuts (the bare-hand
// callback); the garden gloves pull it, and the removal callback hears true when the pull starts
// and nothing when the shard is out. Its blood clip is a frame-saved picture of its own.
class CGlassShard : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using RemovalFunc = std::function<void(bool)>;
    using TouchFunc = std::function<void()>;

    CGlassShard(std::shared_ptr<flash::display::MovieClip> clip, RemovalFunc removal, TouchFunc bareHand);

    virtual bool done();
    virtual void onGlassRemoved();
    virtual void onShardClicked();
    virtual void onGlovesUsed();

    RemovalFunc m_cbFunc;
    TouchFunc m_cbBBTFunc;
    std::shared_ptr<CBaseSaveFrameObject> m_pBlood;

protected:
    kit::States states() override;
    void onState(int n) override;
};
