// Measuring and rasterising a caption: the caption bar's field (1333 pixels wide, size 42,
// centred, wrapped) showing a 60-character line, the way the game redraws it at each new text.
// Also a text box of the art built from its DefineEditText, as a timeline does when it places one.
#include "engine/app/TextField.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/text/Font.h"
#include "platform/flash/text/TextField_original.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/GlyphCache.h"
#include "swf/CSwf.h"
#include "swf/definitions/CSwfTextDef.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Two different 60-character captions, so every iteration lays out a new text.
const std::string kCaptions[2] = {"The cellar door is locked. Perhaps the key is somewhere near.",
                                  "I should look around the kitchen before going up the stairs."};

// The caption bar's look on a framework field (a new one, or the one a game field holds).
std::shared_ptr<flash::text::TextField_original>
captionField(benchmark::State& state, std::shared_ptr<flash::text::TextField_original> field = nullptr) {
    auto font = flash::text::Font::fromFile(kFont);
    if (!font) {
        state.SkipWithError("DejaVu Sans not found (install fonts-dejavu-core)");
        return nullptr;
    }
    if (!field) field = std::make_shared<flash::text::TextField_original>();
    field->set_autoSize(flash::text::TextFieldAutoSize::NONE);
    flash::text::TextFormat format(font->fontName(), 42, 0xECE1CD);
    format.align = flash::text::TextFormatAlign::CENTER;
    field->set_defaultTextFormat(format);
    field->set_multiline(true);
    field->set_wordWrap(true);
    field->set_width(1333);
    field->set_height(50);
    return field;
}

// One caption change: new text, measured, drawn into a new transparent bitmap.
void showCaption(flash::text::TextField_original& field, const std::string& text) {
    field.set_text(text);
    const double height = field.textHeight();
    flash::display::BitmapData bitmap(static_cast<int>(field.width()), static_cast<int>(height), true, 0);
    platform::text::RasterParams params;
    params.clipHeight = height;
    field.renderTo({reinterpret_cast<std::uint8_t*>(bitmap.data()), bitmap.width(), bitmap.height(), bitmap.stride()},
                   params);
    benchmark::DoNotOptimize(bitmap.data());
}

void BM_CaptionMeasureAndRasterise(benchmark::State& state) {
    auto field = captionField(state);
    if (!field) return;
    showCaption(*field, kCaptions[1]); // glyphs rendered once, as after the first caption of a game
    std::size_t i = 0;
    for (auto _ : state) showCaption(*field, kCaptions[i++ & 1]);
}
BENCHMARK(BM_CaptionMeasureAndRasterise)->Unit(benchmark::kMicrosecond);

// The first caption ever shown: every glyph is rendered by FreeType too.
void BM_CaptionWithColdGlyphCache(benchmark::State& state) {
    auto field = captionField(state);
    if (!field) return;
    std::size_t i = 0;
    for (auto _ : state) {
        platform::text::GlyphCache::instance().clear();
        showCaption(*field, kCaptions[i++ & 1]);
    }
}
BENCHMARK(BM_CaptionWithColdGlyphCache)->Unit(benchmark::kMicrosecond);

void BM_CaptionMeasureOnly(benchmark::State& state) {
    auto field = captionField(state);
    if (!field) return;
    std::size_t i = 0;
    for (auto _ : state) {
        field->set_text(kCaptions[i++ & 1]);
        benchmark::DoNotOptimize(field->textHeight());
    }
}
BENCHMARK(BM_CaptionMeasureOnly)->Unit(benchmark::kMicrosecond);

// The game's own path: the game text field's setText, which flattens its framework field into a
// new bitmap through BitmapData::draw.
void BM_GameFieldSetText(benchmark::State& state) {
    flash::text::TextField game;
    if (!captionField(state, game.m_pTextField)) return;
    game.setText(kCaptions[1]);
    std::size_t i = 0;
    for (auto _ : state) {
        game.setText(kCaptions[i++ & 1]);
        benchmark::DoNotOptimize(game.m_pTextBitmap.get());
    }
}
BENCHMARK(BM_GameFieldSetText)->Unit(benchmark::kMicrosecond);

