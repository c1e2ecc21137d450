/*
 * Turns the symbol tables added per area into one SWF library file. add records every bitmap and
 * clip under a unique name in arrival order and keeps each table in a deque, so the Source
 * pointers stay valid. build resets its per-build state and defines the caption font. It then
 * defines every bitmap, then every clip, with exported clips defined once on demand and nested
 * ones inline. If any error was collected it returns empty; otherwise it exports each name with
 * its id and wraps the tags in a one-frame file. Ids come from m_nextId, and each character is
 * written before any sprite that places it.
 */
#include "tools/demo-data/LibraryWriter.h"

#include "tools/demo-data/PlaceholderArt.h"
#include "tools/swfwriter/SwfFile.h"

#include <algorithm>
#include <cmath>

namespace demodata {
namespace {

// The caption font takes id 1, so build starts the other ids at 2, and id 0 can mean no character.
constexpr int kFontId = 1;
// Depths inside every sprite: art at 1, the caption at 2, and children from 10 by their index, so
// child i sits at 10 + i.
constexpr int kArtDepth = 1;
constexpr int kCaptionDepth = 2;
constexpr int kFirstChildDepth = 10;
// Stage size in pixels, written to the file's frame size in twips.
constexpr int kStageWidth = 1363;
constexpr int kStageHeight = 768;

// Twenty twips per pixel, rounded to the nearest: 14.03 px gives 280.6, so 281.
int32_t twips(double px) { return static_cast<int32_t>(std::lround(px * 20)); }

swfwriter::Matrix translate(double x, double y) {
    swfwriter::Matrix m;
    m.tx = twips(x);
    m.ty = twips(y);
    return m;
}

// A caption's text box: font size and box, fitted to the rectangle, or nothing when it is too small.
struct CaptionLayout {
    int fontPx = 0;
    double x = 0, y = 0, w = 0, h = 0;
};

// A 120 by 80 box with a 7-character text and maxPx 24: byWidth is 112 / 4.34 ≈ 25.8, the height
// bound is 28, so the smaller value 25.8 is clamped to 24. The text box is 112 wide and ceil(33.6)
// + 4 = 38 high, inset 4 from the left and centred with 21 above it.
std::optional<CaptionLayout> captionLayout(const Box& box, std::size_t length, int maxPx) {
    if (box.w < 24 || box.h < 12) return std::nullopt;
    CaptionLayout c;
    // A length of 0 counts as 1, so the division stays finite.
    const double byWidth = (box.w - 8) / (0.62 * static_cast<double>(std::max<std::size_t>(length, 1)));
    // maxPx is raised to 8 so that the clamp's upper bound never falls below its lower one.
    c.fontPx = static_cast<int>(std::clamp(std::min(box.h * 0.35, byWidth), 8.0, double(std::max(maxPx, 8))));
    c.w = box.w - 8;
    c.h = std::ceil(c.fontPx * 1.4) + 4;
    c.x = box.x + 4;
    c.y = box.y + (box.h - c.h) / 2;
    return c;
}

// Each pixel becomes four bytes, A, R, G, B, after premultiplying. This is the layout that format
// 5 of DefineBitsLossless2 reads.
std::vector<uint8_t> losslessPixels(const BitmapSpec& spec) {
    const std::vector<uint32_t> px = PlaceholderArt::render(spec);
    std::vector<uint8_t> out;
    out.reserve(px.size() * 4);
    for (const uint32_t c : px) {
        const uint32_t p = PlaceholderArt::premultiply(c);
        for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(p >> shift));
    }
    return out;
}

} // namespace

LibraryWriter::LibraryWriter(std::string fileName) : m_fileName(std::move(fileName)) {}

void LibraryWriter::error(const std::string& message) { m_errors.push_back(m_fileName + ": " + message); }

