/*
 * Writes the data set's XML tables as strings: configuration, text table, music and ambience
 * scenes, hints and diary. Each document starts with the same UTF-8 declaration and is built on a
 * string stream. Text and attribute values pass through escape. The hint and diary tables run
 * their entries through numbered, which sorts them and fills each missing number with a generated
 * entry, so ids start at 1 and have no gaps.
 */
#include "tools/demo-data/XmlTables.h"

#include "tools/demo-data/GuiSymbols.h"

#include <algorithm>
#include <sstream>

namespace demodata {
namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The entries in number order, with a filler made by `filler` for every number left out.
template <class Entry, class Filler>
std::vector<Entry> numbered(std::vector<Entry> entries, Filler filler) {
    // std::sort is not stable, so entries sharing a number keep no particular order, and both are
    // kept.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
    std::vector<Entry> out;
    for (Entry& e : entries) {
        while (static_cast<int>(out.size()) + 1 < e.number) out.push_back(filler(static_cast<int>(out.size()) + 1));
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace

// Replaces the five characters that XML reserves in text and attribute values; every other byte,
// including UTF-8 sequences, is copied unchanged.
std::string XmlTables::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// console and alpha are streamed as they are, without escaping; only the two string fields are
// escaped.
std::string XmlTables::conf(const Conf& conf) {
    std::ostringstream s;
    s << kDeclaration << "<conf>\n"
      << "  <language>" << escape(conf.language) << "</language>\n"
      << "  <console>" << conf.console << "</console>\n"
      << "  <alpha>" << conf.alpha << "</alpha>\n"
      << "  <gamestr>" << escape(conf.gamestr) << "</gamestr>\n"
      << "</conf>\n";
    return s.str();
}

std::string XmlTables::textTable(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::ostringstream s;
    s << kDeclaration << "<texts>\n";
    // Only the text is escaped, so each tag must already be a valid element name.
    for (const auto& [tag, text] : texts) s << "  <" << tag << ">" << escape(text) << "</" << tag << ">\n";
    s << "</texts>\n";
    return s.str();
}

std::string XmlTables::musicAndAmbience(const std::vector<MusicScene>& scenes) {
    std::ostringstream s;
    s << kDeclaration << "<musicAndAmbience>\n";
    auto entry = [&s](const char* element, const MusicEntry& e) {
        s << "    <" << element << " name=\"" << escape(e.name) << "\"";
        // As with the tags, attribute names are written unescaped; only values are escaped.
        for (const auto& [name, value] : e.attributes) s << " " << name << "=\"" << escape(value) << "\"";
        s << "/>\n";
    };
    for (const MusicScene& scene : scenes) {
        s << "  <scene name=\"" << escape(scene.name) << "\">\n";
        for (const MusicEntry& m : scene.music) entry("music", m);
        for (const MusicEntry& e : scene.sfx) entry("sfx", e);
        s << "  </scene>\n";
    }
    s << "</musicAndAmbience>\n";
    return s.str();
}

std::string XmlTables::hints(const std::vector<HintSpec>& hints) {
    const auto filler = [](int n) {
        // Every tenth filler shows a picture, alternately wide and tall, so both layouts occur.
        const char* image = n % 10 == 5 ? HINT_PICTURE_WIDE : n % 10 == 0 ? HINT_PICTURE_TALL : "";
        return HintSpec{n, "Hint " + std::to_string(n) + " of the demo walkthrough.", image};
    };
    auto all = numbered(hints, filler);
    while (static_cast<int>(all.size()) < HINT_COUNT) all.push_back(filler(static_cast<int>(all.size()) + 1));
    std::ostringstream s;
    s << kDeclaration << "<hints>\n";
    for (const HintSpec& h : all) {
        s << "  <hint id=\"" << h.number << "\"><hint_text>" << escape(h.text) << "</hint_text>";
        // A hint with no picture gets no hint_image element at all.
        if (!h.image.empty()) s << "<hint_image>" << escape(h.image) << "</hint_image>";
        s << "</hint>\n";
    }
    s << "</hints>\n";
    return s.str();
}

std::string XmlTables::diary(const std::vector<DiarySpec>& pages) {
    // Diary gaps are filled, but unlike the hints the list is not padded past its highest page.
    const auto all = numbered(pages, [](int n) {
        return DiarySpec{n, "Page " + std::to_string(n), "Page " + std::to_string(n) + " of the demo journal."};
    });
    std::ostringstream s;
    s << kDeclaration << "<diary>\n";
    for (const DiarySpec& p : all) {
        s << "  <entry id=\"" << p.number << "\"><title>" << escape(p.title) << "</title><contents>"
          << escape(p.contents) << "</contents></entry>\n";
    }
    s << "</diary>\n";
    return s.str();
}

} // namespace demodata
