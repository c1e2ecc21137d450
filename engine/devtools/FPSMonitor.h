#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <memory>

namespace flash::display {
class Shape;
}
namespace flash::text {
class TextField;
}

// A developer overlay on the layer "fps": the frames drawn per second, measured on the frame
// clock and shown once a second. Nothing makes one in a normal run; it is made by its class name.
class FPSMonitor : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr double X = 974;
    static constexpr double Y = 20;
    static constexpr double WIDTH = 50;
    static constexpr double HEIGHT = 20;

    FPSMonitor() = default;
    void init() override;

    // The per-frame callback "fpsMonitor".
    virtual void update();
    virtual void initTextField();
    virtual void initShape();
    // Stops counting and takes the overlay off its layer; safe to call twice.
    void destructor() override;

    std::shared_ptr<flash::text::TextField> m_TextField;
    std::shared_ptr<corecode::CTimerCallback> m_Timer;
    int m_nFrames = 0;
    double m_PrevTime = 0;
    int FPS = 0;

private:
    std::shared_ptr<flash::display::Shape> m_pShape;
};
