// Writes the seed files of the SWF fuzz target: small libraries that use every tag the reader knows.
#include "tools/swfwriter/ImageEncoding.h"
#include "tools/swfwriter/SwfFile.h"

#include <cstdio>
#include <string>

using namespace swfwriter;

namespace {

void save(const std::string& dir, const std::string& name, const TagStream& tags) {
    SwfFile f;
    f.tags = tags;
    f.tags.end();
    if (!f.writeFile(dir + "/" + name + ".swf")) std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

Shape shapeOf(int id, int version, int bitmapId) {
    Shape s;
    s.id = id;
    s.version = version;
    s.styles.fills = {FillStyle::solid(0xFF204080),
                      FillStyle::bitmap(bitmapId, Matrix{std::pair{20.0, 20.0}, std::nullopt, 0, 0})};
    s.styles.lines = {LineStyle{}};
    StyleChange start;
    start.moveTo = std::pair{10, 10};
    start.fill1 = 2;
    s.records = {start, StraightEdge{400, 0}, StraightEdge{0, 400}, CurvedEdge{-200, 100, -200, -100},
                 StraightEdge{-3, -397}};
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: swf_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];

    std::vector<uint32_t> pixels(8 * 8, 0xFF336699);
    const auto jpeg = encodeJpeg(8, 8, pixels, 80);
    TagStream images;
    images.defineBitsJPEG(21, 1, jpeg).defineBitsJPEG(6, 2, jpeg);
    images.defineBitsJPEGWithAlpha(35, 3, jpeg, std::vector<uint8_t>(64, 0x80), true);
    images.defineBitsJPEGWithAlpha(128, 4, jpeg, std::vector<uint8_t>(64, 0x40), false);
    images.defineBitsLossless(2, 5, 5, 2, 2, std::vector<uint8_t>(16, 0xFF)).jpegTables({0xFF, 0xD8});
    images.exportAssets({{1, "jpeg"}, {5, "lossless"}});
    save(dir, "images", images);

    TagStream shapes;
    for (int v = 1; v <= 4; ++v) shapes.defineShape(shapeOf(10 + v, v, 1));
    save(dir, "shapes", shapes);

    TagStream sprite;
    PlaceObject a;
    a.depth = 1;
    a.characterId = 11;
    a.matrix = Matrix{std::pair{1.5, 0.5}, std::pair{0.1, -0.1}, 100, -60};
    a.cxform = Cxform{std::array{256, 128, 64, 200}, std::array{10, -10, 5, 0}};
    a.name = "child";
    PlaceObject b;
    b.depth = 2;
    b.characterId = 20;
    b.className = "Lamp";
    b.filters = std::vector{FilterRecord::blur(4, 4, 1), FilterRecord::glow(0x80FF0000, 2, 2, 1, false, true, false, 2),
                            FilterRecord::dropShadow(0xFF000000, 4, 4, 0.78, 4, 1, true, false, true, 1),
                            FilterRecord::colorMatrix(std::vector<float>(20, 0.5f))};
    b.blendMode = 8;
    b.bitmapCache = 1;
    PlaceObject m;
    m.depth = 1;
    m.move = true;
    m.matrix = Matrix{std::nullopt, std::nullopt, 20, 20};
    sprite.placeObject2(a).placeObject3(b).frameLabel("start").showFrame();
    sprite.placeObject2(m).removeObject2(2).frameLabel("end", true).showFrame();
    sprite.sceneAndFrameLabels({{0, "Scene 1"}}, {{0, "start"}}).showFrame().end();
    TagStream inner;
    inner.placeObject2(a).showFrame().end();
    TagStream lib;
    lib.defineShape(shapeOf(11, 3, 30)).defineBitsJPEG(21, 30, jpeg).defineSprite(20, 1, inner);
    EditText text;
    text.id = 21;
    text.fontId = 22;
    text.textColor = 0xFF000000;
    text.layout = EditText::Layout{3, 0, 0, 0, 2};
    text.initialText = "Hello";
    lib.defineFontName(22, "DejaVu Sans").defineEditText(text);
    lib.defineSprite(40, 3, sprite).exportAssets({{40, "scene_mc"}}).symbolClass({{0, "Main"}, {20, "inner"}});
    lib.tag(99, {1, 2, 3}).tag(61, std::vector<uint8_t>(70, 1)).showFrame();
    save(dir, "library", lib);
    return 0;
}
