/*
 * Turns a small HTML subset into StyledText and writes StyledText back as HTML. Parser walks the
 * input once, emitting characters in the style on top of its tag stack. Recognized tags (b, i, u,
 * font, p) push a frame with a changed style, and a closing tag pops back to its matching frame.
 * Paragraph ends are held as a pending break until more text comes. toHtml writes one p element
 * per line of the text, with a font element for each style run in it, and parseHtml reads that
 * form back to the same characters and styles.
 */
#include "platform/text/HtmlText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platform::text {

namespace {

// Deeper nesting than this is only seen in hostile input; further opening tags are ignored.
constexpr std::size_t kMaxDepth = 256;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string lowerCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// Decodes the entity starting at html[i] == '&'. Returns false (and leaves i) when it is not one.
bool decodeEntity(std::string_view html, std::size_t& i, char32_t& out) {
    // Entity names are at most 11 characters (semicolon at most 12 past '&'), so a stray '&' does
    // not search far. Names are lowered first, so "&AMP;" and "&#X41;" decode too.
    const std::size_t semi = html.find(';', i + 1);
    if (semi == std::string_view::npos || semi - i > 12) return false;
    const std::string name = lowerCopy(html.substr(i + 1, semi - i - 1));
    if (name.empty()) return false;
    if (name[0] == '#') {
        unsigned long value = 0;
        const bool hex = name.size() > 1 && name[1] == 'x';
        const char* first = name.data() + (hex ? 2 : 1);
        const char* last = name.data() + name.size();
        auto [ptr, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
        // "&#;" and "&#x;" fail on first == last. Trailing junk such as "&#12a;" fails because ptr
        // stops before last.
        if (ec != std::errc() || ptr != last || first == last) return false;
        // Zero, values past U+10FFFF and surrogate halves become U+FFFD instead of a character
        // UTF-8 cannot hold. For example "&#x41;" gives 'A', "&#xD800;" gives U+FFFD.
        out = value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? 0xFFFD
                                                                                     : static_cast<char32_t>(value);
    } else if (name == "lt") {
        out = U'<';
    } else if (name == "gt") {
        out = U'>';
    } else if (name == "amp") {
        out = U'&';
    } else if (name == "quot") {
        out = U'"';
    } else if (name == "apos") {
        out = U'\'';
    } else if (name == "nbsp") {
        out = 0xA0;
    } else {
        return false;
    }
    // i only moves past the ';' on success. A caller that gets false still sees the '&' at i.
    i = semi + 1;
    return true;
}

// An '&' that starts no known entity is copied as a plain byte, so "a&b" stays "a&b".
std::string decodeAttribute(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        char32_t c = 0;
        if (raw[i] == '&' && decodeEntity(raw, i, c)) {
            appendUtf8(out, c);
        } else {
            out.push_back(raw[i++]);
        }
    }
    return out;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes; // names lower case

    // Returns the first attribute of that name when it repeats. The pointer is into attributes and
    // lives as long as the Tag.
    const std::string* attribute(std::string_view n) const {
        for (const auto& [k, v] : attributes) {
            if (k == n) return &v;
        }
        return nullptr;
    }
};

// Reads the tag body between '<' and '>' (both excluded).
Tag readTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    while (i < body.size() && isSpace(body[i])) ++i;
    // A '/' right after optional spaces marks a closing tag; a '/' elsewhere only ends a name or a
    // key.
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < body.size() && !isSpace(body[i]) && body[i] != '/') ++i;
    tag.name = lowerCopy(body.substr(nameStart, i - nameStart));
    // Each pass reads one attribute. A key with no '=' gets an empty value, and empty keys (from a
    // stray '=' or quote) are dropped.
    while (i < body.size()) {
        while (i < body.size() && (isSpace(body[i]) || body[i] == '/')) ++i;
        const std::size_t keyStart = i;
        while (i < body.size() && !isSpace(body[i]) && body[i] != '=' && body[i] != '/') ++i;
        std::string key = lowerCopy(body.substr(keyStart, i - keyStart));
        while (i < body.size() && isSpace(body[i])) ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && isSpace(body[i])) ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                // An unclosed quote runs to the end of the body. i then lands one past the end,
                // which ends the loop.
                const std::size_t end = std::min(body.find(quote, i), body.size());
                value = decodeAttribute(body.substr(i, end - i));
                i = end + 1;
            } else {
                // Unquoted values run to the next space, so "size=12/" keeps the slash in the
                // value.
                const std::size_t start = i;
                while (i < body.size() && !isSpace(body[i])) ++i;
                value = decodeAttribute(body.substr(start, i - start));
            }
        }
        if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

