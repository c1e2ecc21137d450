/*
 * Loads a scene table from XML into lists of music and ambience entries keyed by "C" plus the
 * scene name, then drives them from a main-timer callback. Each frame update() restarts music once
 * the current track has finished, and every 61st frame it rolls for each finished ambience entry.
 * gotoScene() moves the current key to the previous one and resolves a wildcard family key. It
 * then settles ambience first and music second: what carries on, what takes the new scene's volume
 * and pan, and what fades. loadFile() must succeed before update() or gotoScene() do anything.
 */
#include "engine/sound/CMusicAndAmbience.h"

#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "engine/XmlFile.h"
#include "engine/sound/CSound.h"
#include "platform/flash/utils/Trace.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

namespace corecode::sound {

CORECODE_METHODS(CMusicAndAmbience, CObject, {"update", method(&CMusicAndAmbience::update)},
                 {"gotoScene", method(&CMusicAndAmbience::gotoScene)},
                 {"loadFile", method(&CMusicAndAmbience::loadFile)})

namespace {

// Strips spaces, tabs, CR and LF from both ends, so "  7 " gives "7"; an empty or all-blank text
// gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Reads the attributes of one table entry. An attribute that is absent keeps its default; one
// that does not read as a number in range keeps it too, with a trace, so nothing that is not a
// number reaches the mixer.
class EntryAttributes {
public:
    EntryAttributes(const pugi::xml_node& element, const std::string& sceneKey)
        : m_element(element),
          m_where(std::string(element.name()) + " \"" + element.attribute("name").value() + "\" of " + sceneKey) {}

    // from_chars must consume the whole trimmed text, so "0.5x" is refused; "inf" and "nan" parse
    // but fail isfinite, and "1e400" fails with out_of_range.
    double number(const char* name, double fallback) const {
        const auto text = raw(name);
        if (!text) return fallback;
        double value = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (ec != std::errc() || end != text->data() + text->size() || !std::isfinite(value))
            return refused(name, *text, fallback);
        return value;
    }

    // A value below `lowest` is refused, not clamped: chance "-3" with lowest 0 traces and returns
    // the fallback. An int overflow also fails from_chars.
    int integer(const char* name, int fallback, int lowest) const {
        const auto text = raw(name);
        if (!text) return fallback;
        int value = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (ec != std::errc() || end != text->data() + text->size() || value < lowest)
            return refused(name, *text, fallback);
        return value;
    }

private:
    // Null only when the attribute is absent; a present but blank attribute yields an empty view,
    // which from_chars rejects, so it is traced.
    std::optional<std::string_view> raw(const char* name) const {
        const auto attr = m_element.attribute(name);
        if (!attr) return std::nullopt;
        return trimmed(attr.value());
    }

    template <class T>
    T refused(const char* name, std::string_view text, T fallback) const {
        std::ostringstream line;
        line << "musicAndAmbience: bad " << name << " \"" << text << "\" in " << m_where << "; using " << fallback;
        flash::utils::trace(line.str());
        return fallback;
    }

    // A reference to the caller's node variable, so an EntryAttributes lives only as long as that
    // variable; the builders keep it local for this reason.
    const pugi::xml_node& m_element;
    std::string m_where;
};

// The attributes of every entry, the chance defaulting to the entry's own. False for a silence,
// which reads its length and nothing more.
bool readSharedAttributes(CMusic& entry, const pugi::xml_node& element, const EntryAttributes& a,
                          const std::string& sceneKey) {
    entry.m_szName = element.attribute("name").value();
    entry.m_szSceneName = sceneKey;
    entry.m_nChance = a.integer("chance", entry.m_nChance, 0);
    // For such an entry only length is read; volume and panning keep whatever the entry already
    // had.
    if (entry.isSilence()) {
        entry.m_nLength = a.integer("length", 0, 0);
        return false;
    }
    entry.m_nVolume = a.number("volume", 1);
    entry.m_nPanning = a.number("panning", 0);
    return true;
}

// Scans from the back, so when a list repeats a name the later entry wins; a null list gives null.
template <class Entry>
std::shared_ptr<Entry> lastByName(const std::string& name, const std::vector<std::shared_ptr<Entry>>* list) {
    if (!list) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->m_szName == name) return *it;
    return nullptr;
}

// An empty list counts as absent, so callers only test for null and may then use front() safely.
template <class Map>
const typename Map::mapped_type* listIn(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() || it->second.empty() ? nullptr : &it->second;
}

// A number in [0, 1) from the game's injectable source.
double random() { return corecode::UniformRandom::next(); }

} // namespace

