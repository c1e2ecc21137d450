#include "engine/CSaveGame.h"

#include "engine/CMainTimer.h"
#include "platform/flash/utils/Trace.h"

#include <utility>

CORECODE_METHODS(CSaveGame, corecode::CObject)

CSaveGame::CSaveGame(std::string saveFile)
    : m_pSO(flash::net::SharedObject::getLocal(saveFile)), m_szSaveFile(std::move(saveFile)) {}

void CSaveGame::setTroubleHandler(TroubleHandler handler) { s_troubleHandler = std::move(handler); }

void CSaveGame::report(Trouble trouble) const {
    if (s_troubleHandler) s_troubleHandler(*this, trouble);
}

void CSaveGame::init() {
    // The file could not be read: the player starts afresh, the old file goes aside now (deleting the
    // file moves it aside first) and the player is told once it is there.
    if (m_pSO && m_pSO->foundUnreadable()) {
        m_pSO->clear();
        m_bSettingAside = true;
    }
    m_cbTimer = corecode::CMainTimer::addCallback("saveGame", self<CSaveGame>(), &CSaveGame::update);
    // Without its callback the store would silently never write.
    if (!m_cbTimer)
        flash::utils::trace("CSaveGame " + m_szSaveFile + ": the main timer is not running, changes are not saved");
}

void CSaveGame::destructor() {
    if (m_cbTimer) m_cbTimer->destructor();
    m_cbTimer.reset();
}

void CSaveGame::removeFile() {
    if (!m_pSO) return;
    for (const auto& obj : m_aSaveCBs) m_pSO->setProperty(obj.m_szID, std::nullopt);
    flash::utils::trace("CSaveGame removeFile flushing");
    if (m_pSO->flush() == flash::net::SharedObjectFlushStatus::FLUSHED)
        flash::utils::trace("CSaveGame removeFile flushed");
}

CSaveGame::Text CSaveGame::getDataForTag(const std::string& tag) const {
    if (!m_pSO) return std::nullopt;
    const Text* stored = m_pSO->data.get(tag);
    if (!stored || !*stored) return std::nullopt;
    flash::utils::trace("Found data for tag: " + tag + " : " + **stored);
    return *stored;
}

void CSaveGame::loadFromFile() {
    // A load function may register or change things; walk a copy.
    const std::vector<CSaveObj> tags = m_aSaveCBs;
    for (const auto& obj : tags)
        if (obj.m_cbLoad) obj.m_cbLoad(getDataForTag(obj.m_szID));
}

void CSaveGame::saveToFile() {
    if (!m_pSO) return;
    const std::vector<CSaveObj> tags = m_aSaveCBs;
    for (const auto& obj : tags) m_pSO->setProperty(obj.m_szID, obj.m_cbSave ? obj.m_cbSave() : std::nullopt);
    // Only the serialization happens here; the file is written by the shared objects' writer thread.
    m_pSO->flush();
}

void CSaveGame::update() {
    // A write that failed on the writer (traced by the shared object) leaves the store dirty, so the
    // record is written again; one attempt at a time.
    if (m_pSO && m_pSO->pollWrites() == flash::net::SharedObjectFlushStatus::FAILED) {
        m_bChanged = true;
        if (!std::exchange(m_bFailing, true)) report(Trouble::CannotSave);
    } else if (m_bFailing && m_pSO && m_pSO->lastError().empty()) {
        m_bFailing = false;
        report(Trouble::SavedAgain);
    }
    if (m_bSettingAside && m_pSO && !m_pSO->unreadableFileInPlace()) {
        m_bSettingAside = false;
        report(Trouble::SetAside);
    }
    if (!m_bChanged) return;
    m_bChanged = false;
    saveToFile();
}

void CSaveGame::saveChanges() { m_bChanged = true; }

void CSaveGame::writeUnwrittenChanges() {
    if (m_pSO && m_pSO->pollWrites() == flash::net::SharedObjectFlushStatus::FAILED) m_bChanged = true;
    if (!std::exchange(m_bChanged, false)) return;
    saveToFile();
}

void CSaveGame::registerSaveObject(const std::string& tag, std::function<Text()> save,
                                   std::function<void(const Text&)> load) {
    m_aSaveCBs.push_back({tag, std::move(save), load});
    if (load) load(getDataForTag(tag));
}
