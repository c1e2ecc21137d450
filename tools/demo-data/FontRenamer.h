#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

// Gives a TrueType font a new family name. The game looks fonts up by file name and then uses the
// family name, and it warns about family names with blanks; so a font copied to "<name>.ttf" is
// renamed "<name>" inside too.
class FontRenamer {
public:
    // The font with its family, full, unique and PostScript names replaced (Windows and Macintosh
    // records), table checksums and the file checksum recomputed. Empty with `error` set when the
    // bytes are no TrueType font this can rewrite.
    static std::vector<uint8_t> withFamily(const std::vector<uint8_t>& font, const std::string& family,
                                           std::string& error);
};

} // namespace demodata
