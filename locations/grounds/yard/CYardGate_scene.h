#pragma once
#include "framework/kit/Location.h"

class CSimpleAnim;

// The yard gate's padlock close-up: the gate key turns in the padlock, and a pull on the ring
// handle then opens the gate.
class CYardGate_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CYardGate_scene();
    void init() override;
    void destructor() override;

    virtual void onHandle();
    virtual void onKeyDrop();
    virtual void onLockClick();

    std::shared_ptr<CSimpleAnim> m_pHandle;
    std::shared_ptr<CSimpleAnim> m_pKey;
    std::shared_ptr<CPause> m_pPause;

protected:
    kit::SceneTable table() override;

private:
    bool keyInLock() const;
};
