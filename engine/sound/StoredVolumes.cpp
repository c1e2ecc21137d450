#include "engine/sound/StoredVolumes.h"

#include <cmath>

namespace corecode::sound {

namespace {
StoredVolumes::Reader& reader() {
    static StoredVolumes::Reader r;
    return r;
}
} // namespace

void StoredVolumes::setReader(Reader r) { reader() = std::move(r); }

double StoredVolumes::read(const std::string& key) {
    if (!reader()) return DEFAULT_VOLUME;
    const auto value = reader()(key);
    return value && std::isfinite(*value) ? *value : DEFAULT_VOLUME;
}

} // namespace corecode::sound