void LibraryWriter::add(const LibrarySymbols& symbols, const std::string& area) {
    // The deque keeps every added table at a fixed address, so the pointers taken below stay valid
    // through later adds.
    const LibrarySymbols& kept = m_tables.emplace_back(symbols);
    auto enter = [&](const std::string& name, Source source) {
        // An empty or duplicate name is recorded as an error and skipped, so the first area to
        // define a name keeps it.
        if (name.empty()) return error("a symbol of area " + area + " has no name");
        if (const auto it = m_sources.find(name); it != m_sources.end())
            return error("symbol " + name + " of area " + area + " is already defined by area " + it->second.area);
        m_sources.emplace(name, source);
        m_order.push_back(name);
    };
    // Bitmaps are entered before clips, so m_order lists each area's bitmaps first, then its
    // clips.
    for (const BitmapSpec& b : kept.bitmaps) enter(b.name, Source{nullptr, &b, area});
    for (const ClipSpec& c : kept.clips) enter(c.name, Source{&c, nullptr, area});
}

std::vector<uint8_t> LibraryWriter::build() {
    // The per-build state is reset but m_errors is not, so an error from add or from an earlier
    // build makes this build return empty too.
    m_tags = {};
    m_exports.clear();
    m_ids.clear();
    m_nextId = kFontId + 1;
    m_tags.defineFontName(kFontId, CAPTION_FONT);
    // Images first, so every clip can draw them.
    for (const std::string& name : m_order)
        if (const BitmapSpec* b = m_sources.at(name).bitmap) m_ids[name] = defineBitmap(*b);
    // A clip already defined earlier as another clip's child symbol comes back from m_ids without
    // being written again.
    for (const std::string& name : m_order)
        if (m_sources.at(name).clip) defineExportedClip(name, "");
    // Stopping here also keeps m_ids.at below from meeting a clip that failed and was never
    // entered.
    if (!m_errors.empty()) return {};

    for (const std::string& name : m_order) m_exports.emplace_back(m_ids.at(name), name);
    m_tags.exportAssets(m_exports);
    m_tags.showFrame().end();

    swfwriter::SwfFile file;
    file.signature = "FWS";
    file.version = 10;
    // Frame size in twips, 0 to 27260 by 0 to 15360, with one frame at 60 per second in the
    // uncompressed form.
    file.frameSize = {0, kStageWidth * 20, 0, kStageHeight * 20};
    file.frameRate = 60;
    file.frameCount = 1;
    file.tags = m_tags;
    return file.bytes();
}

int LibraryWriter::defineBitmap(const BitmapSpec& spec) {
    // Only sizes from 1 to 4096 are accepted. A bad size records an error and yields id 0, which
    // build still stores for the name.
    if (spec.width <= 0 || spec.height <= 0 || spec.width > 4096 || spec.height > 4096) {
        error("bitmap " + spec.name + " has an unusable size");
        return 0;
    }
    const int id = m_nextId++;
    m_tags.defineBitsLossless(2, id, 5, spec.width, spec.height, losslessPixels(spec));
    return id;
}

// The cache means a symbol used by many parents is defined once. m_defining holds the chain being
// defined: if A places B and B places A, A's second entry fails the insert and reports that A
// contains itself.
int LibraryWriter::defineExportedClip(const std::string& name, const std::string& usedBy) {
    if (const auto it = m_ids.find(name); it != m_ids.end()) return it->second;
    const auto src = m_sources.find(name);
    if (src == m_sources.end() || !src->second.clip) {
        error(usedBy + " places " + name + ", which is no clip of this library");
        return 0;
    }
    if (!m_defining.insert(name).second) {
        error(name + " contains itself");
        return 0;
    }
    const int id = defineClip(*src->second.clip, name);
    m_defining.erase(name);
    // The id is stored only after the body is written, so the sprite's tag follows its children's
    // definitions.
    m_ids[name] = id;
    return id;
}

