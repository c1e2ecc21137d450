/*
 * Rewrites a TrueType font so that its name table carries a new family name, rebuilding the font
 * around that table. withFamily reads the 12-byte header and 16-byte directory entries, copies
 * each table out, and hands the 'name' table to rebuildNameTable. It zeroes the 'head' table's
 * whole-file adjustment field, then lays the tables out again after a fresh directory. Finally it
 * recomputes each table checksum and the file checksum adjustment.
 */
#include "tools/demo-data/FontRenamer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace demodata {
namespace {

// Big-endian readers; callers must bounds-check first, as these index the vector directly.
uint32_t be32(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint16_t be16(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void set32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Sums big-endian 32-bit words, wrapping modulo 2^32; a tail shorter than four bytes is padded
// with zeros, so a 6-byte table sums as two words, the second holding bytes 4 and 5 followed by
// two zeros.
uint32_t checksum(const std::vector<uint8_t>& b, std::size_t at, std::size_t length) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? b[at + i + k] : 0);
        sum += word;
    }
    return sum;
}

struct Table {
    std::array<char, 4> tag{};
    std::vector<uint8_t> data;
};

struct NameRecord {
    uint16_t platform, encoding, language, nameId;
    std::vector<uint8_t> text;
};

// Family (1), unique (3), full (4), PostScript (6) and the typographic pair (16, 17).
bool isReplaced(uint16_t nameId) {
    return nameId == 1 || nameId == 3 || nameId == 4 || nameId == 6 || nameId == 16 || nameId == 17;
}

// Platforms 0 and 3 store UTF-16BE, made here by a zero high byte per ASCII character ("Ab"
// becomes 00 41 00 62); any other platform gets one byte per character.
std::vector<uint8_t> encodeName(uint16_t platform, const std::string& ascii) {
    std::vector<uint8_t> out;
    for (const char c : ascii) {
        if (platform == 3 || platform == 0) out.push_back(0); // UTF-16BE
        out.push_back(static_cast<uint8_t>(c));
    }
    return out;
}

// Only versions 0 and 1 are accepted; the output is always written as version 0.
std::vector<uint8_t> rebuildNameTable(const std::vector<uint8_t>& name, const std::string& family, std::string& error) {
    if (name.size() < 6 || be16(name, 0) > 1) {
        error = "unknown name table";
        return {};
    }
    // Header: version, record count, then the offset of the string storage from the table start.
    const std::size_t count = be16(name, 2), storage = be16(name, 4);
    if (6 + count * 12 > name.size()) {
        error = "name table cut short";
        return {};
    }
    std::vector<NameRecord> records;
    // Every platform/encoding/language that has a family record (id 1) gets the new names, so each
    // script keeps a consistent set.
    std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> scripts; // platforms that carry names
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t r = 6 + i * 12;
        NameRecord rec{be16(name, r), be16(name, r + 2), be16(name, r + 4), be16(name, r + 6), {}};
        const std::size_t length = be16(name, r + 8), offset = be16(name, r + 10);
        if (storage + offset + length > name.size()) {
            error = "name record outside its table";
            return {};
        }
        if (rec.nameId == 1) scripts.emplace_back(rec.platform, rec.encoding, rec.language);
        // Ids 16 and 17 are dropped here and not written back, so the family in id 1 is the only
        // family left.
        if (isReplaced(rec.nameId)) continue;
        rec.text.assign(name.begin() + static_cast<std::ptrdiff_t>(storage + offset),
                        name.begin() + static_cast<std::ptrdiff_t>(storage + offset + length));
        records.push_back(std::move(rec));
    }
    // With no family record anywhere, the names go in as Windows, Unicode BMP, US English.
    if (scripts.empty()) scripts.emplace_back(3, 1, 0x409);
    for (const auto& [platform, encoding, language] : scripts) {
        for (const uint16_t id : {1, 3, 4, 6})
            records.push_back({platform, encoding, language, id, encodeName(platform, family)});
    }
    // Name records must be sorted by platform, encoding, language and name id.
    std::sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) <
               std::tie(b.platform, b.encoding, b.language, b.nameId);
    });
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, static_cast<uint32_t>(records.size()));
    // The string storage follows directly after the 12-byte records: with 20 records it starts at
    // 6 + 240 = 246.
    put16(out, static_cast<uint32_t>(6 + records.size() * 12));
    std::vector<uint8_t> strings;
    for (const NameRecord& rec : records) {
        put16(out, rec.platform);
        put16(out, rec.encoding);
        put16(out, rec.language);
        put16(out, rec.nameId);
        put16(out, static_cast<uint32_t>(rec.text.size()));
        put16(out, static_cast<uint32_t>(strings.size()));
        strings.insert(strings.end(), rec.text.begin(), rec.text.end());
    }
    // Record offsets and lengths are 16-bit, so the storage cannot exceed 65535 bytes.
    if (strings.size() > 0xFFFF) {
        error = "names too long";
        return {};
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

} // namespace

