#pragma once
#include "platform/flash/net/SharedObjectData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace flash::net {

// The text form of a shared object's record, as stored in its file: records, texts (with
// back-references to texts seen before) and null, with texts URL-style encoded.
class SharedObjectSerializer {
public:
    // No save file of this game comes near this; anything bigger is refused unread.
    static constexpr std::size_t kMaxFileSize = 8u << 20;
    // Back-references can repeat a long text many times; this bounds what one file may expand to.
    static constexpr std::size_t kMaxDecodedSize = 64u << 20;

    static std::string serialize(const SharedObjectData& data);
    // Reads a whole file's content: one record whose fields hold texts or null, nothing after it.
    // Anything else gives nullopt; `why` then says what and where, for the log.
    static std::optional<SharedObjectData> unserialize(std::string_view text, std::string* why = nullptr);

    // Letters, digits, "-", "_" and "." stay; every other byte becomes "%" and two upper-case hex digits.
    static void encodeText(std::string_view text, std::string& out);
};

} // namespace flash::net
