#include "framework/CBaseSaveFrameObject.h"

#include "engine/CFunctions.h"
#include "framework/CProgress.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CBaseSaveFrameObject, corecode::CObject,
                 {"gotoSaveFrame", corecode::method(&CBaseSaveFrameObject::gotoSaveFrame)},
                 {"setFrame", corecode::method(&CBaseSaveFrameObject::setFrame)})

CBaseSaveFrameObject::CBaseSaveFrameObject(std::shared_ptr<flash::display::MovieClip> clip)
    : m_pClip(std::move(clip)), m_szName(m_pClip ? m_pClip->name() : std::string()) {}

void CBaseSaveFrameObject::init() {
    // A missing child clip was traced by the lookup; an object without a clip stores nothing.
    if (!m_pClip) {
        flash::utils::trace("CBaseSaveFrameObject: no clip to control, the object does nothing");
        return;
    }
    CProgress::registerSaveFrame(self<CBaseSaveFrameObject>());
    gotoSaveFrame(CProgress::GETFRAME(m_szName));
}

void CBaseSaveFrameObject::destructor() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    CProgress::unregisterSaveFrame(this);
    CFunctions::destroyMembers(m_pClip, m_szName);
}

void CBaseSaveFrameObject::gotoSaveFrame(int n) {
    if (m_bDestroyed || !m_pClip) return;
    // Held for the call: a hook may destroy this object.
    const auto keep = self<CBaseSaveFrameObject>();
    m_pClip->gotoAndStop(n);
    switch (n) {
        case 1: onEnterFrame1(); break;
        case 2: onEnterFrame2(); break;
        case 3: onEnterFrame3(); break;
        case 4: onEnterFrame4(); break;
        case 5: onEnterFrame5(); break;
        case 6: onEnterFrame6(); break;
        case 7: onEnterFrame7(); break;
        case 8: onEnterFrame8(); break;
        case 9: onEnterFrame9(); break;
        case 10: onEnterFrame10(); break;
        default: break;
    }
}

void CBaseSaveFrameObject::setFrame(int n, bool refresh) {
    if (m_szName.empty()) return;
    // A copy: the refresh may run a hook that destroys this object and clears the name.
    const std::string name = m_szName;
    CProgress::SETFRAME(name, n, refresh);
}
