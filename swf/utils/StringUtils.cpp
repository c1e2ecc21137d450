#include "swf/utils/StringUtils.h"

#include "platform/flash/utils/Trace.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace swfnew::utils {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

double toDouble(const StringUtils::Value& v) {
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v)) return *d;
    // Strings give NaN, which number() rejects as a width or precision.
    return std::nan("");
}

int64_t toInt(const StringUtils::Value& v) {
    if (auto i = std::get_if<int64_t>(&v)) return *i;
    // Non-finite doubles give 0; finite ones truncate toward zero, e.g. -2.7 gives -2.
    if (auto d = std::get_if<double>(&v)) return std::isfinite(*d) ? static_cast<int64_t>(*d) : 0;
    return 0;
}

std::string toText(const StringUtils::Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    char buf[64];
    // Only the double alternative reaches here, the other two having returned.
    std::snprintf(buf, sizeof buf, "%g", std::get<double>(v));
    return buf;
}

// Walks one format; every failure traces its message and stops the walk.
class Formatter {
public:
    Formatter(std::string_view f, const std::vector<StringUtils::Value>& v) : m_f(f), m_v(v) {}

    std::string run() {
        while (m_i < m_f.size()) {
            const char c = m_f[m_i++];
            if (c != '%') {
                m_out += c;
                continue;
            }
            if (!placeholder()) break;
        }
        return m_out;
    }

private:
    enum class Mode { Unknown, Indexed, Sequential };

    bool fail(const std::string& message) {
        flash::utils::trace(message);
        return false;
    }

    // Reads "digits$" at the cursor; leaves the cursor alone when the digits are not followed by '$'.
    std::optional<long> indexHere() {
        size_t j = m_i;
        long n = 0;
        while (j < m_f.size() && isDigit(m_f[j]) && n < 100000) n = n * 10 + (m_f[j++] - '0');
        // On failure m_i is untouched, so the same digits can be read again as a width.
        if (j == m_i || j >= m_f.size() || m_f[j] != '$') return std::nullopt;
        m_i = j + 1;
        return n;
    }

    // Width or precision given as digits or '*' (optionally '*' index '$').
    bool number(const char* what, int& out) {
        if (m_i >= m_f.size()) return fail(std::string("ERR eof while parsing ") + what);
        if (m_f[m_i] != '*') {
            out = 0;
            while (m_i < m_f.size() && isDigit(m_f[m_i]) && out < 100000) out = out * 10 + (m_f[m_i++] - '0');
            return true;
        }
        ++m_i;
        size_t idx;
        if (m_i < m_f.size() && isDigit(m_f[m_i])) {
            auto n = indexHere();
            if (!n || *n < 1) return fail(std::string("ERR parsing index for ") + what);
            if (m_mode == Mode::Sequential)
                return fail(std::string("ERR: non-indexed placeholder expected for ") + what);
            m_mode = Mode::Indexed;
            // Indexes are 1-based, so "*2$" reads the second value.
            idx = static_cast<size_t>(*n - 1);
        } else {
            if (m_mode == Mode::Indexed) return fail(std::string("ERR: indexed placeholder expected for ") + what);
            m_mode = Mode::Sequential;
            idx = m_next++;
        }
        if (idx >= m_v.size()) return fail(std::string("ERR index out of bounds while parsing ") + what);
        const double d = toDouble(m_v[idx]);
        if (std::isnan(d)) return fail(std::string("ERR NaN while parsing ") + what);
        // Clamped to plus or minus 100000 before the int cast, so huge or infinite values cannot
        // overflow it.
        out = static_cast<int>(std::fmin(std::fmax(d, -100000.0), 100000.0));
        return true;
    }

