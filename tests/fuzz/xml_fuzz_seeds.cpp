// Writes the seed files of the XML table fuzz target: the demo data set's tables (configuration,
// text table, music and ambience, hints, journal) and small tables at the edges of the format.
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/DemoDataGenerator.h"
#include "tools/demo-data/XmlTables.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xml_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    const auto save = [&](const std::string& name, const std::string& text) {
        std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            ok = false;
        }
    };

    using demodata::XmlTables;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<demodata::MusicScene> scenes;
    std::vector<demodata::HintSpec> hints;
    std::vector<demodata::DiarySpec> pages;
    for (const demodata::AreaData& a : demodata::allAreas()) {
        texts.insert(texts.end(), a.texts.begin(), a.texts.end());
        scenes.insert(scenes.end(), a.musicScenes.begin(), a.musicScenes.end());
        hints.insert(hints.end(), a.hints.begin(), a.hints.end());
        pages.insert(pages.end(), a.diary.begin(), a.diary.end());
    }
    save("conf.xml", XmlTables::conf({demodata::DemoDataGenerator::LANGUAGE, 0, 1, "Quillane"}));
    save("text.xml", XmlTables::textTable(texts));
    save("musicAndAmbience.xml", XmlTables::musicAndAmbience(scenes));
    save("hints.xml", XmlTables::hints(hints));
    save("diary.xml", XmlTables::diary(pages));

    // The corners the readers decide on: case and duplicates, empty elements, entities and
    // character data, a byte-order mark, wildcard scenes, silences and numbers that do not parse.
    save("edge-texts.xml", "\xEF\xBB\xBF<t><Yard4>A gate.</Yard4><yard4>later</yard4><empty/>"
                           "<amp>x &amp; y &#233;</amp><cdata><![CDATA[<b>raw</b>]]></cdata>"
                           "<nested>first<i>inner</i>rest</nested><!-- note --><ws>  kept  </ws></t>");
    save("edge-conf.xml", "<conf><language>de</language><console>0x1</console><alpha>nan</alpha>"
                          "<gamestr/><overridefont>Serif</overridefont></conf>");
    save("edge-music.xml",
         "<musicAndAmbience><scene name=\"Landing%_scene\"><music name=\"a.ogg\" override=\"1\" chance=\"0\"/>"
         "<music name=\"silence\" length=\"1500\" chance=\"2\"/></scene>"
         "<scene name=\"Landing2_scene\"><sfx name=\"wind.ogg\" repeat=\"-1\" countdown=\"2\" volume=\"1e999\""
         " panning=\"-2\" chance=\"x\"/><music name=\"a.ogg\" getoveridden=\"1\"/><voice/></scene>"
         "<scene name=\"Landing2_scene\"/><credits/><scene/></musicAndAmbience>");
    return ok ? 0 : 1;
}
