// libFuzzer target for the save-file reader: any bytes are read without a crash, a hang or a huge
// allocation, and whatever is accepted writes back to a text that reads as the same record.
#include "platform/flash/net/SharedObjectSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = flash::net::SharedObjectSerializer::unserialize(text);
    if (!record) return 0;
    const auto again =
        flash::net::SharedObjectSerializer::unserialize(flash::net::SharedObjectSerializer::serialize(*record));
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