int LibraryWriter::defineClip(const ClipSpec& spec, const std::string& path) {
    // Errors here do not stop the walk, so one build reports every inconsistency in the tree.
    if (spec.frames < 1) error(path + " has no frame");
    for (const auto& [frame, label] : spec.labels)
        if (frame < 1 || frame > spec.frames || label.empty()) error(path + " has a label outside its frames");

    std::vector<int> childIds;
    for (const ChildSpec& child : spec.children) {
        const std::string childPath = path + "." + child.instanceName;
        if (child.instanceName.empty()) error(path + " has a child without an instance name");
        // A lastFrame of 0 runs to the parent's end: in a 5-frame parent, a child given 3 and 0
        // shows on frames 3 to 5.
        const int last = child.lastFrame == 0 ? spec.frames : child.lastFrame;
        if (child.firstFrame < 1 || last < child.firstFrame || last > spec.frames)
            error(childPath + " lives on frames outside its parent's");
        // A child with no symbol is an inline clip, defined anew each time and never cached; a
        // child with a symbol reuses the exported clip of that name.
        childIds.push_back(child.symbol.empty() ? defineClip(child.clip, childPath)
                                                : defineExportedClip(child.symbol, childPath));
    }
    const int artId = spec.art ? defineArt(spec, path) : 0;
    const std::vector<Caption> captions = defineCaptions(spec);
    // The sprite's id is taken after its children, art and captions, so everything it places is
    // defined before it.
    const int id = m_nextId++;
    m_tags.defineSprite(id, spec.frames, spriteBody(spec, artId, captions, childIds));
    return id;
}

int LibraryWriter::defineArt(const ClipSpec& spec, const std::string& path) {
    if (spec.box.w <= 0 || spec.box.h <= 0) {
        error(path + " has an empty box");
        return 0;
    }
    swfwriter::Shape shape;
    shape.id = m_nextId++;
    shape.version = 3;
    const int32_t x0 = twips(spec.box.x), y0 = twips(spec.box.y);
    const int32_t w = twips(spec.box.w), h = twips(spec.box.h);
    // Bounds are given as xmin, xmax, ymin, ymax in twips.
    shape.bounds = {x0, x0 + w, y0, y0 + h};
    if (!spec.image.empty()) {
        const auto src = m_sources.find(spec.image);
        if (src == m_sources.end() || !src->second.bitmap) {
            error(path + " shows " + spec.image + ", which is no bitmap of this library");
        } else {
            // The picture stretched over the box: the fill's matrix maps its pixels to twips.
            const BitmapSpec& b = *src->second.bitmap;
            swfwriter::Matrix m = translate(spec.box.x, spec.box.y);
            // The scale maps bitmap pixels to twips: a 256-pixel bitmap on a 256-pixel box gives
            // 20, one bitmap pixel per screen pixel.
            m.scale = std::make_pair(20.0 * spec.box.w / b.width, 20.0 * spec.box.h / b.height);
            shape.styles.fills.push_back(swfwriter::FillStyle::bitmap(m_ids[spec.image], m, 0x41));
        }
    } else {
        shape.styles.fills.push_back(
            swfwriter::FillStyle::solid(spec.color.value_or(PlaceholderArt::colorFor(spec.name))));
    }
    swfwriter::StyleChange start;
    start.moveTo = std::make_pair(x0, y0);
    start.fill1 = 1;
    // A closed rectangle drawn from the top-left corner right, down, left and up, filled with the
    // first fill style.
    shape.records = {start, swfwriter::StraightEdge{w, 0}, swfwriter::StraightEdge{0, h},
                     swfwriter::StraightEdge{-w, 0}, swfwriter::StraightEdge{0, -h}};
    m_tags.defineShape(shape);
    return shape.id;
}

