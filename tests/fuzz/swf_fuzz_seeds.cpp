// Writes the seed files of the SWF fuzz target: the demo data set's two libraries (every symbol the
// game asks for, as the demo data tool writes them) and one small library per thing the reader
// knows: each shape version with every kind of style and edge, each image tag and lossless format,
// edit texts with and without their optional fields, sprites with placements, modifications,
// removals, filters and labels.
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/LibraryWriter.h"
#include "tools/swfwriter/ImageEncoding.h"
#include "tools/swfwriter/SwfFile.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace swfwriter;

namespace {

// Set to false by any failed write or empty demo library. Writing still goes on for the rest, and
// main returns 1 at the end.
bool g_ok = true;

// The stream is checked after the write, so a file that could not be opened and a write that
// failed are both reported. An existing file is truncated.
void saveBytes(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
        g_ok = false;
    }
}

// The end tag is appended here, so callers pass streams without one and the file is named
// name.swf.
void save(const std::string& dir, const std::string& name, const TagStream& tags) {
    SwfFile f;
    f.tags = tags;
    f.tags.end();
    saveBytes(dir, name + ".swf", f.bytes());
}

// There are two passes. The first builds assets.swf from every area's assets and the second builds
// effect_assets_flash.swf from every area's effects. Writer errors are printed either way. An
// empty build marks failure and is not saved.
void writeDemoLibraries(const std::string& dir) {
    const auto areas = demodata::allAreas();
    for (const bool effects : {false, true}) {
        const std::string file = effects ? "effect_assets_flash.swf" : "assets.swf";
        demodata::LibraryWriter writer(file);
        for (const auto& a : areas) writer.add(effects ? a.effects : a.assets, a.name);
        const auto bytes = writer.build();
        for (const std::string& e : writer.errors()) std::fprintf(stderr, "%s: %s\n", file.c_str(), e.c_str());
        if (bytes.empty()) {
            g_ok = false;
            continue;
        }
        saveBytes(dir, "demo-" + file, bytes);
    }
}

// A uniform scale by s, with no rotate or skew pair and zero translation. For example, scaled(20)
// scales the bitmap fills twentyfold.
Matrix scaled(double s) { return Matrix{std::pair{s, s}, std::nullopt, 0, 0}; }

// A closed path with every kind of edge, starting with the given style change.
std::vector<ShapeRecord> outline(StyleChange start) {
    // The deltas sum to zero on both axes (x: 400 − 50 − 200 − 150 = 0; y: 400 + 100 − 100 − 400 =
    // 0), so the path closes where it starts. The last edge has zero length.
    return {start,
            StraightEdge{400, 0},
            StraightEdge{0, 400},
            StraightEdge{-50, 0, true},
            CurvedEdge{-200, 100, -150, -100},
            StraightEdge{0, -400 + 0},
            StraightEdge{0, 0}};
}

// Each version from 1 to 4 gives two files: a full shape, and a copy whose record stream has no
// end.
void writeShapes(const std::string& dir) {
    for (int v = 1; v <= 4; ++v) {
        Shape s;
        s.id = 1;
        s.version = v;
        s.styles.fills = {FillStyle::solid(0x80204080), FillStyle::bitmap(9, scaled(20)),
                          FillStyle::bitmap(9, scaled(20), 0x42),
                          FillStyle{0x10, 0, 0, scaled(1), {{0, 0xFF000000}, {255, 0xFFFFFFFF}}}};
        LineStyle line;
        // Only version 4 sets the join style, the fill and noClose on the first line style.
        if (v == 4) {
            line.joinStyle = 2;
            line.fill = FillStyle::solid(0xFF00FF00);
            line.noClose = true;
        }
        s.styles.lines = {line, LineStyle{40, 0xFFFF0000}};
        StyleChange start;
        start.moveTo = std::pair{10, 10};
        start.fill0 = 1;
        start.fill1 = 2;
        start.line = 1;
        s.records = outline(start);
        // From version 2 on, a style change brings in a new style set mid-stream and then draws
        // one more edge with it.
        if (v >= 2) {
            StyleChange restyle;
            restyle.newStyles = StyleSet{{FillStyle::solid(0xFF00FF00)}, {LineStyle{}}};
            restyle.fill1 = 1;
            restyle.moveTo = std::pair{-100, -100};
            s.records.push_back(restyle);
            s.records.push_back(StraightEdge{100, 100});
        }
        TagStream t;
        // Bitmap 9 is defined before the shape, so the shape's two bitmap fills refer to a
        // character that exists. Its 16 bytes are 2 × 2 pixels of 4 bytes.
        t.defineBitsLossless(2, 9, 5, 2, 2, std::vector<uint8_t>(16, 0xFF)).defineShape(s);
        save(dir, "shape" + std::to_string(v), t);

        Shape extended = s;
        // The unended copy also forces extended counts from version 2 on. It is written without
        // the bitmap, so its bitmap fills point at nothing.
        extended.forceExtendedCounts = v >= 2;
        extended.endRecord = false; // a record stream without its end
        TagStream u;
        u.defineShape(extended).showFrame();
        save(dir, "shape" + std::to_string(v) + "-unended", u);
    }
}

