#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>

class CTweenObject;

// One bird clip ("assets:" + name) flying in a straight line at constant speed; finished
// when its tween ends, then removed by its controller.
class CFlyingBird : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    virtual void onTweenDone();
    // A bird whose image is missing has nothing to move: it is finished at once.
    virtual void init(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds,
                      double scale);
    // Stops the tween and drops it; safe to call twice.
    virtual void destructor();

    std::shared_ptr<flash::display::MovieClip> m_pItemMC;
    std::shared_ptr<CTweenObject> m_pTween;
    bool m_bFinished = false;
};
