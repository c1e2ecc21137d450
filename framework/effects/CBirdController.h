#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

class CFlyingBird;

// Sends a bird across the title screen now and then: every 121 frames a one-in-twelve chance,
// and never while one is in flight.
//
// Made with flash::display::create<CBirdController>(): init() registers the per-frame callback
// "CFlyingBirds"; no bird at first.
class CBirdController : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    void init();

    virtual void addItem(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds,
                         double scale);
    virtual void checkForFinished();
    virtual void update();
    // Removes the callback and stops every bird's tween; safe to call twice.
    virtual void destructor();

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    int m_updateCount = 0;
    std::vector<std::shared_ptr<CFlyingBird>> m_aItems;

private:
    bool m_bDestroyed = false;
};