// Where the '>' closing the tag that starts at html[i] == '<' lies; quotes may hold '>'.
std::size_t tagEnd(std::string_view html, std::size_t i) {
    // Tracks one open quote at a time, so in <font face="a>b"> the '>' inside the quotes is
    // skipped. Npos when the input ends first.
    char quote = 0;
    for (std::size_t j = i + 1; j < html.size(); ++j) {
        const char c = html[j];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return j;
        }
    }
    return std::string_view::npos;
}

bool parseNumber(std::string_view s, double& out) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (s.empty()) return false;
    // A "px" suffix in any case is dropped and a leading '+' is skipped, since from_chars takes
    // neither. For example " +2px " parses as 2. Infinite and NaN values are rejected.
    if (s.size() > 2 && lowerAscii(s[s.size() - 1]) == 'x' && lowerAscii(s[s.size() - 2]) == 'p') {
        s.remove_suffix(2);
    }
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool parseColor(std::string_view s, std::uint32_t& out) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '#') {
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && lowerAscii(s[1]) == 'x') {
        s.remove_prefix(2);
    } else {
        return false;
    }
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return false;
    // Three digits double each nibble: "#F80" gives 0xF80, then 0xFF8800. Longer values keep only
    // the low 24 bits, so "#80FF0000" reads as 0xFF0000.
    if (s.size() == 3) { // #RGB
        value = ((value & 0xF00) << 12) | ((value & 0xF00) << 8) | ((value & 0x0F0) << 8) | ((value & 0x0F0) << 4) |
                ((value & 0x00F) << 4) | (value & 0x00F);
    }
    out = value & 0xFFFFFF;
    return true;
}

Align parseAlign(std::string_view s, Align fallback) {
    const std::string v = lowerCopy(s);
    if (v == "left") return Align::Left;
    if (v == "center" || v == "centre") return Align::Center;
    if (v == "right") return Align::Right;
    if (v == "justify") return Align::Justify;
    return fallback;
}

class Parser {
public:
    // The bottom frame has an empty tag name and the base style. close never pops it, so style()
    // always has a frame.
    Parser(std::string_view html, const TextStyle& base) : m_html(html) { m_stack.push_back({"", base}); }

    StyledText run() {
        std::size_t i = 0;
        while (i < m_html.size()) {
            const char c = m_html[i];
            // '<' is markup only before a letter, '/', '!' or '?'. In "a < b" the '<' stays text.
            if (c == '<' && i + 1 < m_html.size() && startsTag(m_html[i + 1])) {
                i = consumeMarkup(i);
            } else if (c == '&') {
                char32_t decoded = 0;
                if (decodeEntity(m_html, i, decoded)) {
                    emit(decoded);
                } else {
                    emit(U'&');
                    ++i;
                }
            } else if (c == '\r') {
                emit(U'\n');
                i += (i + 1 < m_html.size() && m_html[i + 1] == '\n') ? 2 : 1;
            } else {
                // Plain text up to the next '<', '&' or '\r' is decoded as UTF-8 in one piece.
                const std::size_t next = nextSpecial(i);
                const std::u32string chunk = decodeUtf8(m_html.substr(i, next - i));
                for (char32_t ch : chunk) emit(ch);
                i = next;
            }
        }
        // A break still pending at the end is dropped, so a final </p> adds no newline.
        return std::move(m_out);
    }

private:
    struct Frame {
        std::string tag;
        TextStyle style;
    };

    static bool startsTag(char next) { return isAlpha(next) || next == '/' || next == '!' || next == '?'; }

    std::size_t nextSpecial(std::size_t i) const {
        // The search starts at i + 1 because m_html[i] may be a '<' that started no tag. Searching
        // from i would return i again and never advance.
        const std::size_t n = m_html.find_first_of("<&\r", i + 1);
        return n == std::string_view::npos ? m_html.size() : n;
    }

