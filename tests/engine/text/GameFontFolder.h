#pragma once
#include "tests/platform/text/FontFixture.h"

#include "platform/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A game folder of its own for each test, with "assets/fonts/" holding DejaVu fonts (from Debian's
// fonts-dejavu-core, copied at set-up, never part of the repository) under game-like names, served
// by the asset library; trace lines are captured.
//
//   hinttext1  DejaVu Sans, family "DejaVu Sans"
//   serif      DejaVu Serif, family "DejaVu Serif"
//   plain      DejaVu Sans renamed to the family "DejaVu_Sans" (no blank)
//   leading    DejaVu Sans renamed to the family " DejaVuSans" (a blank only in front)
class GameFontFolder : public FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        if (IsSkipped()) return;
        const auto fonts = folder() / "assets" / "fonts";
        std::filesystem::create_directories(fonts);
        const auto sans = readFont(fontPath("DejaVuSans.ttf"));
        writeFont(fonts / "hinttext1.ttf", sans);
        writeFont(fonts / "serif.ttf", readFont(fontPath("DejaVuSerif.ttf")));
        writeFont(fonts / "plain.ttf", renamedFamily(sans, "DejaVu_Sans"));
        writeFont(fonts / "leading.ttf", renamedFamily(sans, " DejaVuSans"));
        std::ofstream(folder() / "manifest") << "FONT assets/fonts/hinttext1.ttf\nFONT assets/fonts/serif.ttf\n"
                                                "FONT assets/fonts/plain.ttf\nFONT assets/fonts/leading.ttf\n";
        platform::assets::Assets::init(folder());
    }

    void TearDown() override {
        // Back to the working folder, so no later test reads a removed one.
        platform::assets::Assets::init(std::filesystem::current_path());
        FontFixture::TearDown();
    }

    // The trace lines without their "file:line: " prefix.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& line : m_traces) {
            const auto colon = line.find(": ");
            out.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
        }
        return out;
    }

private:
    static std::vector<char> readFont(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void writeFont(const std::filesystem::path& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The same font under another family name of the same length, written over every copy of
    // "DejaVu Sans" in the name table (single-byte and UTF-16 records), so no offset moves.
    static std::vector<char> renamedFamily(std::vector<char> bytes, const std::string& family) {
        const std::string from = "DejaVu Sans";
        replaceAll(bytes, from, family);
        replaceAll(bytes, utf16(from), utf16(family));
        return bytes;
    }

    static std::string utf16(const std::string& ascii) {
        std::string out;
        for (char c : ascii) {
            out.push_back('\0');
            out.push_back(c);
        }
        return out;
    }

    static void replaceAll(std::vector<char>& bytes, const std::string& from, const std::string& to) {
        auto at = bytes.begin();
        while ((at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end()) {
            at = std::copy(to.begin(), to.end(), at);
        }
    }
};