const CMusicAndAmbience::MusicList* CMusicAndAmbience::musicList(const std::string& key) const {
    return listIn(m_aMusic, key);
}

const CMusicAndAmbience::AmbienceList* CMusicAndAmbience::ambienceList(const std::string& key) const {
    return listIn(m_aAmbience, key);
}

std::shared_ptr<CMusic> CMusicAndAmbience::findMatchingSoundByName(const std::string& name,
                                                                   const MusicList* list) const {
    return lastByName(name, list);
}

std::shared_ptr<CAmbience> CMusicAndAmbience::findMatchingSoundByName(const std::string& name,
                                                                      const AmbienceList* list) const {
    return lastByName(name, list);
}

// Links `running` to `next` and, unless it is a silence, gives running's sound next's volume and
// pan. When both are the same entry the self-link is cleared again, but a silence returns before
// that and keeps it.
void CMusicAndAmbience::hijackSceneSounds(const std::shared_ptr<CMusic>& running, const std::shared_ptr<CMusic>& next) {
    running->m_pHijackScene = next;
    if (running->isSilence()) return;
    if (running->m_pSound) running->m_pSound->setSoundTransform(next->m_nVolume, next->m_nPanning);
    if (running == next) running->m_pHijackScene.reset();
}

// Runs after gotoScene has shifted the keys, so m_szCurrScene is already the new scene.
void CMusicAndAmbience::CheckForMusicContinuing() {
    const auto current = m_pCurMusic;
    if (!current || current->HasFinished()) return;
    const MusicList* list = musicList(m_szCurrScene);
    if (const auto match = findMatchingSoundByName(current->m_szName, list)) {
        hijackSceneSounds(current, match);
        return;
    }
    // Otherwise it plays to its end, and the new scene's music starts after it.
    const bool overridden = list && list->front()->m_nOverride == 1;
    // Only the new list's first entry is consulted, and only the value 1 counts for either flag; 2
    // fades nothing.
    if (current->m_nGetOverriden == 1 || overridden) current->fadeout();
}

// Index: size 3 and r = 0.7 give floor(2.1) = 2; the clamp guards the top end. The track then
// starts only if a second roll r is below 1/(chance x 60): chance 1 gives about one frame in 60,
// chance 0 always starts. A failed roll leaves m_pCurMusic unchanged, so updateMusic retries the
// next frame.
void CMusicAndAmbience::chooseRandomMusic(const MusicList& list) {
    if (list.empty()) return;
    const auto index = std::min(list.size() - 1, static_cast<std::size_t>(std::floor(random() * list.size())));
    const auto entry = list[index];
    if (std::floor(random() * entry->m_nChance * 60) != 0) return;
    m_pCurMusic = entry;
    entry->Play();
}

void CMusicAndAmbience::chooseNewMusic() {
    const MusicList* list = musicList(m_szCurrScene);
    // A scene with no music of its own draws from the previous scene's list.
    if (!list) list = musicList(m_szPrevScene);
    if (!list) return;
    // A copy: playing may change the maps' entries.
    const MusicList entries = *list;
    chooseRandomMusic(entries);
}

void CMusicAndAmbience::CheckForAmbientsContinuing() {
    // Re-entering the same key, including another scene of the same wildcard family, changes
    // nothing.
    if (m_szPrevScene == m_szCurrScene) return;
    const AmbienceList* previous = ambienceList(m_szPrevScene);
    if (!previous) return;
    const AmbienceList* current = ambienceList(m_szCurrScene);
    // A copy for the same reason as in chooseNewMusic: fading or playing may change the lists.
    const AmbienceList entries = *previous;
    for (const auto& entry : entries) {
        if (entry->HasFinished()) continue;
        const auto match = findMatchingSoundByName(entry->m_szName, current);
        if (!match) {
            // A scene without ambience of its own keeps the previous scene's.
            if (current) entry->fadeout();
            continue;
        }
        // A silence listed in both scenes just runs out; later entries still get their turn.
        if (entry->isSilence()) continue;
        if (entry->repeatsEndlessly()) {
            if (match->repeatsEndlessly()) {
                match->takeOver(*entry);
            } else {
                // Both share the sound registered under the name: stop first, so the new
                // playback is the one left running.
                entry->stop();
                match->Play();
            }
            continue;
        }
        // A finite sound listed in both scenes plays on under the new entry's volume and pan.
        hijackSceneSounds(entry, match);
    }
}