    const TextStyle& style() const { return m_stack.back().style; }

    void emit(char32_t c) {
        // The break left by </p> is written before the next character. If that character is itself
        // '\n', it serves as the break, so "</p>\n" gives one newline, not two.
        if (m_pendingBreak) {
            m_pendingBreak = false;
            if (c != U'\n') appendBreak();
        }
        const char32_t one[1] = {c};
        m_out.append(std::u32string_view(one, 1), style());
    }

    // A paragraph break takes the look of the text it ends.
    void appendBreak() {
        // Copied first: s refers into m_out, which the append below changes.
        const TextStyle& s = m_out.empty() ? style() : m_out.styleAt(m_out.length() - 1);
        const TextStyle copy = s;
        m_out.append(U"\n", copy);
    }

    std::size_t consumeMarkup(std::size_t i) {
        // Comments run to "-->" or to the end when unclosed. Their text is never shown.
        if (m_html.substr(i, 4) == "<!--") {
            const std::size_t end = m_html.find("-->", i + 4);
            return end == std::string_view::npos ? m_html.size() : end + 3;
        }
        const std::size_t end = tagEnd(m_html, i);
        // An unterminated tag swallows the rest: showing it raw would be worse.
        if (end == std::string_view::npos) return m_html.size();
        const std::string_view body = m_html.substr(i + 1, end - i - 1);
        // Declarations and processing instructions such as <!DOCTYPE> and <?xml?> are skipped
        // whole.
        if (!body.empty() && (body[0] == '!' || body[0] == '?')) return end + 1;
        // "<br/>" is self-closing by its last character, even though readTag treats the '/' as a
        // separator.
        const bool selfClosing = !body.empty() && body.back() == '/';
        const Tag tag = readTag(body);
        if (tag.closing) {
            close(tag.name);
        } else {
            open(tag, selfClosing);
        }
        return end + 1;
    }

    void open(const Tag& tag, bool selfClosing) {
        // A br flushes any pending paragraph break, then adds its own newline in the current
        // style. It never gets a frame, so "</br>" closes nothing.
        if (tag.name == "br") {
            if (m_pendingBreak) {
                m_pendingBreak = false;
                appendBreak();
            }
            m_out.append(U"\n", style());
            return;
        }
        TextStyle next = style();
        if (tag.name == "b") {
            next.bold = true;
        } else if (tag.name == "i") {
            next.italic = true;
        } else if (tag.name == "u") {
            next.underline = true;
        } else if (tag.name == "font") {
            // An empty face attribute keeps the inherited font.
            if (const auto* face = tag.attribute("face"); face && !face->empty()) next.font = *face;
            if (const auto* size = tag.attribute("size")) {
                double value = 0;
                if (parseNumber(*size, value)) {
                    // Sizes with a sign are relative to the inherited size: with 12 inherited,
                    // "+2" gives 14 and "-20" gives -8, which the clamp raises to kMinFontSize. A
                    // bad number leaves the size as it was.
                    const bool relative = !size->empty() && (size->front() == '+' || size->front() == '-');
                    next.size = relative ? next.size + value : value;
                    next.size = std::clamp(next.size, kMinFontSize, kMaxFontSize);
                }
            }
            if (const auto* color = tag.attribute("color")) parseColor(*color, next.color);
            if (const auto* spacing = tag.attribute("letterspacing")) {
                double value = 0;
                if (parseNumber(*spacing, value)) next.letterSpacing = value;
            }
            // Any kerning value other than exactly "0" turns kerning on, including an empty one.
            if (const auto* kerning = tag.attribute("kerning")) next.kerning = *kerning != "0";
        } else if (tag.name == "p") {
            // A p starts a new line unless the text is empty or already ends in one. A pending
            // break from an earlier </p> counts as that line end, so "<p>a</p><p>b</p>" gives
            // "a\nb".
            if (m_pendingBreak) {
                m_pendingBreak = false;
                appendBreak();
            } else if (!m_out.empty() && m_out.text().back() != U'\n') {
                appendBreak();
            }
            if (const auto* align = tag.attribute("align")) next.align = parseAlign(*align, next.align);
        } else {
            return; // unknown: its text stays, the tag goes
        }
        // Self-closing tags and tags past kMaxDepth change nothing that follows, since their style
        // is never pushed.
        if (selfClosing || m_stack.size() >= kMaxDepth) return;
        m_stack.push_back({tag.name, next});
    }

