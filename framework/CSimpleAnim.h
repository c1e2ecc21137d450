#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>

namespace flash::display {
class MovieClip;
}

// Steers a timeline clip by the labels on its frames. Each time the clip arrives on a new frame
// whose own label (exactly that frame's) starts with one of these, it acts once, first match wins:
// "goPlay"N plays from frame N, "goStop"N stops on frame N, "stop" stops, "cbEnd" calls the end
// callback, "custom" calls the custom callback.
//
// Made with corecode::create<CSimpleAnim>(clip): init() registers the per-frame callback
// "CSimpleAnim". It does not start or stop the clip; its owner does.
class CSimpleAnim : public corecode::CObject {
    CORECODE_REFLECT
public:
    using Callback = std::function<void()>;

    explicit CSimpleAnim(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    virtual void setCustomCB(Callback cb);
    virtual void setEndCB(Callback cb);
    virtual void update();
    // Stops the per-frame callback and drops the callbacks. The clip stops where it is while it is
    // still placed in a container (it may be played again); otherwise its timeline is destroyed.
    // Safe to call twice, also from a callback.
    void destructor() override;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    Callback m_cbEnd;
    Callback m_cbCustom;
    int m_nLastFrame = 0;
};
