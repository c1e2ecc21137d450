// What lies at a data table's path is not always a file: each table must refuse a folder, a pipe,
// an endless device and an oversized file promptly, with a trace, and start with its empty result.
#include "engine/CTextTagReader.h"
#include "engine/app/Conf.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"
#include "tests/engine/TestFiles.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Kind { Folder, Pipe, EndlessDevice, Oversized };

struct Table {
    const char* name;
    const char* path; // relative to the game's folder
    // Loads the table from the working directory; true when it kept nothing (its empty result).
    std::function<bool()> loadsNothing;
};

struct Case {
    Kind kind;
    const Table* table;
};

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Folder: return "Folder";
        case Kind::Pipe: return "Pipe";
        case Kind::EndlessDevice: return "EndlessDevice";
        case Kind::Oversized: return "Oversized";
    }
    return "";
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.table->path << " as " << kindName(c.kind); }

const Table kTables[] = {
    {"conf", "external/conf/conf.xml",
     [] {
         const Conf conf;
         return conf.m_szLanguage.empty() && conf.CONSOLE && conf.m_pTextTag->tags().empty();
     }},
    {"text", "external/text/en/text.xml",
     [] {
         CTextTagReader reader;
         reader.loadXMLFile("external/text/en/text.xml");
         return reader.tags().empty();
     }},
    {"musicAndAmbience", "external/conf/musicAndAmbience.xml",
     [] {
         auto director = corecode::create<corecode::sound::CMusicAndAmbience>();
         director->loadFile("musicAndAmbience.xml");
         const bool nothing = !director->m_bLoaded && director->m_aMusic.empty();
         director->destructor();
         return nothing;
     }},
};

// A well-formed table that every reader above would take, padded past the 16 MB a table may weigh.
std::string oversizedTable() {
    std::string xml = "<t><language>en</language><console>0</console>"
                      "<scene name=\"A_scene\"><music name=\"a.ogg\"/></scene><!--";
    xml.append((std::size_t(16) << 20) + 1, ' ');
    xml += "--></t>";
    return xml;
}

class HostileDataFiles : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_dir =
            testFolder(std::string("hostile_") + GetParam().table->name + "_" + std::to_string(int(GetParam().kind)));
        m_oldCwd = fs::current_path();
        fs::current_path(m_dir);
        m_root = flash::display::create<flash::display::MovieClip>();
        flash::system::Runtime::instance().stage()->addChild(m_root);
        corecode::CMainTimer::start(m_root.get());
    }
    void TearDown() override {
        fs::current_path(m_oldCwd);
        EngineTest::TearDown();
    }

    // Puts the hostile thing at the table's path.
    void plant(Kind kind, const fs::path& path) {
        fs::create_directories(path.parent_path());
        switch (kind) {
            case Kind::Folder: fs::create_directories(path / "inner"); break;
            case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
            case Kind::EndlessDevice: fs::create_symlink("/dev/zero", path); break;
            case Kind::Oversized: writeFile(path, oversizedTable()); break;
        }
    }

    fs::path m_dir, m_oldCwd;
    std::shared_ptr<flash::display::MovieClip> m_root;
};

// Guards: a folder threw out of the stream reader, a pipe blocked start-up for ever, /dev/zero was
// read until memory ran out, and an oversized table was read whole.
TEST_P(HostileDataFiles, IsRefusedPromptlyWithATraceAndTheTableStaysEmpty) {
    const Case c = GetParam();
    const fs::path path = m_dir / c.table->path;
    plant(c.kind, path);

    auto load = std::async(std::launch::async, c.table->loadsNothing);
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << c.table->path << " did not return";
        // A reader stuck opening the pipe gets a writer that leaves at once, so the test can end.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    EXPECT_TRUE(load.get()) << c.table->path;
    EXPECT_TRUE(tracedPart(std::string("DataFile: cannot read ") + c.table->path))
        << (traces.empty() ? std::string("no trace") : traces.front());
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Table& t : kTables)
        for (Kind k : {Kind::Folder, Kind::Pipe, Kind::EndlessDevice, Kind::Oversized}) cases.push_back({k, &t});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AtEachTablePath, HostileDataFiles, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.table->name) + "_" + kindName(info.param.kind);
                         });

} // namespace