std::vector<LibraryWriter::Caption> LibraryWriter::defineCaptions(const ClipSpec& spec) {
    std::vector<Caption> captions;
    if (!spec.caption) return captions;
    const uint32_t background = spec.color.value_or(PlaceholderArt::colorFor(spec.name));
    // One text for every frame needs one caption; otherwise each frame says which it is.
    const bool perFrame = spec.frames > 1 && spec.captionTexts.size() != 1;
    const std::string& label = spec.captionText.empty() ? spec.name : spec.captionText;
    // Given 3 frames, no texts and the label wallpaper, the captions read wallpaper 1/3, 2/3 and
    // 3/3. With three texts, each frame takes its own; with exactly one, a single caption serves
    // all frames.
    for (int f = 1; f <= (perFrame ? spec.frames : 1); ++f) {
        const std::size_t i = static_cast<std::size_t>(f - 1);
        const std::string text = i < spec.captionTexts.size() ? spec.captionTexts[i]
                                 : perFrame ? label + " " + std::to_string(f) + "/" + std::to_string(spec.frames)
                                            : label;
        const auto layout = captionLayout(spec.box, text.size(), spec.captionMaxPx);
        // captionLayout fails only on the box size, so this happens on the first pass, before any
        // edit text is defined, and the clip gets no caption.
        if (!layout) return {};
        swfwriter::EditText t;
        t.id = m_nextId++;
        t.bounds = {0, twips(layout->w), 0, twips(layout->h)};
        t.readOnly = true;
        t.noSelect = true;
        t.useOutlines = true;
        t.fontId = kFontId;
        t.fontHeight = layout->fontPx * 20;
        // White text goes over an image; on a plain fill, the text is dark or light depending on
        // the background's brightness.
        t.textColor = spec.image.empty() ? PlaceholderArt::textColorOn(background) : 0xFFFFFFFFu;
        t.layout = swfwriter::EditText::Layout{2, 0, 0, 0, 0}; // centred
        t.initialText = text;
        m_tags.defineEditText(t);
        captions.push_back({t.id, layout->x, layout->y});
    }
    return captions;
}

swfwriter::TagStream LibraryWriter::spriteBody(const ClipSpec& spec, int artId, const std::vector<Caption>& captions,
                                               const std::vector<int>& childIds) const {
    swfwriter::TagStream body;
    for (int f = 1; f <= spec.frames; ++f) {
        // Art is placed once on frame 1 and stays at depth 1 for every later frame.
        if (f == 1 && artId != 0) {
            swfwriter::PlaceObject art;
            art.depth = kArtDepth;
            art.characterId = artId;
            body.placeObject2(art);
        }
        // One caption per frame on a multi-frame clip, so a person can see which frame shows.
        if (const std::size_t i = static_cast<std::size_t>(f - 1); i < captions.size()) {
            // The previous caption is removed first, so depth 2 is free for the next frame's
            // caption.
            if (f > 1) body.removeObject2(kCaptionDepth);
            swfwriter::PlaceObject text;
            text.depth = kCaptionDepth;
            text.characterId = captions[i].id;
            text.matrix = translate(captions[i].x, captions[i].y);
            body.placeObject2(text);
        }
        for (std::size_t i = 0; i < spec.children.size(); ++i) {
            const ChildSpec& child = spec.children[i];
            const int depth = kFirstChildDepth + static_cast<int>(i);
            const int last = child.lastFrame == 0 ? spec.frames : child.lastFrame;
            // A child leaves at the start of the frame after its last and enters on its first. For
            // frames 2 to 3 of a 5-frame clip, it is placed on 2 and removed on 4; a child that
            // runs to the end is never removed.
            if (f == last + 1) body.removeObject2(depth);
            if (f == child.firstFrame) {
                swfwriter::PlaceObject p;
                p.depth = depth;
                p.characterId = childIds[i];
                p.name = child.instanceName;
                p.matrix = translate(child.x, child.y);
                body.placeObject2(p);
            }
        }
        // Labels are written before showFrame so that they name frame f.
        for (const auto& [frame, label] : spec.labels)
            if (frame == f) body.frameLabel(label);
        body.showFrame();
    }
    body.end();
    return body;
}

} // namespace demodata
