#pragma once
#include "tools/swfwriter/Records.h"
#include "tools/swfwriter/TagStream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swfwriter {

// A whole uncompressed SWF file: header, then the root timeline's tags.
class SwfFile {
public:
    std::string signature = "FWS"; // any three bytes (the reader refuses all but FWS)
    int version = 10;
    std::optional<uint32_t> fileLengthOverride; // the header's length field; the real size otherwise
    Rect frameSize{0, 27260, 0, 15360};
    double frameRate = 60;
    int frameCount = 1;
    TagStream tags;

    std::vector<uint8_t> bytes() const;
    bool writeFile(const std::string& path) const;
};

} // namespace swfwriter
