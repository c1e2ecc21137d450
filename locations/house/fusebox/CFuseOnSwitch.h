#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/fusebox/FuseLever.h"

class CPause;

// The fuse box's main switch on the "onswitch" clip: its first child, the lever, is pushed down
// with the finger (pressed anywhere on the switch, released anywhere) and springs back up. At the
// bottom it powers the house when the new fuse is in; without it the switch trips 600 ms later.
// Once the house has power the lever is down and inert: no listeners, no per-frame callback.
class CFuseOnSwitch : public kit::DragController {
    CORECODE_REFLECT
public:
    explicit CFuseOnSwitch(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;
    void destructor() override;

    virtual void unPause();

    const FuseLever& lever() const { return m_lever; }

    std::shared_ptr<flash::display::MovieClip> m_pParent;
    std::shared_ptr<CPause> m_pPause;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    void reachedBottom();
    void cancelPause();

    FuseLever m_lever;
};
