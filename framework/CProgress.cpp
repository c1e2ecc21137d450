/*
 * Keeps two stores of key, kind and value entries, one for game progress and one persistent, each
 * held as an index by key plus a vector in insertion order. init registers save and load functions
 * with CG::savegame as "progress" and with CG::persSavegame as "persistent". Every setter goes
 * through getObject, which creates the entry or refuses a change of kind, then saves that store at
 * once. The static upper-case functions forward to CG::progress and fall back to the default
 * without it. Saved text is "key:kind:value" triples joined by ":", parsed back by loadInto.
 * Frame-saved objects register here, so a number set with refresh shows its new frame at once.
 */
#include "framework/CProgress.h"

#include "engine/CSaveGame.h"
#include "engine/app/CG.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CInteractiveObject.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

CORECODE_METHODS(CInteractiveObject, corecode::CObject)
CORECODE_METHODS(CProgress, corecode::CObject)

namespace {

// The whole field must be a number; anything else (or a non-finite value) reads as absent.
std::optional<double> readNumber(std::string_view field) {
    // An empty value field, as in "k:n:", reads as absent.
    if (field.empty()) return std::nullopt;
    double v = 0;
    const char* first = field.data();
    const char* last = first + field.size();
    // from_chars does not accept a leading '+', so it is skipped here: "+2" reads 2.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // ptr != last rejects trailing text such as "3px", and isfinite rejects the "inf" and "nan"
    // that from_chars can parse.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Entries of a save that are not loaded, counted by reason: one trace line per reason however
// many there are (a damaged or hostile save may hold hundreds of thousands).
class Refusals {
public:
    // Only the first key of each reason is kept, cut to 80 characters.
    void add(const char* reason, std::string_view key) {
        auto& r = m_counts[reason];
        if (r.count++ == 0) r.firstKey = key.substr(0, 80);
    }
    void trace() const {
        // The std::map orders the trace lines by reason text.
        for (const auto& [reason, r] : m_counts)
            flash::utils::trace("CProgress error: " + std::to_string(r.count) + (r.count == 1 ? " entry" : " entries") +
                                " of the save not loaded, " + reason + " (first: \"" + r.firstKey + "\")");
    }

private:
    struct Count {
        std::size_t count = 0;
        std::string firstKey;
    };
    std::map<std::string, Count> m_counts;
};

} // namespace

void CProgress::init() {
    // Both stores and the frame-object list start empty on every init.
    clearList(false);
    clearList(true);
    m_aSaveFrameObjects.clear();
    // The functions hold only a weak pointer, so they do not keep the progress store alive; once
    // it is gone, a save returns none and a load does nothing.
    const std::weak_ptr<CProgress> weak = self<CProgress>();
    if (CG::savegame)
        CG::savegame->registerSaveObject(
            "progress",
            [weak]() -> Text {
                const auto p = weak.lock();
                return p ? p->getProgressSaveString() : std::nullopt;
            },
            [weak](const Text& t) {
                if (const auto p = weak.lock()) p->loadFromSaveString(t);
            });
    if (CG::persSavegame)
        CG::persSavegame->registerSaveObject(
            "persistent",
            [weak]() -> Text {
                const auto p = weak.lock();
                return p ? p->getPersistentSaveString() : std::nullopt;
            },
            [weak](const Text& t) {
                if (const auto p = weak.lock()) p->loadFromPersSaveString(t);
            });
}

bool CProgress::refused(const std::string& what, const std::string& key, const Text& text) {
    // A ":" would break the triple split: key "a:b" with a number would save as "a:b:n:1" and load
    // back as key "a" of kind "b".
    if (key.find(':') != std::string::npos) {
        flash::utils::trace("CProgress error: a key cannot hold \":\", " + what + " not stored: " + key);
        return true;
    }
    // The same split applies to text values, so one with ":" is refused as well.
    if (text && text->find(':') != std::string::npos) {
        flash::utils::trace("CProgress error: a text value cannot hold \":\", not stored: " + key);
        return true;
    }
    return false;
}

void CProgress::refreshScene(const std::string& key, int frame) {
    // Only the first live object with that name, in registration order, is refreshed; expired
    // entries are skipped here, not removed.
    for (const auto& weak : m_aSaveFrameObjects) {
        const std::shared_ptr<CBaseSaveFrameObject> obj = weak.lock();
        if (!obj || obj->m_szName != key) continue;
        // Held for the call: the frame's hook may destroy the object (and others).
        obj->gotoSaveFrame(frame);
        return;
    }
}

CProgress::EntryPtr CProgress::getObject(const std::string& key, const std::string& kind, bool persistent) {
    // A new key gets an empty pointer here, filled below; on a kind clash, null is returned and
    // the caller stores nothing.
    auto [it, added] = index(persistent).try_emplace(key);
    if (!added) {
        const EntryPtr& e = it->second;
        if (e->szType == kind) return e;
        flash::utils::trace("CProgress error: trying to set " + kind + " value to object of type " + e->szType + ": " +
                            key);
        return nullptr;
    }
    it->second = corecode::create<CInteractiveObject>(key, kind);
    // The vector keeps insertion order, which becomes the order of the saved text.
    list(persistent).push_back(it->second);
    return it->second;
}

const CInteractiveObject* CProgress::find(const std::string& key, const std::string& kind, bool persistent) const {
    const auto& entries = index(persistent);
    const auto it = entries.find(key);
    // An entry of another kind counts as absent, so the getter returns its default.
    return it != entries.end() && it->second->szType == kind ? it->second.get() : nullptr;
}

void CProgress::clearList(bool persistent) {
    // Both are cleared together so the index and the list always hold the same entries.
    list(persistent).clear();
    index(persistent).clear();
}

void CProgress::saveProgress(bool persistent) {
    // Without that store the change stays in memory only.
    const auto& store = persistent ? CG::persSavegame : CG::savegame;
    if (store) store->saveChanges();
}

void CProgress::setStringVal(const std::string& key, const Text& value, bool persistent) {
    // An empty key is dropped without a trace.
    if (key.empty() || refused("text", key, value)) return;
    const EntryPtr e = getObject(key, "sz", persistent);
    if (!e) return;
    // A none value saves as nothing after "sz:" and loads back as empty text, not as none.
    e->szVal = value;
    saveProgress(persistent);
}

CProgress::Text CProgress::getStringVal(const std::string& key, const Text& defaultValue, bool persistent) const {
    const CInteractiveObject* e = find(key, "sz", persistent);
    return e ? e->szVal : defaultValue;
}

void CProgress::setBoolVal(const std::string& key, bool value, bool persistent) {
    if (key.empty() || refused("flag", key, std::nullopt)) return;
    const EntryPtr e = getObject(key, "b", persistent);
    if (!e) return;
    // Each setter saves right away; there is no batching.
    e->bVal = value;
    saveProgress(persistent);
}

bool CProgress::getBoolVal(const std::string& key, bool defaultValue, bool persistent) const {
    const CInteractiveObject* e = find(key, "b", persistent);
    return e ? e->bVal : defaultValue;
}

void CProgress::setNumberVal(const std::string& key, double value, bool refresh, bool persistent) {
    if (key.empty() || refused("number", key, std::nullopt)) return;
    // Not-a-number or an infinity would be written as text no load can read back.
    if (!std::isfinite(value)) {
        flash::utils::trace("CProgress error: not a finite number, not stored: " + key);
        return;
    }
    const EntryPtr e = getObject(key, "n", persistent);
    if (!e) return;
    e->nVal = value;
    // The frame is truncated, then clamped: 2.7 gives 2, -0.5 gives 0, and 1e12 gives INT_MAX.
    if (refresh) refreshScene(key, static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX))));
    saveProgress(persistent);
}

