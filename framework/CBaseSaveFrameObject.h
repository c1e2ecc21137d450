#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

namespace flash::display {
class MovieClip;
}

// Base of every frame-saved object: one child clip of a scene whose frame is a progress number
// stored under the clip's instance name, so the clip shows the same state whenever its scene is
// built again. Frames 1 to 10 each have a hook that wires that state (hotspots, items, animations).
//
// Two-phase, so the hooks of the full class run: corecode::create<CFS_x>(clip) constructs, then
// init() registers the object with the progress store, shows the saved frame and runs its hook.
// A subclass that creates what every state shares does so in its own init(), after this one.
// A subclass's destructor() releases its own members (CFunctions::destroyMembers with its
// fields listed), then calls this one.
class CBaseSaveFrameObject : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CBaseSaveFrameObject(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    virtual void onEnterFrame10() {}
    virtual void onEnterFrame9() {}
    virtual void onEnterFrame8() {}
    virtual void onEnterFrame7() {}
    virtual void onEnterFrame6() {}
    virtual void onEnterFrame5() {}
    virtual void onEnterFrame4() {}
    virtual void onEnterFrame3() {}
    virtual void onEnterFrame2() {}
    virtual void onEnterFrame1() {}
    // Leaves the progress store's list and drops the clip; safe to call twice.
    void destructor() override;
    // Shows frame n and runs its hook (frames 1 to 10 only).
    virtual void gotoSaveFrame(int n);
    // Stores n; with refresh the first registered object of this name shows it at once.
    virtual void setFrame(int n, bool refresh = true);

    bool destroyed() const { return m_bDestroyed; }

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::string m_szName;

private:
    bool m_bDestroyed = false;
};
