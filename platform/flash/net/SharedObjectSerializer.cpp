/*
 * Turns a record into its file text and back. A record is 'o', then for each field its name and
 * either a text or 'n' for null, then 'g'. A text is written "y<length>:<encoded>" when it first
 * appears and "R<index>" after that, where the index counts distinct texts in order of first
 * appearance. Reader rebuilds the same table while decoding, so the indices line up. Reading
 * refuses oversized input, anything beyond one flat record, and content whose decoded texts would
 * exceed kMaxDecodedSize.
 */
#include "platform/flash/net/SharedObjectSerializer.h"

#include <unordered_map>
#include <vector>

namespace flash::net {
namespace {

// These are the bytes encodeText leaves unescaped; every other byte, including space and '%', is
// written as "%XX".
bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// Returns -1 for a non-hex character so that callers can reject a bad escape. Lower case is
// accepted, although encodeText only writes upper case.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

class Writer {
public:
    void text(const std::string& s) {
        // Names and values share one table, keyed by the raw text: writing "a" first gives it
        // index 0, so a later "a" as a name or a value is written "R0".
        if (const auto it = m_table.find(s); it != m_table.end()) {
            m_out += 'R';
            m_out += std::to_string(it->second);
            return;
        }
        m_table.emplace(s, m_table.size());
        m_encoded.clear();
        SharedObjectSerializer::encodeText(s, m_encoded);
        m_out += 'y';
        // The length counts encoded bytes: "a b" becomes "a%20b", written "y5:a%20b".
        m_out += std::to_string(m_encoded.size());
        m_out += ':';
        m_out += m_encoded;
    }
    std::string& out() { return m_out; }

private:
    std::string m_out;
    std::string m_encoded;
    std::unordered_map<std::string, std::size_t> m_table;
};

// Strict reader: every check names the byte where the content stopped making sense.
class Reader {
public:
    explicit Reader(std::string_view in) : m_in(in) {}

    std::optional<SharedObjectData> record() {
        if (m_in.empty()) return fail("no content");
        if (m_in[0] != 'o') return fail("the top level is not a record");
        ++m_pos;
        SharedObjectData data;
        while (true) {
            if (m_pos >= m_in.size()) return fail("record without its closing 'g'");
            const char c = m_in[m_pos];
            if (c == 'g') {
                ++m_pos;
                break;
            }
            // Field names must be texts, so a null 'n' in the name position is refused.
            if (c != 'y' && c != 'R') return fail("a field name that is not a text");
            std::string name;
            if (!text(name)) return std::nullopt;
            if (m_pos >= m_in.size()) return fail("a field without its value");
            const char v = m_in[m_pos];
            if (v == 'n') {
                ++m_pos;
                // A repeated field name overwrites the earlier value and keeps the first position,
                // through SharedObjectData::set.
                data.set(std::move(name), std::nullopt);
            } else if (v == 'y' || v == 'R') {
                std::string value;
                if (!text(value)) return std::nullopt;
                data.set(std::move(name), std::move(value));
            } else if (v == 'o') {
                return fail("a record inside a record");
            } else {
                return fail(std::string("an unsupported item '") + printable(v) + "'");
            }
        }
        if (m_pos != m_in.size()) return fail("bytes after the record");
        return data;
    }

    const std::string& error() const { return m_error; }

private:
    // Decimal digits, at least one, bounded by `limit` so no value can overflow.
    bool number(std::size_t limit, std::size_t& value) {
        // Each digit is checked against limit right after it is added, so value stays at most
        // limit*10+9. Here limit is the input size, which unserialize has already capped at
        // kMaxFileSize.
        const std::size_t start = m_pos;
        value = 0;
        while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
            value = value * 10 + static_cast<std::size_t>(m_in[m_pos] - '0');
            if (value > limit) return failed("a number that is too large");
            ++m_pos;
        }
        if (m_pos == start) return failed("missing digits");
        return true;
    }

