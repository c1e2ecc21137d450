#pragma once
#include "framework/kit/FrameObject.h"

class CFS_bureauFrame;

// The bureau's drawer: 1 locked, 2 the key turning, 3 unlocked, 4 open with the flashlight. The
// picture frame inside it is its own frame-saved object, present in every state exactly once.
class CFS_bureauDrawer : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void init() override;
    void destructor() override;

    virtual void onClickTorch();
    virtual void onOpenDrawer();
    virtual void onKeyDropped();

    std::shared_ptr<CFS_bureauFrame> m_pFrame;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    void makeFrame();
};
