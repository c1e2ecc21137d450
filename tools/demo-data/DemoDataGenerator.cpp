/*
 * Turns the areas' tables into the demo data set inside a DataFolder. run() first checks the
 * tables across all areas and writes nothing if they disagree. It then starts one encoding task
 * per sound and writes both SWF libraries, the XML tables, the fonts and the splash picture. After
 * that it collects the sounds, optionally copies the videos and calls finish(). Problems go
 * through fail(), which records a message and clears m_ok without stopping the run, so one pass
 * reports every error it meets.
 */
#include "tools/demo-data/DemoDataGenerator.h"

#include "tools/demo-data/FontRenamer.h"
#include "tools/demo-data/LibraryWriter.h"
#include "tools/demo-data/PlaceholderArt.h"
#include "tools/demo-data/PngEncoder.h"
#include "tools/demo-data/ToneEncoder.h"
#include "tools/demo-data/VideoMaker.h"
#include "tools/demo-data/XmlTables.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <map>
#include <set>

namespace demodata {
namespace {

// Accepts a letter or underscore first, then letters, digits, '_', '-' and '.': "hint_1" passes,
// while "1st" and the empty string fail; a colon is never allowed.
bool isXmlName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

const std::vector<VideoMaker::Video>& videoList() {
    static const std::vector<VideoMaker::Video> videos = {
        {"opening_movie.mp4", "testsrc", 3, 440},
        // The ending starts under the church's slow white change, which then fades out over 50
        // frames: four seconds outlast that down to 12 frames a second, so its scene's black plate
        // never shows.
        {"door_open.mp4", "testsrc2", 4, 330},
    };
    return videos;
}

} // namespace

DemoDataGenerator::DemoDataGenerator(Options options, std::vector<AreaData> areas)
    : m_options(std::move(options)), m_areas(std::move(areas)), m_folder(m_options.output) {}

void DemoDataGenerator::fail(const std::string& message) {
    m_messages.push_back("error: " + message);
    m_ok = false;
}

bool DemoDataGenerator::checkTables() {
    std::set<std::string> tags, sounds, fonts;
    std::map<int, std::string> hints, pages;
    // Asset clip names from every area are gathered first, so a hint may show a clip that another
    // area defines.
    std::set<std::string> assetClips;
    for (const AreaData& a : m_areas)
        for (const ClipSpec& c : a.assets.clips) assetClips.insert(c.name);
    for (const AreaData& a : m_areas) {
        for (const auto& [tag, text] : a.texts) {
            if (!isXmlName(tag)) fail(a.name + ": text tag \"" + tag + "\" is not an XML element name");
            // The game looks tags up without regard to case.
            std::string lower = tag;
            // Lower-cased before the duplicate check: "Title" in one area and "title" in another
            // are reported as the same tag.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!tags.insert(lower).second) fail(a.name + ": text tag \"" + tag + "\" is given twice");
        }
        for (const ToneSpec& s : a.sounds) {
            const bool known = s.path.rfind("SFX/", 0) == 0 || s.path.rfind("Music/", 0) == 0;
            // A sound must sit below SFX/ or Music/ and end in .ogg: "SFX/a.ogg" passes,
            // "sfx/a.ogg" and "SFX/a.wav" fail.
            if (!known || s.path.size() < 5 || s.path.substr(s.path.size() - 4) != ".ogg")
                fail(a.name + ": sound " + s.path + " is not below SFX/ or Music/ as an .ogg file");
            if (!sounds.insert(s.path).second) fail(a.name + ": sound " + s.path + " is given twice");
        }
        for (const auto& [name, source] : a.fonts)
            if (!fonts.insert(name).second) fail(a.name + ": font " + name + " is given twice");
        for (const HintSpec& h : a.hints) {
            // Numbers start at 1 and are unique across all areas; the map remembers which area
            // claimed each number first.
            if (h.number < 1 || !hints.emplace(h.number, a.name).second)
                fail(a.name + ": hint " + std::to_string(h.number) + " is out of range or given twice");
            if (!h.image.empty() && !assetClips.count(h.image))
                fail(a.name + ": hint " + std::to_string(h.number) + " shows " + h.image +
                     ", which is no clip of assets");
        }
        for (const DiarySpec& d : a.diary)
            if (d.number < 1 || !pages.emplace(d.number, a.name).second)
                fail(a.name + ": journal page " + std::to_string(d.number) + " is out of range or given twice");
    }
    // Every entry of the music table must have its file.
    for (const AreaData& a : m_areas) {
        // A separate pass after every area's sounds are collected, so a scene may play a file
        // another area makes: music "theme.ogg" needs the sound "Music/theme.ogg", ambience needs
        // "SFX/ambience/" before its name, and "silence" needs no file.
        for (const MusicScene& scene : a.musicScenes) {
            for (const MusicEntry& m : scene.music)
                if (m.name != "silence" && !sounds.count("Music/" + m.name))
                    fail(a.name + ": scene " + scene.name + " plays Music/" + m.name + ", which no area makes");
            for (const MusicEntry& e : scene.sfx)
                if (e.name != "silence" && !sounds.count("SFX/ambience/" + e.name))
                    fail(a.name + ": scene " + scene.name + " plays SFX/ambience/" + e.name + ", which no area makes");
        }
    }
    return m_ok;
}

// Every area adds its symbols in area order; writer errors become failures even when bytes come
// back, and only empty output skips the file.
bool DemoDataGenerator::writeLibrary(const std::string& file, bool effects) {
    LibraryWriter writer(file);
    for (const AreaData& a : m_areas) writer.add(effects ? a.effects : a.assets, a.name);
    const std::vector<uint8_t> bytes = writer.build();
    for (const std::string& e : writer.errors()) fail(e);
    if (bytes.empty()) return false;
    return m_folder.write("assets/" + file, bytes, "BINARY");
}

bool DemoDataGenerator::writeTables() {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<MusicScene> scenes;
    std::vector<HintSpec> hints;
    std::vector<DiarySpec> pages;
    for (const AreaData& a : m_areas) {
        texts.insert(texts.end(), a.texts.begin(), a.texts.end());
        scenes.insert(scenes.end(), a.musicScenes.begin(), a.musicScenes.end());
        hints.insert(hints.end(), a.hints.begin(), a.hints.end());
        pages.insert(pages.end(), a.diary.begin(), a.diary.end());
    }
    const XmlTables::Conf conf{LANGUAGE, 0, 1, "Quillane"};
    bool ok = m_folder.write("external/conf/conf.xml", XmlTables::conf(conf), "TEXT");
    // Each write comes before `&& ok`, so a failed write does not short-circuit the writes after
    // it.
    ok = m_folder.write(std::string("external/text/") + LANGUAGE + "/text.xml", XmlTables::textTable(texts), "TEXT") &&
         ok;
    ok = m_folder.write("external/conf/musicAndAmbience.xml", XmlTables::musicAndAmbience(scenes), "TEXT") && ok;
    ok = m_folder.write("external/conf/hints.xml", XmlTables::hints(hints), "TEXT") && ok;
    ok = m_folder.write("external/conf/diary.xml", XmlTables::diary(pages), "TEXT") && ok;
    return ok;
}

// The lambda holds a reference to the ToneSpec inside m_areas, so the areas must stay unchanged
// until every job has been collected; each std::async task with launch::async runs on its own
// thread, and its future waits for it when destroyed.
std::vector<DemoDataGenerator::EncodedSound> DemoDataGenerator::startSounds() const {
    std::vector<EncodedSound> sounds;
    for (const AreaData& a : m_areas) {
        for (const ToneSpec& s : a.sounds) {
            // Encoding is the slow part of the set: one task per file, while the rest is written.
            sounds.push_back({&s, std::async(std::launch::async, [&s] {
                                  std::string error;
                                  std::vector<uint8_t> bytes = ToneEncoder::encode(s, error);
                                  return std::make_pair(std::move(bytes), error);
                              })});
        }
    }
    return sounds;
}

bool DemoDataGenerator::writeSounds(std::vector<EncodedSound>& sounds) {
    bool ok = true;
    for (EncodedSound& s : sounds) {
        // get() blocks until that file's encoding finishes; files are written in the order their
        // tasks were started, area by area.
        auto [bytes, error] = s.job.get();
        // An empty result counts as failure and carries the encoder's error text.
        if (bytes.empty()) {
            fail("could not encode " + s.spec->path + ": " + error);
            ok = false;
            continue;
        }
        // Music is streamed while it plays; effects are decoded whole.
        const bool music = s.spec->path.rfind("Music/", 0) == 0;
        ok = m_folder.write("external/audio/" + s.spec->path, bytes, music ? "MUSIC" : "SOUND") && ok;
    }
    return ok;
}

bool DemoDataGenerator::writeFonts() {
    bool ok = true;
    for (const AreaData& a : m_areas) {
        for (const auto& [name, source] : a.fonts) {
            const std::filesystem::path from = m_options.fontFolder / source;
            std::ifstream in(from, std::ios::binary);
            // A file that cannot be opened reads as empty, so missing and empty fonts both fail
            // here.
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (bytes.empty()) {
                fail("font " + from.string() + " is missing (install fonts-dejavu-core)");
                ok = false;
                continue;
            }
            std::string error;
            // The copy gets `name` as its family name and is saved as assets/fonts/<name>.ttf
            // below.
            const std::vector<uint8_t> renamed = FontRenamer::withFamily(bytes, name, error);
            if (renamed.empty()) {
                fail("could not rename " + from.string() + ": " + error);
                ok = false;
                continue;
            }
            ok = m_folder.write("assets/fonts/" + name + ".ttf", renamed, "FONT") && ok;
        }
    }
    return ok;
}

bool DemoDataGenerator::writeSplash() {
    // The size of the stage: the game shows the picture at the top left, unscaled.
    const BitmapSpec spec{"publ_splash", 1363, 768, Pattern::Emblem, 0xFF1B2333};
    std::string error;
    // The Emblem pattern is rendered at 1363 by 768 and encoded as PNG; an empty result is the
    // failure signal.
    const std::vector<uint8_t> png = PngEncoder::encode(spec.width, spec.height, PlaceholderArt::render(spec), error);
    if (png.empty()) {
        fail("could not make the splash picture: " + error);
        return false;
    }
    return m_folder.write("assets_windows/publ_splash.png", png, "IMAGE");
}

bool DemoDataGenerator::run() {
    // Nothing is written when the tables fail their checks.
    if (!checkTables()) return false;
    const std::filesystem::path work = m_options.output / ".demo-data-work";
    bool complete = true;
    std::unique_ptr<VideoMaker> videos;
    // VideoMaker is given the work folder below the output; videos stays null when the option is
    // off.
    if (m_options.videos) videos = std::make_unique<VideoMaker>(videoList(), work);

    std::vector<EncodedSound> sounds = startSounds();
    // Results here are not used; each writer's own fail() calls and the folder's messages carry
    // what went wrong.
    writeLibrary("assets.swf", false);
    writeLibrary("effect_assets_flash.swf", true);
    writeTables();
    writeFonts();
    writeSplash();
    writeSounds(sounds);

    if (videos) {
        std::string message;
        // When the videos cannot be made, the run is marked incomplete, so finish() backdates the
        // record and the next build tries again; the rest of the set is still written.
        if (videos->wait(message)) {
            for (const VideoMaker::Video& v : videos->videos()) {
                std::ifstream in(videos->file(v), std::ios::binary);
                const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                if (!m_folder.write("assets/" + v.name, bytes, "VIDEO")) m_ok = false;
            }
        } else {
            m_messages.push_back("note: " + message);
            complete = false;
        }
        // Destroyed before the work folder below is removed.
        videos.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    // finish() comes after every write so the manifest lists every file, and the folder's messages
    // are copied last.
    if (!m_folder.finish(complete)) m_ok = false;
    for (const std::string& m : m_folder.messages()) m_messages.push_back("note: " + m);
    return m_ok;
}

} // namespace demodata