    void close(const std::string& name) {
        // Searches from the top for the nearest frame with that name and drops it along with every
        // frame above. So "<b><i>x</b>y" leaves y neither bold nor italic. A name with no open
        // frame is ignored.
        for (std::size_t k = m_stack.size(); k-- > 1;) {
            if (m_stack[k].tag != name) continue;
            m_stack.resize(k);
            // Only a p that was really open leaves a pending break.
            if (name == "p") m_pendingBreak = true;
            return;
        }
    }

    std::string_view m_html;
    StyledText m_out;
    std::vector<Frame> m_stack;
    bool m_pendingBreak = false;
};

std::string formatNumber(double v) {
    char buffer[32];
    // Up to 10 significant digits with no trailing zeros: 12 gives "12", 12.5 gives "12.5".
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

// Apostrophes are not escaped; every attribute written here is in double quotes.
void appendEscaped(std::string& out, std::u32string_view text) {
    for (char32_t c : text) {
        switch (c) {
            case U'<': out += "&lt;"; break;
            case U'>': out += "&gt;"; break;
            case U'&': out += "&amp;"; break;
            case U'"': out += "&quot;"; break;
            default: appendUtf8(out, c);
        }
    }
}

const char* alignName(Align a) {
    switch (a) {
        case Align::Center: return "center";
        case Align::Right: return "right";
        case Align::Justify: return "justify";
        case Align::Left: break;
    }
    return "left";
}

} // namespace

StyledText parseHtml(std::string_view html, const TextStyle& base) { return Parser(html, base).run(); }

// Each '\n' splits paragraphs and is itself not written: the p boundaries stand for it. Empty text
// still gives one p with the base alignment.
std::string toHtml(const StyledText& text, const TextStyle& base) {
    std::string out;
    const std::u32string& chars = text.text();
    std::size_t paragraphStart = 0;
    for (;;) {
        std::size_t paragraphEnd = chars.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = chars.size();
        // An empty last paragraph (after a final break) is written too, so the break survives.
        const TextStyle& first = chars.empty() ? base : text.styleAt(std::min(paragraphStart, chars.size() - 1));
        out += "<p align=\"";
        out += alignName(first.align);
        out += "\">";
        // Runs are cut to the paragraph, so a run spanning a break is written once in each
        // paragraph. Runs that miss the paragraph are skipped.
        for (const StyleRun& run : text.runs()) {
            const std::size_t b = std::max(run.begin, paragraphStart);
            const std::size_t e = std::min(run.end, paragraphEnd);
            if (b >= e) continue;
            const TextStyle& s = run.style;
            char color[8];
            std::snprintf(color, sizeof color, "#%06X", static_cast<unsigned>(s.color & 0xFFFFFF));
            out += "<font face=\"";
            appendEscaped(out, decodeUtf8(s.font));
            out += "\" size=\"" + formatNumber(s.size) + "\" color=\"" + color + "\"";
            if (s.letterSpacing != 0) out += " letterspacing=\"" + formatNumber(s.letterSpacing) + "\"";
            // Kerning is always written, as "1" or "0", which open reads back exactly.
            out += s.kerning ? " kerning=\"1\">" : " kerning=\"0\">";
            if (s.bold) out += "<b>";
            if (s.italic) out += "<i>";
            if (s.underline) out += "<u>";
            appendEscaped(out, std::u32string_view(chars).substr(b, e - b));
            if (s.underline) out += "</u>";
            if (s.italic) out += "</i>";
            if (s.bold) out += "</b>";
            out += "</font>";
        }
        out += "</p>";
        // paragraphEnd equals the size only after the last paragraph. A text ending in '\n'
        // therefore loops once more and writes an empty p.
        if (paragraphEnd >= chars.size()) break;
        paragraphStart = paragraphEnd + 1;
    }
    return out;
}

} // namespace platform::text
