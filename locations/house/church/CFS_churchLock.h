#pragma once
#include "framework/kit/FrameObject.h"

// The church door's lock: 1 locked, 2 the church key turning, 3 unlocked, which ends the game (the
// ending video with the white transition). State 3 is stored as the key is used, so a player who
// leaves while it turns gets the ending on coming back.
class CFS_churchLock : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onKeyAnimated();
    virtual void onKeyDropped();
    virtual void onDoorClick();
    // Asks for the ending video; the scene manager runs it once any change under way has ended.
    virtual void gotoEnding();

protected:
    kit::States states() override;

private:
    void requestEnding();
};
