/*
 * Drives the fuse switch lever by drag. The press and release go to a FuseLever, and each update
 * moves the clip to the lever's y. Reaching the bottom either powers the landing or, without the
 * new fuse, starts a short pause after which the lever trips back. The dragged clip is the given
 * clip's first child, and the parent is kept alongside.
 */
#include "locations/house/fusebox/CFuseOnSwitch.h"

#include "engine/CPause.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/CProgress.h"
#include "framework/kit/Actions.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFuseOnSwitch, kit::DragController, {"unPause", corecode::method(&CFuseOnSwitch::unPause)})

using namespace house;

namespace {
const kit::Sound kFuseOn{"fuse_on", "SFX/cellar_scene/fuse_on.ogg"};
const kit::Sound kElectricityOn{"electricity_on", "SFX/cellar_scene/electricity_on.ogg"};
const kit::Sound kAutoOff{"fuse_auto_off", "SFX/cellar_scene/fuse_auto_off.ogg"};
constexpr double kTripMs = 600;

std::shared_ptr<flash::display::MovieClip> firstChild(const std::shared_ptr<flash::display::MovieClip>& clip) {
    if (!clip || clip->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<flash::display::MovieClip>(clip->getChildAt(0));
}
} // namespace

CFuseOnSwitch::CFuseOnSwitch(std::shared_ptr<flash::display::MovieClip> clip)
    : DragController(firstChild(clip), "fuseSwitch", clip), m_pParent(std::move(clip)) {}

void CFuseOnSwitch::init() {
    if (m_pClip) m_lever.y = m_pClip->y();
    if (CProgress::GETFRAME(key::landingAccess) == 2) {
        // Powered already: down for good, nothing to listen to.
        m_lever.on = true;
        m_lever.y = m_lever.maxY;
        if (m_pClip) m_pClip->set_y(m_lever.y);
        return;
    }
    DragController::init();
}

void CFuseOnSwitch::onMDown() {
    if (CG::mouse) m_lever.press(CG::mouse->getMouseY(m_pClip.get()));
}

void CFuseOnSwitch::onMUp() { m_lever.release(); }

void CFuseOnSwitch::update() {
    const double finger = CG::mouse ? CG::mouse->getMouseY(m_pClip.get()) : 0;
    const FuseLever::Step step = m_lever.update(finger);
    m_pClip->set_y(m_lever.y);
    if (step == FuseLever::Step::ReachedBottom) reachedBottom();
}

void CFuseOnSwitch::reachedBottom() {
    // At fuse box frame 5 the new fuse is in: the landing access goes to 2 and no trip is
    // scheduled, so the lever stays down.
    if (CProgress::GETFRAME(key::fusebox) == 5) {
        kit::retireHint(50);
        CProgress::SETFRAME(key::landingAccess, 2, false);
        kit::play(kFuseOn);
        kit::play(kElectricityOn);
        kit::showCaption("cellar8");
        return;
    }
    kit::play(kFuseOn);
    // Any earlier pending trip is cancelled first, so repeated bottoms leave a single 600 ms
    // timer.
    cancelPause();
    const std::weak_ptr<CFuseOnSwitch> weak = self<CFuseOnSwitch>();
    // The timer holds a weak pointer, so a destroyed switch is not called back.
    m_pPause = CPause::create(kTripMs, [weak] {
        if (const auto me = weak.lock()) me->unPause();
    });
}

void CFuseOnSwitch::unPause() {
    // Cleared before the trip so that a later cancelPause does not touch the finished pause.
    m_pPause = nullptr;
    m_lever.trip();
    kit::play(kAutoOff);
}

void CFuseOnSwitch::cancelPause() {
    if (!m_pPause) return;
    m_pPause->m_bDelete = true;
    m_pPause->destructor();
    m_pPause = nullptr;
}

void CFuseOnSwitch::destructor() {
    // The pending trip is cancelled before the base teardown, so unPause cannot run on a torn-down
    // switch.
    cancelPause();
    DragController::destructor();
    m_pParent = nullptr;
}
