/*
 * Keeps a list of update objects and drives them from one main-timer callback registered in
 * init(). Each pass calls Update() on the objects present when it began. checkForRemovals() then
 * erases those marked m_bDelete and only afterwards calls their destructor(). Objects finish
 * themselves through m_bDelete, and removeAll() marks them all at once. destructor() retires the
 * timer callback, after which no further pass runs.
 */
#include "engine/CObjectUpdateList.h"

#include "engine/CMainTimer.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

CORECODE_METHODS(CObjectUpdateList, corecode::CObject, {"UpdateList", corecode::method(&CObjectUpdateList::UpdateList)})

void CObjectUpdateList::init() {
    m_llUpdateList.clear();
    m_bBlockActions = false;
    addTimerCB();
}

void CObjectUpdateList::addTimerCB() {
    // Uses the owner-held form, so the list is held weakly between frames and the callback retires
    // itself once the list is gone. Before CMainTimer::start() the entry stays null.
    m_pTimerCBEntry = corecode::CMainTimer::addCallback("UpdateList", self<CObjectUpdateList>(),
                                                        &CObjectUpdateList::UpdateList, true);
}

bool CObjectUpdateList::CheckForBlockingObjects() const {
    if (m_bBlockActions) return true;
    // An object already marked m_bDelete no longer blocks, even while its block flag is still set.
    return std::any_of(m_llUpdateList.begin(), m_llUpdateList.end(),
                       [](const auto& o) { return o->m_bBlockActions && !o->m_bDelete; });
}

void CObjectUpdateList::printBlockingObjects() const {
    for (const auto& o : m_llUpdateList) {
        if (!o->m_bBlockActions || o->m_bDelete) continue;
        flash::utils::trace(o->toString());
        flash::utils::trace(o->m_bDelete ? "true" : "false");
        flash::utils::trace("");
    }
}

void CObjectUpdateList::print() const {
    flash::utils::trace("-----------------------------");
    flash::utils::trace("Callbacks in objectupdate class " + std::to_string(m_llUpdateList.size()));
    flash::utils::trace("-----------------------------");
}

void CObjectUpdateList::checkForRemovals() {
    std::vector<std::shared_ptr<CBaseUpdateObject>> finished;
    for (const auto& o : m_llUpdateList)
        if (o->m_bDelete) finished.push_back(o);
    if (finished.empty()) return;
    // Erases by the flag again rather than by the collected pointers; erase_if keeps the order of
    // the remaining objects.
    std::erase_if(m_llUpdateList, [](const auto& o) { return o->m_bDelete; });
    // Destroyed after they left the list, so a destructor may add or finish other objects.
    for (const auto& o : finished) o->destructor();
}

void CObjectUpdateList::UpdateList() {
    const size_t n = m_llUpdateList.size();
    // n caps the pass at the size it had when it began; the second test ends the loop early if an
    // Update() call shrinks the list.
    for (size_t i = 0; i < n && i < m_llUpdateList.size(); ++i) {
        // Held for the call; objects appended meanwhile wait for the next pass.
        const std::shared_ptr<CBaseUpdateObject> o = m_llUpdateList[i];
        o->Update();
    }
    checkForRemovals();
}

void CObjectUpdateList::AddToUpdateList(const std::shared_ptr<CBaseUpdateObject>& obj) {
    // Null objects are ignored, but there is no duplicate check: an object added twice is updated
    // twice per pass.
    if (obj) m_llUpdateList.push_back(obj);
}

void CObjectUpdateList::removeAll() {
    for (const auto& o : m_llUpdateList) o->m_bDelete = true;
}

void CObjectUpdateList::destructor() {
    // Only flags the callback; it leaves the main timer's list at that timer's next pass.
    if (m_pTimerCBEntry) m_pTimerCBEntry->destructor();
    m_pTimerCBEntry = nullptr;
}
