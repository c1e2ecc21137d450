/*
 * Caches opened SharedObject stores by name in m_objectsArray. getSO() opens a store on first
 * request and reuses it afterwards. setVal, getVal, flushSO and deleteSO all go through it, so
 * when a store cannot be opened each of them does nothing or returns the fallback.
 */
#include "engine/CSharedObjects.h"

#include "platform/flash/utils/Trace.h"

namespace corecode {

CORECODE_METHODS(CSharedObjects, CObject)

std::string CSharedObjects::getFilePath(const std::string& name, const std::string& localPath) {
    return flash::net::SharedObject::filePath(name, localPath);
}

void CSharedObjects::preventBackup(const std::string& name, const std::string& localPath) {
    (void)getFilePath(name, localPath);
}

std::shared_ptr<flash::net::SharedObject> CSharedObjects::getSO(const std::string& name) {
    if (const auto it = m_objectsArray.find(name); it != m_objectsArray.end()) return it->second;
    auto so = flash::net::SharedObject::getLocal(name);
    // A failed open is not cached, so the next call for the same name tries again.
    if (!so) {
        flash::utils::trace("error opening shared object " + name);
        return nullptr;
    }
    m_objectsArray.emplace(name, so);
    return so;
}

void CSharedObjects::deleteSO(const std::string& name) {
    // Opens the store if it is not cached yet, only to clear it. Forgetting it afterwards makes a
    // later getSO open it afresh.
    if (const auto so = getSO(name)) so->clear();
    m_objectsArray.erase(name);
}

void CSharedObjects::flushSO(const std::string& name) {
    const auto so = getSO(name);
    // Any status other than FLUSHED is traced together with the store's last error.
    if (so && so->flush() != flash::net::SharedObjectFlushStatus::FLUSHED)
        flash::utils::trace("error writing shared object " + name + " : " + so->lastError());
}

void CSharedObjects::setVal(const std::string& name, const std::string& key, Text value, bool flush) {
    const auto so = getSO(name);
    if (!so) return;
    so->setProperty(key, std::move(value));
    if (flush) flushSO(name);
}

CSharedObjects::Text CSharedObjects::getVal(const std::string& name, const std::string& key, Text fallback) {
    const auto so = getSO(name);
    const Text* stored = so ? so->data.get(key) : nullptr;
    return stored && *stored ? *stored : fallback;
}

} // namespace corecode