std::vector<uint8_t> FontRenamer::withFamily(const std::vector<uint8_t>& font, const std::string& family,
                                             std::string& error) {
    // The family must be 1 to 60 characters from '!' to '~'.
    if (family.empty() || family.size() > 60 ||
        !std::all_of(family.begin(), family.end(), [](char c) { return c > 32 && c < 127; })) {
        error = "the family name must be plain printable ASCII without blanks";
        return {};
    }
    // Only sfnt version 0x00010000 is accepted, so fonts with a different version tag are
    // rejected.
    if (font.size() < 12 || be32(font, 0) != 0x00010000) {
        error = "not a TrueType font";
        return {};
    }
    const std::size_t numTables = be16(font, 4);
    if (12 + numTables * 16 > font.size()) {
        error = "table directory cut short";
        return {};
    }
    std::vector<Table> tables;
    bool renamed = false;
    for (std::size_t i = 0; i < numTables; ++i) {
        const std::size_t r = 12 + i * 16;
        Table t;
        std::memcpy(t.tag.data(), font.data() + r, 4);
        const std::size_t offset = be32(font, r + 8), length = be32(font, r + 12);
        // Written as two comparisons so that offset + length cannot overflow.
        if (offset > font.size() || length > font.size() - offset) {
            error = "a table lies outside the file";
            return {};
        }
        t.data.assign(font.begin() + static_cast<std::ptrdiff_t>(offset),
                      font.begin() + static_cast<std::ptrdiff_t>(offset + length));
        if (std::memcmp(t.tag.data(), "name", 4) == 0) {
            t.data = rebuildNameTable(t.data, family, error);
            if (t.data.empty()) return {};
            renamed = true;
        }
        if (std::memcmp(t.tag.data(), "head", 4) == 0) {
            if (t.data.size() < 12) {
                error = "head table cut short";
                return {};
            }
            // The field must be zero while the table and file checksums are computed.
            set32(t.data, 8, 0); // checkSumAdjustment, recomputed below
        }
        tables.push_back(std::move(t));
    }
    if (!renamed) {
        error = "the font has no name table";
        return {};
    }

    // The header is kept as is because the table count does not change; the directory space is
    // filled in below.
    std::vector<uint8_t> out(font.begin(), font.begin() + 12);
    out.resize(12 + numTables * 16);
    std::size_t headAt = 0;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const Table& t = tables[i];
        const std::size_t offset = out.size();
        if (std::memcmp(t.tag.data(), "head", 4) == 0) headAt = offset;
        out.insert(out.end(), t.data.begin(), t.data.end());
        // Each table is padded to a 4-byte boundary: a 54-byte table takes 56 bytes, so the next
        // one starts aligned.
        out.resize((out.size() + 3) & ~std::size_t(3), 0);
        const std::size_t r = 12 + i * 16;
        std::memcpy(out.data() + r, t.tag.data(), 4);
        // The checksum covers the unpadded length; the zero padding would not change it anyway.
        set32(out, r + 4, checksum(out, offset, t.data.size()));
        set32(out, r + 8, static_cast<uint32_t>(offset));
        set32(out, r + 12, static_cast<uint32_t>(t.data.size()));
    }
    // Tables start at byte 12 or later, so headAt 0 means no head table was found; otherwise the
    // adjustment is set so the whole file sums to 0xB1B0AFBA.
    if (headAt != 0) set32(out, headAt + 8, 0xB1B0AFBAu - checksum(out, 0, out.size()));
    return out;
}

} // namespace demodata