double CProgress::getNumberVal(const std::string& key, double defaultValue, bool persistent) const {
    const CInteractiveObject* e = find(key, "n", persistent);
    return e ? e->nVal : defaultValue;
}

std::string CProgress::numberText(double value) {
    char buf[40];
    // Ten significant digits: 0.1 writes "0.1" and 12345678901 writes "1.23456789e+10", which
    // readNumber reads back as 12345678900.
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

CProgress::Text CProgress::saveStringOf(const std::vector<EntryPtr>& entries) {
    // An empty list saves as none rather than as empty text.
    if (entries.empty()) return std::nullopt;
    std::string out;
    out.reserve(entries.size() * 24);
    bool first = true;
    for (const auto& e : entries) {
        if (e->ID.empty()) continue;
        // The separator goes before every entry but the first, so the text has no trailing ':', as
        // in "a:b:1:lvl:n:3".
        if (!first) out += ':';
        first = false;
        // Appended piece by piece: no temporaries for a text of hundreds of keys.
        out += e->ID;
        out += ':';
        out += e->szType;
        out += ':';
        if (e->szType == "sz") {
            if (e->szVal) out += *e->szVal;
        } else if (e->szType == "n") {
            out += numberText(e->nVal);
        } else {
            // Every other kind is written as a flag, "1" or "0".
            out += e->bVal ? '1' : '0';
        }
    }
    return out;
}

CProgress::Text CProgress::getPersistentSaveString() const { return saveStringOf(m_PersInteractions); }
CProgress::Text CProgress::getProgressSaveString() const { return saveStringOf(m_Interactions); }
void CProgress::loadFromPersSaveString(const Text& text) { loadInto(true, text); }
void CProgress::loadFromSaveString(const Text& text) { loadInto(false, text); }

void CProgress::loadInto(bool persistent, const Text& text) {
    // Clearing comes first, so none or empty text leaves that store empty.
    clearList(persistent);
    if (!text || text->empty()) return;
    const std::string_view all = *text;
    std::size_t at = 0;
    bool more = true;
    // The fields one by one, as views: no copy of a large save is made.
    auto next = [&]() -> std::optional<std::string_view> {
        if (!more) return std::nullopt;
        const std::size_t end = all.find(':', at);
        const std::string_view field =
            all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos)
            more = false;
        else
            at = end + 1;
        return field;
    };
    Refusals refusals;
    bool stored = false;
    // Each pass takes up to three fields, and a cut-off tail leaves the kind or value as none.
    while (const auto keyField = next()) {
        const auto kind = next();
        const auto value = next();
        // A trailing ":" gives an empty key with no kind and no value, which is not counted as a
        // refusal.
        if (keyField->empty()) {
            // The empty piece a list ends with is no entry at all.
            if (kind || value) refusals.add("no key", *keyField);
            continue;
        }
        const std::string key(*keyField);
        const std::string kindName(kind.value_or(""));
        // A missing kind reads as "" and is refused.
        if (kindName != "n" && kindName != "sz" && kindName != "b") {
            refusals.add("an unknown kind", key);
            continue;
        }
        // A key repeated with the same kind takes the later value; with another kind, the first
        // entry stands.
        auto [it, added] = index(persistent).try_emplace(key);
        if (!added && it->second->szType != kindName) {
            refusals.add("the key holds another kind", key);
            continue;
        }
        std::optional<double> number;
        if (kindName == "n") {
            // An unreadable number counts as absent, so GETFRAME never sees not-a-number.
            number = readNumber(value.value_or(""));
            if (!number) {
                // A new key whose number does not read is taken out of the index, so no empty
                // pointer stays behind; an existing key keeps its earlier value.
                if (added) index(persistent).erase(it);
                refusals.add("a number that does not read", key);
                continue;
            }
        }
        if (added) {
            it->second = corecode::create<CInteractiveObject>(key, kindName);
            list(persistent).push_back(it->second);
        }
        CInteractiveObject& e = *it->second;
        if (number) e.nVal = *number;
        // A missing value, at the end of cut-off text, gives none.
        if (kindName == "sz") e.szVal = value ? Text(std::string(*value)) : std::nullopt;
        // Every value other than exactly "0" reads as true, a missing one included.
        if (kindName == "b") e.bVal = value != std::optional<std::string_view>("0");
        stored = true;
    }
    refusals.trace();
    // The store is saved again only when at least one entry was taken.
    if (stored) saveProgress(persistent);
}

