#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace demodata {

// A rectangle in pixels, relative to the symbol's origin.
struct Box {
    double x = 0, y = 0, w = 100, h = 100;
};

struct ChildSpec;

// One timeline clip of a library: a coloured rectangle (or a rectangle showing one of the
// library's images), the symbol's name written on it, named children, frames and labels.
struct ClipSpec {
    std::string name; // exported name for a library symbol; a plain label for a nested clip
    Box box;
    std::optional<uint32_t> color; // ARGB; picked from the name when absent
    std::string image;             // a bitmap of the same library drawn over the box instead of the colour
    bool caption = true;           // the name written on the rectangle
    bool art = true;               // false: no rectangle at all, only the children (a bare container)
    std::string captionText;       // written instead of the name when set
    int frames = 1;
    // What the caption says instead of the name: one text for every frame, or one per frame.
    std::vector<std::string> captionTexts;
    int captionMaxPx = 28;
    std::vector<std::pair<int, std::string>> labels; // (frame from 1, label)
    std::vector<ChildSpec> children;

    // Table helpers, so an entry reads as one line: clip("CFoo_mc", {0, 0, 200, 100}).frames(2).
    ClipSpec& showing(std::string bitmap) {
        image = std::move(bitmap);
        caption = false;
        return *this;
    }
    // Screen text instead of the symbol's name (one text, or one per frame), up to maxPx high.
    ClipSpec& saying(std::vector<std::string> texts, int maxPx = 28) {
        captionTexts = std::move(texts);
        captionMaxPx = maxPx;
        caption = true;
        return *this;
    }
    ClipSpec& captioned(std::string text) {
        captionText = std::move(text);
        caption = true;
        return *this;
    }
    ClipSpec& withoutCaption() {
        caption = false;
        return *this;
    }
    // Only its children: art that counts its children by index (the chest's rings) sees just them.
    ClipSpec& bare() {
        art = false;
        caption = false;
        return *this;
    }
    ClipSpec& withColor(uint32_t argb) {
        color = argb;
        return *this;
    }
    ClipSpec& withFrames(int count) {
        frames = count;
        return *this;
    }
    ClipSpec& label(int frame, std::string name) {
        labels.emplace_back(frame, std::move(name));
        return *this;
    }
    // A child clip defined here, on frames first..last (0: to the end).
    ClipSpec& child(std::string instanceName, ClipSpec clip, double x, double y, int first = 1, int last = 0);
    // A child that is another exported clip of the same library.
    ClipSpec& childSymbol(std::string instanceName, std::string symbol, double x, double y, int first = 1,
                          int last = 0);
};

// A child placed inside a clip: its instance name, its clip (defined inline, or an exported symbol
// of the same library named by `symbol`), where its origin sits and on which frames it exists.
struct ChildSpec {
    std::string instanceName;
    ClipSpec clip;
    std::string symbol; // when set, `clip` is ignored and that exported symbol is placed
    double x = 0, y = 0;
    int firstFrame = 1;
    int lastFrame = 0; // 0: to the clip's last frame
};

inline ClipSpec clip(std::string name, Box box) {
    ClipSpec c;
    c.name = std::move(name);
    c.box = box;
    return c;
}

inline ClipSpec& ClipSpec::child(std::string instanceName, ClipSpec clip, double x, double y, int first, int last) {
    children.push_back({std::move(instanceName), std::move(clip), "", x, y, first, last});
    return *this;
}

inline ClipSpec& ClipSpec::childSymbol(std::string instanceName, std::string symbol, double x, double y, int first,
                                       int last) {
    children.push_back({std::move(instanceName), ClipSpec{}, std::move(symbol), x, y, first, last});
    return *this;
}

// Generated placeholder pictures.
enum class Pattern {
    Plate,      // a flat colour with a lighter frame
    RadialGlow, // white light fading from the centre to transparent
    Star,       // a small four-pointed sparkle
    Fog,        // a soft band, transparent at all four edges
    DustMap,    // a grey-scale map: bright where dust may appear
    // The journal's page: opaque paper margins with edge lines left and right of a see-through
    // middle, where the text shows; the gradients that fade the text out at the screen's edges
    // (opaque at the top or at the bottom); and the page's round arrow buttons.
    Page,
    FadeDown,
    FadeUp,
    ArrowUp,
    ArrowDown,
    Emblem, // a dark plate with a golden ring and a quill stroke in its centre (the splash)
};

// A bitmap of a library; exported under its name so getBitmapData finds it, and usable as the
// picture of a clip of the same library.
struct BitmapSpec {
    std::string name;
    int width = 64, height = 64;
    Pattern pattern = Pattern::Plate;
    uint32_t color = 0xFFFFFFFF; // ARGB
};

struct LibrarySymbols {
    std::vector<ClipSpec> clips;
    std::vector<BitmapSpec> bitmaps;
};

// A short Ogg Vorbis file of sine tones: one note per entry of `notes` (Hz), each `noteMs` long.
struct ToneSpec {
    std::string path; // below "external/audio/", e.g. "SFX/shared/btn_down.ogg"
    std::vector<double> notes;
    int noteMs = 150;
    double volume = 0.5;
};

// One scene of the music and ambience table.
struct MusicEntry {
    std::string name; // file below "Music/" (music) or "SFX/ambience/" (sfx), or "silence"
    std::vector<std::pair<std::string, std::string>> attributes; // as written, in order
};
struct MusicScene {
    std::string name; // scene class name without its leading "C"
    std::vector<MusicEntry> music;
    std::vector<MusicEntry> sfx;
};

// Hint n and journal page n are the n-th entries of their files, and the game asks for them by
// number; so each entry says its number, and numbers no area gives get a plain filler entry.
struct HintSpec {
    int number = 0;
    std::string text;
    std::string image; // symbol name in "assets", or empty
};

struct DiarySpec {
    int number = 0;
    std::string title;
    std::string contents;
};

// Everything one area of the game contributes to the demo data. Each area keeps its table in its
// own source file (EngineArea.cpp, FrameworkArea.cpp, HouseArea.cpp, GroundsArea.cpp): whoever
// builds an area's scenes adds the symbols, texts and sounds they ask for there.
struct AreaData {
    std::string name;
    LibrarySymbols assets;                                  // "assets/assets.swf"
    LibrarySymbols effects;                                 // "assets/effect_assets_flash.swf"
    std::vector<std::pair<std::string, std::string>> texts; // text table: tag, text
    std::vector<ToneSpec> sounds;
    std::vector<MusicScene> musicScenes;
    std::vector<HintSpec> hints;
    std::vector<DiarySpec> diary;
    // Fonts the texts of the area name: (name, DejaVu file it is made from); written as
    // "assets/fonts/<name>.ttf" with the family name <name>.
    std::vector<std::pair<std::string, std::string>> fonts;
};

} // namespace demodata