    bool placeholder() {
        if (m_i < m_f.size() && m_f[m_i] == '%') {
            m_out += '%';
            ++m_i;
            return true;
        }
        std::optional<size_t> index;
        if (m_i < m_f.size() && isDigit(m_f[m_i])) {
            const size_t start = m_i;
            if (auto n = indexHere()) {
                if (*n < 1) return fail("ERR parsing index");
                index = static_cast<size_t>(*n - 1);
            } else {
                m_i = start;
            }
        }
        // Mixing kinds fails at the first placeholder of the other kind, e.g. the second one of
        // "%1$d %d".
        if (index) {
            if (m_mode == Mode::Sequential) return fail("ERR: non-indexed placeholder expected");
            m_mode = Mode::Indexed;
        } else {
            if (m_mode == Mode::Indexed) return fail("ERR: indexed placeholder expected");
            m_mode = Mode::Sequential;
        }

        std::string spec = "%";
        bool leftJustify = false;
        // Flags are copied verbatim; only '-' is remembered, for the negative-width case.
        while (m_i < m_f.size() && std::string_view("-+ #0").find(m_f[m_i]) != std::string_view::npos) {
            leftJustify |= m_f[m_i] == '-';
            spec += m_f[m_i++];
        }
        int width = -1, precision = -1;
        if (m_i < m_f.size() && (isDigit(m_f[m_i]) || m_f[m_i] == '*')) {
            if (!number("width", width)) return false;
            if (width < 0) { // a negative '*' width means left-justified, as in C
                // E.g. "%*d" with -5 acts as "%-5d"; no second '-' is added when the flags already
                // held one.
                if (!leftJustify) spec += '-';
                width = -width;
            }
        }
        if (m_i < m_f.size() && m_f[m_i] == '.') {
            ++m_i;
            if (!number("precision", precision)) return false;
        }
        while (m_i < m_f.size() && std::string_view("hlLzjt").find(m_f[m_i]) != std::string_view::npos) ++m_i;
        if (m_i >= m_f.size()) return fail("ERR eof after length");
        const char conv = m_f[m_i++];
        if (std::string_view("diufFeEgGxXoscpn").find(conv) == std::string_view::npos)
            return fail(std::string("ERR unknown type: ") + conv);

        // A sequential value is taken after any '*' values of the same placeholder, so "%*d" with
        // (5, 42) prints 42 in width 5.
        const size_t vi = index ? *index : m_next++;
        if (vi >= m_v.size()) return fail("ERR value index out of bounds (" + std::to_string(vi + 1) + ")");
        const StringUtils::Value& value = m_v[vi];

        if (width >= 0) spec += std::to_string(width);
        if (precision >= 0) {
            spec += '.';
            spec += std::to_string(precision);
        }
        append(spec, conv, value);
        return true;
    }

    void append(std::string spec, char conv, const StringUtils::Value& value) {
        std::string text;
        switch (conv) {
            // Writes nothing yet still consumes a value, unlike C's %n store.
            case 'n': return; // nothing is written
            case 'd':
            case 'i': text = format(spec + "lld", static_cast<long long>(toInt(value))); break;
            case 'u':
            case 'x':
            case 'X':
            // The letter follows "ll", so negative integers wrap: -1 with %x gives
            // ffffffffffffffff.
            case 'o': text = format(spec + "ll" + conv, static_cast<unsigned long long>(toInt(value))); break;
            case 'p':
                // The 0x goes before the padded digits, so width counts digits only.
                text = format(spec + "llx", static_cast<unsigned long long>(toInt(value)));
                text = "0x" + text;
                break;
            case 'c': {
                // A string gives its first character, or NUL when empty; numbers are truncated to
                // char.
                char ch = std::holds_alternative<std::string>(value)
                              ? (std::get<std::string>(value).empty() ? '\0' : std::get<std::string>(value)[0])
                              : static_cast<char>(toInt(value));
                text = format(spec + "c", static_cast<int>(static_cast<unsigned char>(ch)));
                break;
            }
            case 's': text = format(spec + "s", toText(value).c_str()); break;
            // f, F, e, E, g and G take the value as double, so strings print as nan or NAN.
            default: text = format(spec + conv, toDouble(value)); break;
        }
        m_out += text;
    }

    template <class T>
    static std::string format(const std::string& spec, T value) {
        // A first call measures the length; zero or a negative encoding error gives an empty
        // string.
        const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
        if (n <= 0) return {};
        std::string s(static_cast<size_t>(n) + 1, '\0');
        std::snprintf(s.data(), s.size(), spec.c_str(), value);
        s.resize(static_cast<size_t>(n));
        return s;
    }

    std::string_view m_f;
    // A reference: the values must outlive the Formatter, which printf uses within one expression.
    const std::vector<StringUtils::Value>& m_v;
    size_t m_i = 0;
    size_t m_next = 0;
    Mode m_mode = Mode::Unknown;
    std::string m_out;
};

} // namespace

std::string StringUtils::printf(std::string_view format, const std::vector<Value>& values) {
    return Formatter(format, values).run();
}

std::string StringUtils::repeat(int count, std::string_view text) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

} // namespace swfnew::utils