void writeImages(const std::string& dir) {
    std::vector<uint32_t> pixels(8 * 8, 0xFF336699);
    const auto jpeg = encodeJpeg(8, 8, pixels, 80);
    const auto exported = [&](const std::string& name, TagStream tags) {
        save(dir, name, tags.exportAssets({{1, "pic"}}));
    };
    exported("jpeg-bits", TagStream().jpegTables({0xFF, 0xD8, 0xFF, 0xD9}).defineBitsJPEG(6, 1, jpeg));
    exported("jpeg2", TagStream().defineBitsJPEG(21, 1, jpeg));
    exported("jpeg3", TagStream().defineBitsJPEGWithAlpha(35, 1, jpeg, std::vector<uint8_t>(64, 0x80), true));
    exported("jpeg-raw-alpha",
             TagStream().defineBitsJPEGWithAlpha(128, 1, jpeg, std::vector<uint8_t>(64, 0x40), false));
    // Each lossless image is 3 by 2 pixels. With format 3, version 1 carries a 2-entry table of 3
    // bytes (6), then two rows of 3 indices padded to 4 (8), for 14 bytes in all. Version 2 uses
    // 4-byte entries, for 16 bytes.
    const int w = 3, h = 2;
    for (int version : {1, 2})
        for (int format : {3, 4, 5}) {
            std::vector<uint8_t> data;
            int table = 0;
            if (format == 3) { // a colour table, then rows of indices padded to 4 bytes
                table = 2;
                data.assign(std::size_t(table) * (version == 2 ? 4 : 3), 0x7F);
                for (int row = 0; row < h; ++row) data.insert(data.end(), {0, 1, 0, 0});
            } else if (format == 4) { // 16-bit pixels, rows padded to 4 bytes
                // Three 2-byte pixels make 6 bytes, padded to 8 per row.
                data.assign(std::size_t(8) * h, 0x3C);
            } else {
                // Four bytes per pixel already fill whole words, so there is no padding: 3 × 2 × 4
                // = 24 bytes.
                data.assign(std::size_t(4) * w * h, 0xC0);
            }
            exported("lossless" + std::to_string(version) + "-format" + std::to_string(format),
                     TagStream().defineBitsLossless(version, 1, format, w, h, data, table));
        }
}

// There are three edit texts. One is a bare one with text only, one sets every flag and optional
// field, and one names a font class with empty text.
void writeEditTexts(const std::string& dir) {
    EditText plain;
    plain.id = 1;
    plain.initialText = "Hello";
    EditText full;
    full.id = 2;
    full.wordWrap = full.multiline = full.readOnly = full.noSelect = full.border = full.html = full.useOutlines = true;
    full.autoSize = full.wasStatic = full.password = true;
    full.fontId = 5;
    full.fontHeight = 400;
    full.textColor = 0x80FF8000;
    full.maxLength = 12;
    full.layout = EditText::Layout{2, 20, 20, 40, -10};
    full.variableName = "caption";
    full.initialText = "<p align=\"center\"><b>Bold</b> &amp; <font color=\"#ff0000\">red</font><br/>next</p>";
    EditText byClass;
    byClass.id = 3;
    byClass.fontClass = "HintText";
    byClass.initialText = "";
    TagStream t;
    // Font 5 is defined first, since the full edit text refers to it.
    t.defineFontName(5, "DejaVu Sans", "(c)").defineEditText(plain).defineEditText(full).defineEditText(byClass);
    t.exportAssets({{1, "plain"}, {2, "full"}, {3, "byClass"}});
    save(dir, "edit-texts", t);
}

