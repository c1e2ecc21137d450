#include "engine/devtools/FPSMonitor.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "engine/app/TextField.h"
#include "engine/devtools/MonitorPanel.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/system/Runtime.h"

#include <cmath>
#include <string>

namespace {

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
    const double now = clockSeconds();
    // The count starts at a frame: the monitor may be made part way into one, whose time would
    // otherwise be missing from the first span.
    if (!m_bCounting) {
        m_bCounting = true;
        m_PrevTime = now;
        m_nFrames = 0;
        return;
    }
    ++m_nFrames;
    const double span = now - m_PrevTime;
    if (span <= 1) return;
    m_PrevTime = now;
    // Frames over the time they took: a span just over a second must not count one frame too many.
    FPS = static_cast<int>(std::lround(m_nFrames / span));
    m_nFrames = 0;
    if (m_TextField) m_TextField->setText(std::to_string(FPS) + " FPS");
}

void FPSMonitor::destructor() {
    CFunctions::destroyMember(m_Timer);
    corecode::monitorpanel::remove(m_pShape);
    corecode::monitorpanel::remove(m_TextField);
    m_pShape = nullptr;
}
