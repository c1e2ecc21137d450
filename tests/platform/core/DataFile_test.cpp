/*
 * Checks whole-file reads of data files: plain files and links to them are read with a leading
 * UTF-8 byte-order mark removed, anything else is refused with a traced reason, and a size limit
 * is inclusive. The fixture makes a fresh folder per process and sends every trace line into
 * m_traces, so each test can look for the reason a read failed.
 */
#include "platform/flash/system/DataFile.h"
#include "platform/flash/utils/Trace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using flash::system::DataFile;

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        // QUILLANE_TEST_TMP overrides /tmp, and the process id keeps runs going at the same time
        // apart; remove_all clears what an earlier run left.
        m_dir = fs::path(tmp ? tmp : "/tmp") / ("datafile-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The sink captures this, so TearDown must unset it before the fixture is destroyed.
        flash::utils::setTraceSink([this](const std::string& line) { m_traces.push_back(line); });
    }
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        fs::remove_all(m_dir);
    }
    std::string put(const std::string& name, const std::string& bytes) {
        const fs::path p = m_dir / name;
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Matches a substring, so a trace line may carry text before or after the expected words.
    bool traced(const std::string& text) const {
        for (const auto& l : m_traces)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path m_dir;
    std::vector<std::string> m_traces;
};

TEST_F(DataFileTest, ReadsARegularFileWholeAlsoThroughALink) {
    // EF BB BF is the UTF-8 byte-order mark; the é after "caf" must survive untouched.
    const std::string text = put("table.xml", "\xEF\xBB\xBF<t><a>caf\xC3\xA9</a></t>\n");
    fs::create_symlink(text, m_dir / "link.xml");
    for (const std::string& path : {text, (m_dir / "link.xml").string()}) {
        const auto read = DataFile::readText(path);
        ASSERT_TRUE(read) << path;
        EXPECT_EQ(*read, "<t><a>caf\xC3\xA9</a></t>\n"); // the byte-order mark is dropped
    }
    // An empty file is a success with an empty string, not a failure.
    EXPECT_EQ(DataFile::readText(put("empty.xml", "")), std::string());
    // Successful reads trace nothing.
    EXPECT_TRUE(m_traces.empty());
}

TEST_F(DataFileTest, RefusesWhatIsNotAPlainFileWithTheReason) {
    fs::create_directories(m_dir / "folder");
    ASSERT_EQ(::mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    // Links are followed before the kind of file is checked, so this link is reported as a device
    // and pipe_link.xml as a pipe.
    fs::create_symlink("/dev/zero", m_dir / "zero.xml");
    fs::create_symlink(m_dir / "pipe", m_dir / "pipe_link.xml");
    // A link to nothing is reported the same way as a path that does not exist.
    fs::create_symlink(m_dir / "nowhere", m_dir / "dangling.xml");
    struct Refusal {
        const char* name;
        const char* reason;
    };
    const Refusal cases[] = {
        {"folder", "not a plain file (a folder)"},   {"pipe", "not a plain file (a pipe)"},
        {"zero.xml", "not a plain file (a device)"}, {"pipe_link.xml", "not a plain file (a pipe)"},
        {"dangling.xml", "the file is missing"},     {"missing.xml", "the file is missing"},
    };
    for (const auto& c : cases) {
        const std::string path = (m_dir / c.name).string();
        // Runs apart, so a reader stuck on the pipe fails the test instead of hanging it.
        auto read = std::async(std::launch::async, [&] { return DataFile::readText(path); });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.name;
        EXPECT_FALSE(read.get()) << c.name;
        EXPECT_TRUE(traced("DataFile: cannot read " + path + ": " + c.reason)) << c.name;
    }
}

TEST_F(DataFileTest, RefusesAFileOverTheLimitAndTakesOneAtIt) {
    const std::string atLimit = put("at.xml", std::string(64, 'x'));
    const std::string over = put("over.xml", std::string(65, 'x'));
    // 64 bytes against a limit of 64 is accepted, so the limit is inclusive; 65 is refused.
    EXPECT_EQ(DataFile::readText(atLimit, 64)->size(), 64u);
    EXPECT_FALSE(DataFile::readText(over, 64));
    EXPECT_TRUE(traced("DataFile: cannot read " + over + ": the file is too large (65 bytes, at most 64)"));

    // Filled beforehand so the test can see that a refusal empties the vector.
    std::vector<std::uint8_t> bytes{1, 2, 3};
    std::string why;
    EXPECT_FALSE(DataFile::readBytes(over, 64, bytes, why));
    EXPECT_TRUE(bytes.empty());
    // readBytes hands back the same reason text that readText traces.
    EXPECT_EQ(why, "the file is too large (65 bytes, at most 64)");
    // The default limit is 16 MiB, 16 shifted left by 20.
    EXPECT_EQ(DataFile::TEXT_LIMIT, std::size_t(16) << 20);
}

} // namespace
