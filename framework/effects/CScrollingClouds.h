#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

class CScrollingCloud;

// Clouds drifting across the title sky: one at once, then every 131 frames an even chance of
// another while fewer than six are about.
//
// Made with flash::display::create<CScrollingClouds>(): init() registers the per-frame callback
// "CScrollingClouds" and adds the first cloud.
class CScrollingClouds : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    static constexpr int MAX_CLOUDS = 6;

    void init();

    virtual void addCloud(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds);
    virtual void checkForFinished();
    virtual void update();
    // Removes the callback and stops every cloud's tween; safe to call twice.
    virtual void destructor();

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    int m_updateCount = 0;
    std::vector<std::shared_ptr<CScrollingCloud>> m_aClouds;

private:
    bool m_bDestroyed = false;
};