void writeSprites(const std::string& dir) {
    Shape box;
    box.id = 1;
    box.styles.fills = {FillStyle::solid(0xFF102030)};
    StyleChange start;
    start.moveTo = std::pair{0, 0};
    start.fill1 = 1;
    box.records = {start, StraightEdge{200, 0}, StraightEdge{0, 200}, StraightEdge{-200, 0}, StraightEdge{0, -200}};

    // At depth 1 this placement sets a new character with matrix, colour transform and name. Depth
    // 2 gets a class name, five filters, a blend mode and caching.
    PlaceObject a;
    a.depth = 1;
    a.characterId = 1;
    a.matrix = Matrix{std::pair{1.5, 0.5}, std::pair{0.1, -0.1}, 100, -60};
    a.cxform = Cxform{std::array{256, 128, 64, 200}, std::array{10, -10, 5, 0}};
    a.name = "child";
    PlaceObject b;
    b.depth = 2;
    b.characterId = 2;
    b.className = "Lamp";
    b.filters = std::vector{FilterRecord::blur(4, 4, 1), FilterRecord::glow(0x80FF0000, 2, 2, 1, false, true, false, 2),
                            FilterRecord::dropShadow(0xFF000000, 4, 4, 0.78, 4, 1, true, false, true, 1),
                            FilterRecord::colorMatrix(std::vector<float>(20, 0.5f)), FilterRecord::raw(3)};
    b.blendMode = 8;
    b.bitmapCache = 1;
    // A move with only a translation changes depth 1 in place. The next placement is a move with a
    // character, which swaps depth 1 to sprite 2.
    PlaceObject move;
    move.depth = 1;
    move.move = true;
    move.matrix = Matrix{std::nullopt, std::nullopt, 20, 20};
    PlaceObject replace;
    replace.depth = 1;
    replace.move = true;
    replace.characterId = 2;

    TagStream inner;
    inner.placeObject2(a).showFrame().showFrame().end();
    TagStream timeline;
    // The timeline shows five frames, which matches the frame count 5 given for sprite 3. The
    // inner stream shows two, which matches sprite 2.
    timeline.placeObject2(a).placeObject3(b).frameLabel("start").showFrame();
    timeline.placeObject2(move).removeObject2(2).frameLabel("end", true).showFrame();
    timeline.placeObject2(replace).showFrame();
    timeline.removeObject2(1).showFrame();
    timeline.sceneAndFrameLabels({{0, "Scene 1"}}, {{0, "start"}, {1, "end"}}).showFrame().end();

    TagStream lib;
    lib.defineShape(box).defineSprite(2, 2, inner).defineSprite(3, 5, timeline);
    lib.exportAssets({{3, "scene_mc"}, {2, "inner_mc"}}).symbolClass({{0, "Main"}, {2, "inner"}});
    // These tags are written by raw code and payload, so the reader meets codes and bodies the
    // typed writers do not make.
    lib.tag(99, {1, 2, 3}).tag(4, {0, 0, 1, 0}).tag(5, {1, 0, 1, 0}).tag(61, std::vector<uint8_t>(70, 1)).showFrame();
    save(dir, "sprites", lib);

    // Nested definitions and a timeline that places what does not exist.
    TagStream deep;
    // Character 77 is never defined, so this timeline places something missing.
    deep.placeObject2({.depth = 1, .characterId = 77}).showFrame().end();
    TagStream outer;
    // Sprite 5 is defined inside another sprite's stream, and that sprite is in turn defined
    // inside sprite 6.
    outer.defineSprite(5, 1, deep).placeObject2({.depth = 1, .characterId = 5}).showFrame().end();
    TagStream nested;
    nested.defineSprite(6, 3, outer).exportAssets({{6, "nested_mc"}}).showFrame();
    save(dir, "sprites-nested", nested);
}

} // namespace

// A missing folder argument exits with 2. Every writer runs even after a failure, and the exit is
// 1 if any write or library build failed.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: swf_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    writeDemoLibraries(dir);
    writeShapes(dir);
    writeImages(dir);
    writeEditTexts(dir);
    writeSprites(dir);
    return g_ok ? 0 : 1;
}
