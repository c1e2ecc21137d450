/*
 * A back button that keeps a target scene and transition set by setLink. A click runs the hijack
 * when one is set, otherwise asks the scene manager to go to the target with the stored
 * transition.
 */
#include "framework/CBacklink.h"

#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CBacklink, CCustomButton, {"onClicked", corecode::method(&CBacklink::onClicked)})

CBacklink::CBacklink(std::shared_ptr<flash::display::MovieClip> clip,
                     std::shared_ptr<flash::display::DisplayObject> background)
    : CCustomButton(std::move(clip)), m_pBackground(std::move(background)) {}

void CBacklink::onClicked() {
    // The target is checked before the hijack, so a button without a target ignores clicks even
    // while hijacked.
    if (!m_szSceneName) return;
    if (m_pHijackFunc) {
        // A copy: the hijack usually clears itself.
        const HijackFunc hijack = m_pHijackFunc;
        hijack();
        return;
    }
    if (CG::scenes) CG::scenes->GotoScene(*m_szSceneName, "", m_szTransType);
}

void CBacklink::setLink(const std::optional<std::string>& sceneName, const std::string& transType) {
    m_szSceneName = sceneName;
    m_szTransType = transType;
    const bool shown = sceneName.has_value();
    // Alpha 0 keeps the button invisible, and the disabled flag below keeps it from acting on
    // clicks.
    if (m_pBtnMC) m_pBtnMC->set_alpha(shown ? 1 : 0);
    if (m_pBackground) m_pBackground->set_visible(shown);
    m_bDisabled = !shown;
}

void CBacklink::setHijack(HijackFunc func) { m_pHijackFunc = std::move(func); }

void CBacklink::destructor() {
    // Dropped before the base teardown, so a hijack closure cannot run during or after it.
    m_pHijackFunc = nullptr;
    m_pBackground = nullptr;
    CCustomButton::destructor();
}