    // A text item ('y' or 'R', already checked by the caller).
    bool text(std::string& out) {
        const std::size_t at = m_pos;
        if (m_in[m_pos++] == 'R') {
            std::size_t index = 0;
            if (!number(m_in.size(), index)) return false;
            if (index >= m_table.size()) {
                // Rewinding to the 'R' makes the error name the reference's first byte.
                m_pos = at;
                return failed("a reference past the end of the text table");
            }
            out = m_table[index];
            // A reference is charged again for its full length, so 64 references to a 1 MiB text
            // use up the whole 64 MiB budget.
            return spend(out.size());
        }
        std::size_t length = 0;
        if (!number(m_in.size(), length)) return false;
        if (m_pos >= m_in.size() || m_in[m_pos] != ':') return failed("missing ':' after a text length");
        ++m_pos;
        // The length is compared through a subtraction so a huge value cannot overflow m_pos +
        // length; m_pos is at most the input size here.
        if (length > m_in.size() - m_pos) {
            m_pos = at;
            return failed("a text length beyond the end");
        }
        const std::string_view encoded = m_in.substr(m_pos, length);
        out.clear();
        out.reserve(length);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i] != '%') {
                out += encoded[i];
                continue;
            }
            // An escape needs '%' and two hex digits inside this text's span, and the error
            // position is that '%'. Bytes that encodeText would have escaped are still accepted as
            // they stand.
            if (encoded.size() - i < 3 || hexValue(encoded[i + 1]) < 0 || hexValue(encoded[i + 2]) < 0) {
                m_pos += i;
                return failed("a bad '%' escape");
            }
            out += static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
            i += 2;
        }
        m_pos += length;
        // Decoded texts are added in order of first appearance, matching the indices Writer hands
        // out.
        m_table.push_back(out);
        return spend(out.size());
    }

    bool spend(std::size_t bytes) {
        if (bytes > m_budget) return failed("the content expands beyond the size limit");
        m_budget -= bytes;
        return true;
    }

    // A control or non-ASCII byte is shown as "\xHH" in the error; for example, byte 0x01 appears
    // as "\x01".
    static std::string printable(char c) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) return std::string(1, c);
        static const char* digits = "0123456789ABCDEF";
        return std::string("\\x") + digits[u >> 4] + digits[u & 15];
    }

    bool failed(const std::string& what) {
        m_error = what + " at byte " + std::to_string(m_pos);
        return false;
    }
    std::nullopt_t fail(const std::string& what) {
        failed(what);
        return std::nullopt;
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::vector<std::string> m_table;
    std::size_t m_budget = SharedObjectSerializer::kMaxDecodedSize;
    std::string m_error;
};

} // namespace

// Appends to out without clearing it, which is why Writer clears its buffer before each call.
void SharedObjectSerializer::encodeText(std::string_view text, std::string& out) {
    static const char* digits = "0123456789ABCDEF";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (keptAsIs(u)) {
            out += c;
        } else {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 15];
        }
    }
}

// Fields are written in their stored order, so equal records give the same bytes each time.
std::string SharedObjectSerializer::serialize(const SharedObjectData& data) {
    Writer w;
    w.out() += 'o';
    for (const auto& field : data) {
        w.text(field.name);
        if (field.value)
            w.text(*field.value);
        else
            w.out() += 'n';
    }
    w.out() += 'g';
    return std::move(w.out());
}

std::optional<SharedObjectData> SharedObjectSerializer::unserialize(std::string_view text, std::string* why) {
    // This check runs before any parsing, so content over kMaxFileSize is refused unread. why is
    // written only on failure.
    if (text.size() > kMaxFileSize) {
        if (why) *why = "content of " + std::to_string(text.size()) + " bytes is over the size limit";
        return std::nullopt;
    }
    Reader reader(text);
    auto data = reader.record();
    if (!data && why) *why = reader.error();
    return data;
}

} // namespace flash::net
