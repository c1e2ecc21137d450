#pragma once
#include "engine/CTimerCallback.h"
#include "engine/devtools/FPSMonitor.h"
#include "engine/reflect/CObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flash::display {
class Shape;
}
namespace flash::text {
class TextField;
}

// A developer overlay on the layer "fps", in the frame-rate one's place: the process's resident memory
// in megabytes, read every frame. Nothing makes one in a normal run; it is made by its class name.
class MemoryMoniter : public corecode::CObject {
    CORECODE_REFLECT
public:
    // The frame-rate overlay's box: a developer shows one or the other.
    static constexpr double X = FPSMonitor::X;
    static constexpr double Y = FPSMonitor::Y;
    static constexpr double WIDTH = FPSMonitor::WIDTH;
    static constexpr double HEIGHT = FPSMonitor::HEIGHT;

    MemoryMoniter() = default;
    void init() override;

    // Megabytes with at most two decimals, cut rather than rounded: 12.3456 MB is "12.34 MB",
    // a whole number shows no point.
    static std::string memoryText(std::uint64_t bytes);

    // The per-frame callback "memMonitor".
    virtual void update();
    virtual void initTextField();
    virtual void initShape();
    // Stops reading and takes the overlay off its layer; safe to call twice.
    void destructor() override;

    std::shared_ptr<flash::text::TextField> m_TextField;
    std::shared_ptr<corecode::CTimerCallback> m_Timer;

private:
    std::shared_ptr<flash::display::Shape> m_pShape;
};
