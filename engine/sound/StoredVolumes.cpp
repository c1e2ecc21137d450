/*
 * Reads a saved master volume by key, through the installed reader when there is one and otherwise
 * by parsing the persistent save store's record itself. read() turns an absent or non-finite
 * answer into DEFAULT_VOLUME, so callers always get a usable number. readPersistentStore splits
 * the record on ":" and walks the fields as key, kind, value triples.
 */
#include "engine/sound/StoredVolumes.h"

#include "engine/CSaveGame.h"
#include "engine/NumberText.h"
#include "engine/app/CG.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace corecode::sound {

namespace {
// A function-local static, so the reader is built on first use and later setReader calls replace
// that one object.
StoredVolumes::Reader& reader() {
    static StoredVolumes::Reader r;
    return r;
}

// Every ":" ends a field, so the count is separators plus one: "a:n:1:" gives "a", "n", "1", "",
// and empty text gives one empty field.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(':', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}
} // namespace

void StoredVolumes::setReader(Reader r) { reader() = std::move(r); }

double StoredVolumes::read(const std::string& key) {
    // An empty std::function tests false, so an empty reader means the save store is read instead.
    const auto value = reader() ? reader()(key) : readPersistentStore(key);
    return value && std::isfinite(*value) ? *value : DEFAULT_VOLUME;
}

std::optional<double> StoredVolumes::readPersistentStore(const std::string& key) {
    if (!CG::persSavegame) return std::nullopt;
    const auto text = CG::persSavegame->getDataForTag(PERSISTENT_TAG);
    if (!text || text->empty()) return std::nullopt;
    const std::vector<std::string_view> fields = splitFields(*text);
    std::optional<std::string_view> kind; // of the key's first entry
    std::optional<double> number;
    // Fields 0, 3, 6 and so on are keys: in "musicVol:n:0.8:sfxVol:n:0.3" the key "sfxVol" is
    // field 3 and its value field 5.
    for (std::size_t t = 0; t < fields.size(); t += 3) {
        if (fields[t] != key || t + 1 >= fields.size()) continue;
        const std::string_view k = fields[t + 1];
        if (k != "n" && k != "b" && k != "sz") continue; // an unknown kind is skipped
        if (!kind) kind = k;
        if (k != *kind) continue; // a kind clash keeps the first entry
        if (k == "n") number = NumberText::parseFloat(t + 2 < fields.size() ? fields[t + 2] : std::string_view());
    }
    // Only a first entry of kind "n" yields a number; "musicVol:n:0.8:musicVol:n:0.4" gives 0.4,
    // while a first entry of kind "b" gives none.
    return kind == "n" ? number : std::nullopt;
}

} // namespace corecode::sound