// A null list does nothing; entries that have already finished are left alone.
void CMusicAndAmbience::fadeout(const AmbienceList* list) {
    if (!list) return;
    const AmbienceList entries = *list;
    for (const auto& entry : entries)
        if (!entry->HasFinished()) entry->fadeout();
}

void CMusicAndAmbience::fadeOutPreviousAmbient() { fadeout(ambienceList(m_szPrevScene)); }

void CMusicAndAmbience::fadeOutCurrentAmbient() { fadeout(ambienceList(m_szCurrScene)); }

// Compared by name, so an effect still running under the previous scene's entry is not started a
// second time under the current one.
bool CMusicAndAmbience::isAmbientPlayingInPreviousScene(const CAmbience& entry) const {
    const AmbienceList* previous = ambienceList(m_szPrevScene);
    if (!previous) return false;
    for (const auto& other : *previous)
        if (other->m_szName == entry.m_szName && !other->HasFinished()) return true;
    return false;
}

// Rolls for each finished, enabled entry, one pass per 61 frames. A positive countdown loses one
// per pass instead of rolling. Otherwise the effect plays when floor(r x chance) is 0, so chance 4
// means r below 0.25, one pass in four; chance 0 or 1 always plays.
void CMusicAndAmbience::chooseRandomAmbient() {
    const AmbienceList* list = ambienceList(m_szCurrScene);
    if (!list) list = ambienceList(m_szPrevScene);
    if (!list) return;
    const AmbienceList entries = *list;
    for (const auto& entry : entries) {
        if (!entry->HasFinished() || !entry->m_bEnabled) continue;
        if (entry->m_nCountDownValue > 0) {
            --entry->m_nCountDownValue;
            continue;
        }
        if (isAmbientPlayingInPreviousScene(*entry)) continue;
        if (std::floor(random() * entry->m_nChance) == 0) entry->Play();
    }
}

void CMusicAndAmbience::updateMusic() {
    if (!m_pCurMusic) {
        chooseNewMusic();
    } else if (m_pCurMusic->HasFinished()) {
        // The finished track's link to another scene's entry goes before a new track is chosen.
        m_pCurMusic->m_pHijackScene.reset();
        chooseNewMusic();
    }
}

void CMusicAndAmbience::updateAmbient() {
    // Pre-increment: counts 1 to 60 return, 61 resets and runs a pass, so passes are 61 frames
    // apart.
    if (++m_nCounter <= AMBIENCE_PASS_FRAMES) return;
    m_nCounter = 0;
    chooseRandomAmbient();
}

void CMusicAndAmbience::update() {
    if (!m_bLoaded) return;
    // Holds a strong reference to this object for the whole call, so nothing the call starts can
    // free it midway.
    const auto keep = self<CMusicAndAmbience>();
    // The sizes count scene keys with lists, so zero means the table has no entry of that kind.
    if (m_nSizeOfAmbience > 0) updateAmbient();
    if (m_nSizeOfMusic > 0) updateMusic();
}

// For "CForest2_night" with no list of its own, the head before '_' is "CForest2"; cut at its
// first digit it becomes "CForest". That gives "CForest%_scene", used only if that key has music.
// Only the music map is checked, so a family with only ambience never resolves.
std::string CMusicAndAmbience::checkForWildCard(const std::string& sceneName) const {
    if (m_aMusic.count(sceneName)) return sceneName;
    std::string head = sceneName.substr(0, sceneName.find('_'));
    if (const auto digit = head.find_first_of("0123456789"); digit != std::string::npos) head.resize(digit);
    const std::string family = head + "%_scene";
    return m_aMusic.count(family) ? family : sceneName;
}

void CMusicAndAmbience::gotoScene(const std::string& sceneName) {
    if (!m_bLoaded) return;
    const auto keep = self<CMusicAndAmbience>();
    // Both continuation checks read the previous and current keys, so the shift must come first.
    m_szPrevScene = m_szCurrScene;
    m_szCurrScene = checkForWildCard(sceneName);
    CheckForAmbientsContinuing();
    CheckForMusicContinuing();
}

