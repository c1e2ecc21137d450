// libFuzzer target for the save-file reader: any bytes are read without a crash, a hang or a huge
// allocation, and whatever is accepted writes back to a text that reads as the same record. The
// record's fields then go through the game's own readers: the progress lists and the inventory
// list load without a crash, and what they write back loads to the same text again.
#include "framework/CProgress.h"
#include "framework/gui/CInventory.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/utils/Trace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using Text = std::optional<std::string>;

Text field(const flash::net::SharedObjectData& data, const std::string& name) {
    const Text* stored = data.get(name);
    return stored ? *stored : std::nullopt;
}

void checkProgress(const Text& text, bool persistent) {
    // Without the game's stores the lists only load and write; the traces of refused entries go nowhere.
    const auto progress = corecode::create<CProgress>();
    const auto load = [&](const Text& t) {
        persistent ? progress->loadFromPersSaveString(t) : progress->loadFromSaveString(t);
        return persistent ? progress->getPersistentSaveString() : progress->getProgressSaveString();
    };
    const Text once = load(text);
    if (load(once) != once) std::abort();
}

void checkInventory(const Text& text) {
    // No art library: every item is one the art lacks, kept in the list all the same.
    const auto inventory = corecode::create<CInventory>(nullptr);
    inventory->loadInventoryFromSaveString(text);
    const std::string once = inventory->getInventorySaveString();
    inventory->loadInventoryFromSaveString(once);
    if (inventory->getInventorySaveString() != once) std::abort();
    inventory->destructor();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    flash::utils::setTraceSink([](const std::string&) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = flash::net::SharedObjectSerializer::unserialize(text);
    if (!record) return 0;
    const auto again =
        flash::net::SharedObjectSerializer::unserialize(flash::net::SharedObjectSerializer::serialize(*record));
    if (!again || !(*again == *record)) std::abort();
    checkProgress(field(*record, "progress"), false);
    checkProgress(field(*record, "persistent"), true);
    checkInventory(field(*record, "inventory"));
    return 0;
}