// The same change made as the game field once made it, for a side-by-side figure: the field's
// own raster and then a new zero-filled picture it is drawn into through BitmapData::draw.
void BM_GameFieldThroughNewBitmaps(benchmark::State& state) {
    flash::text::TextField game;
    if (!captionField(state, game.m_pTextField)) return;
    game.setText(kCaptions[1], false);
    std::size_t i = 0;
    for (auto _ : state) {
        game.setText(kCaptions[i++ & 1], false);
        const auto& field = *game.m_pTextField;
        auto picture = std::make_shared<flash::display::BitmapData>(static_cast<int>(field.width()),
                                                                    static_cast<int>(field.textHeight()) + 4, true, 0);
        picture->draw(field);
        benchmark::DoNotOptimize(picture->data());
    }
}
BENCHMARK(BM_GameFieldThroughNewBitmaps)->Unit(benchmark::kMicrosecond);

// A library holding one DefineEditText of the art (a 300 x 60 pixel box, size 20, centred, wrapped, two
// lines of text) whose font is named by a DefineFontName, and an asset folder with that font.
class EditTextLibrary {
public:
    EditTextLibrary() {
        namespace fs = std::filesystem;
        m_folder = fs::temp_directory_path() / ("quillane-text-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_folder / "assets" / "fonts");
        std::error_code ec;
        fs::copy_file(kFont, m_folder / "assets" / "fonts" / "DejaVuSans.ttf", fs::copy_options::overwrite_existing,
                      ec);
        std::ofstream(m_folder / "manifest") << "FONT assets/fonts/DejaVuSans.ttf\n";
        platform::assets::Assets::init(m_folder);

        swfwriter::TagStream tags;
        tags.defineFontName(1, "DejaVuSans");
        swfwriter::EditText box;
        box.id = 2;
        box.bounds = {0, 6000, 0, 1200};
        box.wordWrap = box.multiline = true;
        box.fontId = 1;
        box.fontHeight = 400;
        box.textColor = 0xFF302010;
        box.layout = swfwriter::EditText::Layout{.align = 2};
        box.initialText = "Press the lever<br>to open the gate";
        tags.defineEditText(box);
        tags.end();
        swfwriter::SwfFile file;
        file.tags = std::move(tags);
        try {
            m_library.loadFromByteArray(file.bytes(), nullptr);
        } catch (...) {}
        m_def =
            std::dynamic_pointer_cast<swfnew::dictionaryObjects::CSwfTextDef>(m_library.getObjectFromDictionaryByID(2));
    }
    ~EditTextLibrary() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    const swfnew::dictionaryObjects::CSwfTextDef* def() const { return m_def.get(); }

private:
    std::filesystem::path m_folder;
    swfnew::CSwf m_library;
    std::shared_ptr<swfnew::dictionaryObjects::CSwfTextDef> m_def;
};

void buildEditText(benchmark::State& state, bool cold) {
    if (!std::filesystem::exists(kFont)) {
        state.SkipWithError("DejaVu Sans not found (install fonts-dejavu-core)");
        return;
    }
    EditTextLibrary library;
    if (!library.def()) {
        state.SkipWithError("the edit text did not load");
        return;
    }
    library.def()->createTextField(); // warm: the font is read and its glyphs are rendered once
    for (auto _ : state) {
        if (cold) {
            // The first box of a game: the font file is read and every glyph rendered again.
            state.PauseTiming();
            platform::text::FontRegistry::instance().clear();
            platform::text::GlyphCache::instance().clear();
            state.ResumeTiming();
        }
        auto field = library.def()->createTextField();
        benchmark::DoNotOptimize(field->m_pTextBitmap.get());
    }
}

void BM_EditTextFromDefinitionWarm(benchmark::State& state) { buildEditText(state, false); }
BENCHMARK(BM_EditTextFromDefinitionWarm)->Unit(benchmark::kMicrosecond);

void BM_EditTextFromDefinitionCold(benchmark::State& state) { buildEditText(state, true); }
BENCHMARK(BM_EditTextFromDefinitionCold)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