std::shared_ptr<CMusic> CMusicAndAmbience::buildMusic(const pugi::xml_node& element, const std::string& sceneKey) {
    auto music = corecode::create<CMusic>();
    const EntryAttributes a(element, sceneKey);
    if (!readSharedAttributes(*music, element, a, sceneKey)) return music;
    // Any int is accepted, default 0; CheckForMusicContinuing only reacts to exactly 1.
    music->m_nOverride = a.integer("override", 0, std::numeric_limits<int>::min());
    music->m_nGetOverriden = a.integer("getoveridden", 0, std::numeric_limits<int>::min());
    return music;
}

std::shared_ptr<CAmbience> CMusicAndAmbience::buildSFX(const pugi::xml_node& element, const std::string& sceneKey) {
    auto sfx = corecode::create<CAmbience>();
    const EntryAttributes a(element, sceneKey);
    if (!readSharedAttributes(*sfx, element, a, sceneKey)) return sfx;
    // A repeat of -1 is accepted and values below it are refused; countdown defaults to 5 and must
    // be at least 0.
    sfx->m_nRepeat = a.integer("repeat", 0, -1);
    sfx->m_nCountDown = a.integer("countdown", 5, 0);
    return sfx;
}

void CMusicAndAmbience::LoadAudiotags(const pugi::xml_node& scene, const std::string& sceneKey) {
    MusicList music;
    AmbienceList ambience;
    // Text and comment nodes are skipped silently; unknown tags and nameless entries are traced
    // and skipped.
    for (const auto& child : scene.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string tag = child.name();
        if (tag != "music" && tag != "sfx") {
            flash::utils::trace("Error: Unknown Tag: " + tag);
            continue;
        }
        if (trimmed(child.attribute("name").value()).empty()) {
            flash::utils::trace("musicAndAmbience: a " + tag + " of " + sceneKey + " has no name; skipped");
            continue;
        }
        if (tag == "music")
            music.push_back(buildMusic(child, sceneKey));
        else
            ambience.push_back(buildSFX(child, sceneKey));
    }
    // A later scene element with the same key replaces an earlier list of the same kind.
    if (!ambience.empty()) m_aAmbience[sceneKey] = std::move(ambience);
    if (!music.empty()) m_aMusic[sceneKey] = std::move(music);
    // Recomputed after each scene element, so the sizes count keys from every scene read so far.
    m_nSizeOfAmbience = static_cast<int>(m_aAmbience.size());
    m_nSizeOfMusic = static_cast<int>(m_aMusic.size());
}

void CMusicAndAmbience::LoadSceneTags(const pugi::xml_node& root) {
    for (const auto& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string(child.name()) != "scene") {
            flash::utils::trace("Error: Unknown Tag: " + std::string(child.name()));
            continue;
        }
        // The "C" prefix makes keys line up with the scene class names that gotoScene receives.
        std::string key = "C";
        key += child.attribute("name").value();
        LoadAudiotags(child, key);
    }
    flash::utils::trace("m_nSizeOfAmbience: " + std::to_string(m_nSizeOfAmbience));
    flash::utils::trace("m_nSizeOfMusic: " + std::to_string(m_nSizeOfMusic));
}

void CMusicAndAmbience::loadFile(const std::string& fileName) {
    m_szXMLFileName = fileName;
    const std::string path = CONF_FOLDER + fileName;
    pugi::xml_document doc;
    // On failure nothing changes: no callback is added and m_bLoaded keeps its earlier value.
    if (!corecode::loadXmlFile(path, doc, "musicAndAmbience", "; no music or ambience")) return;
    LoadSceneTags(doc.document_element());
    // A second load merges into the maps, and the timer callback is registered only once.
    if (!m_pTimerCB)
        m_pTimerCB = CMainTimer::addCallback(CALLBACK_NAME, self<CMusicAndAmbience>(), &CMusicAndAmbience::update);
    m_bLoaded = true;
}

void CMusicAndAmbience::destructor() {
    // Only the timer callback is dropped; the loaded lists stay in place.
    if (m_pTimerCB) CMainTimer::removeCallback(m_pTimerCB);
    m_pTimerCB.reset();
}

} // namespace corecode::sound
