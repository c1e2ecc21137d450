/*
 * Counts update() calls and, once more than a second has passed since the last reading, shows the
 * count on a label and starts again. init() builds the background and label, registers update() as
 * the per-frame callback and starts the clock. destructor() removes the callback and both pieces
 * from their layer.
 */
#include "engine/devtools/FPSMonitor.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "engine/app/TextField.h"
#include "engine/devtools/MonitorPanel.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/system/Runtime.h"

#include <string>

namespace {

// Runtime::now() divided by 1000, so spans compare in seconds.
double clockSeconds() { return flash::system::Runtime::instance().now() / 1000.0; }

} // namespace

CORECODE_METHODS(FPSMonitor, corecode::CObject, {"update", corecode::method(&FPSMonitor::update)})

void FPSMonitor::init() {
    initShape();
    initTextField();
    m_nFrames = 0;
    m_PrevTime = clockSeconds();
}

void FPSMonitor::initShape() {
    m_pShape = corecode::monitorpanel::addBackground(X, Y, WIDTH, HEIGHT);
    m_Timer = corecode::CMainTimer::addCallback("fpsMonitor", self<FPSMonitor>(), &FPSMonitor::update);
}

void FPSMonitor::initTextField() { m_TextField = corecode::monitorpanel::addLabel(X, Y, WIDTH, HEIGHT, "0 FPS"); }

void FPSMonitor::update() {
    ++m_nFrames;
    const double now = clockSeconds();
    // The span must pass one second strictly: from m_PrevTime 10.0, a call at 11.0 only counts,
    // and one at 11.02 publishes.
    if (now <= m_PrevTime + 1) return;
    m_PrevTime = now;
    // The frames counted in the span, not scaled to its exact length.
    FPS = m_nFrames;
    m_nFrames = 0;
    if (m_TextField) m_TextField->setText(std::to_string(FPS) + " FPS");
}

void FPSMonitor::destructor() {
    CFunctions::destroyMember(m_Timer);
    corecode::monitorpanel::remove(m_pShape);
    corecode::monitorpanel::remove(m_TextField);
    m_pShape = nullptr;
}