void CProgress::SETVAL(const std::string& key, double value, bool persistent) {
    // SETVAL never refreshes a scene; only SETFRAME passes refresh.
    if (CG::progress) CG::progress->setNumberVal(key, value, false, persistent);
}

double CProgress::GETVAL(const std::string& key, double defaultValue, bool persistent) {
    return CG::progress ? CG::progress->getNumberVal(key, defaultValue, persistent) : defaultValue;
}

double CProgress::INCVAL(const std::string& key) {
    // Uses the progress store; a missing key counts from 0, so the first call returns 1.
    const double v = GETVAL(key, 0) + 1;
    SETVAL(key, v);
    return v;
}

void CProgress::SETBOOL(const std::string& key, bool value, bool persistent) {
    if (CG::progress) CG::progress->setBoolVal(key, value, persistent);
}

bool CProgress::GETBOOL(const std::string& key, bool defaultValue, bool persistent) {
    return CG::progress ? CG::progress->getBoolVal(key, defaultValue, persistent) : defaultValue;
}

void CProgress::SETSTRING(const std::string& key, const Text& value, bool persistent) {
    if (CG::progress) CG::progress->setStringVal(key, value, persistent);
}

CProgress::Text CProgress::GETSTRING(const std::string& key, const Text& defaultValue, bool persistent) {
    return CG::progress ? CG::progress->getStringVal(key, defaultValue, persistent) : defaultValue;
}

void CProgress::SETFRAME(const std::string& key, int frame, bool refresh) {
    if (CG::progress) CG::progress->setNumberVal(key, frame, refresh, false);
}

int CProgress::GETFRAME(const std::string& key) {
    // The default of 1 means an object with no saved frame shows frame 1.
    const double v = GETVAL(key, 1);
    // Stored values are finite; the clamp keeps the cast defined for huge ones.
    return static_cast<int>(std::clamp(std::trunc(v), double(INT_MIN), double(INT_MAX)));
}

void CProgress::CLEARPROGRESS(bool alsoPersistent) {
    if (!CG::progress) return;
    // The persistent store is kept unless asked for; registered frame objects stay registered.
    CG::progress->clearList(false);
    if (alsoPersistent) CG::progress->clearList(true);
}

void CProgress::registerSaveFrame(const std::shared_ptr<CBaseSaveFrameObject>& obj) {
    if (!CG::progress || !obj) return;
    CG::progress->m_aSaveFrameObjects.push_back(obj);
    // Only a stored value that truncates to 0, such as 0 or 0.5, is rewritten to 1, without
    // refresh; a missing key already reads 1.
    if (GETFRAME(obj->m_szName) == 0) SETFRAME(obj->m_szName, 1, false);
}

void CProgress::unregisterSaveFrame(const CBaseSaveFrameObject* obj) {
    if (!CG::progress) return;
    // Removes every entry for this address and every expired entry in one pass.
    std::erase_if(CG::progress->m_aSaveFrameObjects, [obj](const std::weak_ptr<CBaseSaveFrameObject>& w) {
        const auto p = w.lock();
        return !p || p.get() == obj;
    });
}
