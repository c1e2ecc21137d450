/*
 * Builds a table-written scene: init() reads table() once into m_table, and everything later (back
 * link, frame objects, first visit, effects, neighbours, teardown) reads that copy. destructor()
 * undoes the build in reverse: effects, kept objects, own wiring, then the frame objects last to
 * first, then each row's clearField.
 */
#include "framework/kit/Location.h"

#include "engine/CFunctionsb.h"
#include "engine/CPause.h"
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(kit::Location, CBaseLocation, {"showSceneBBt", corecode::method(&kit::Location::showSceneBBt)})

namespace kit {

void Location::init() {
    CBaseLocation::init();
    m_table = table();
    if (CG::gui && CG::gui->m_pBacklink) CG::gui->m_pBacklink->setLink(m_table.backTarget());
    // Each frame object row is made on the scene clip's child of its name, in table order.
    for (const SceneTable::FrameObjectRow& row : m_table.frameObjects())
        m_frameObjects.push_back(row.make(child(row.child)));
    m_own.build(m_table.own(), m_pSceneClip.get());
    if (const auto& visit = m_table.firstVisitRow()) {
        // It is a first visit when the row's flag is not yet set in progress; the callback holds
        // the scene only weakly, so it never keeps a left scene alive.
        m_bFirstVisit = !CProgress::GETBOOL(visit->flag, false);
        const std::weak_ptr<Location> weak = self<Location>();
        startFirstVisit(visit->flag, [weak] {
            if (const auto me = weak.lock()) me->showSceneBBt();
        });
    }
}

void Location::showSceneBBt() {
    if (const auto& visit = m_table.firstVisitRow(); visit && !visit->caption.empty()) showCaption(visit->caption);
}

void Location::SwitchTo() {
    flash::utils::trace("switch to " + switchToText());
    if (m_table.showsGui() && CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(true);
    if (m_pSceneClip) m_effects.add(*m_pSceneClip, m_table.effectPresets());
    if (CG::assetLoader)
        for (const std::string& name : m_table.neighbours())
            if (const auto clip = CG::assetLoader->getMovieClip("assets:" + name + "_mc")) clip->destructor();
}

void Location::SwitchFrom() { flash::utils::trace("switch from " + m_szName); }

void Location::destructor() {
    if (destroyed()) return;
    m_effects.dispose();
    m_kept.dispose();
    m_own.dispose();
    for (auto it = m_frameObjects.rbegin(); it != m_frameObjects.rend(); ++it)
        if (*it) (*it)->destructor();
    m_frameObjects.clear();
    for (const SceneTable::FrameObjectRow& row : m_table.frameObjects())
        if (row.clearField) row.clearField();
    CBaseLocation::destructor();
}

void Location::addEffects(const std::vector<Effect>& presets) {
    if (m_pSceneClip) m_effects.add(*m_pSceneClip, presets);
}

std::shared_ptr<CPause> Location::after(double ms, Action action) {
    return keep(CPause::create(ms, std::move(action)));
}

std::shared_ptr<flash::display::MovieClip> Location::child(const std::string& name) const {
    return CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), name);
}

} // namespace kit
