#include "engine/input/CLink.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CLink, corecode::CObject)

CLink::CLink(std::shared_ptr<flash::display::MovieClip> clip, ClickFunc callback)
    : m_pClip(std::move(clip)), m_pCBFunc(std::move(callback)) {}

void CLink::init() {
    // Invisible, but still hit-tested: the dispatcher ignores alpha.
    if (m_pClip) m_pClip->set_alpha(0);
    if (CG::mouse) CG::mouse->registerMDownListener(m_pClip, clickFunc());
}

corecode::MouseFunc CLink::clickFunc() { return corecode::MouseFunc::bind<&CLink::onClick>(self<CLink>()); }

void CLink::destructor() {
    if (CG::mouse && m_pClip) CG::mouse->unregisterMDownListener(m_pClip, clickFunc());
    m_pClip = nullptr;
    m_pCBFunc = nullptr;
    // A click under way keeps its own copy of the list, so its remaining callbacks still run.
    m_aDropCBs.clear();
}

void CLink::setCB(ClickFunc callback) { m_pCBFunc = std::move(callback); }

void CLink::addDropCB(const std::string& item, CDropCB::Func func) {
    m_aDropCBs.push_back(corecode::create<CDropCB>(item, std::move(func)));
}

void CLink::onClick(const corecode::SelectedItem& item) {
    if (item) {
        // Matched before any of them runs: a callback may add or drop others, or dispose the hotspot.
        std::vector<std::shared_ptr<CDropCB>> matches;
        for (const auto& drop : m_aDropCBs)
            if (drop->m_szItem == *item) matches.push_back(drop);
        if (!matches.empty()) {
            for (const auto& drop : matches) {
                const CDropCB::Func func = drop->m_cbFunc;
                if (func) func(*item);
            }
            return;
        }
        flash::utils::trace("this is not important");
    }
    // A copy: the callback may dispose this hotspot, which clears the stored one.
    const ClickFunc func = m_pCBFunc;
    if (func) func();
}
