#pragma once
#include "swf/reader/CByteSource.h"

#include <memory>
#include <string>

namespace swfnew::datastream {

// A file mapped read-only into memory: the parse reads it as one span, and images decode later
// straight from their offsets without a copy. The file stays mapped until the last reader lets go.
class CMappedFile final : public CByteSource {
public:
    // Null when the file cannot be opened or mapped.
    static std::shared_ptr<CMappedFile> open(const std::string& path);
    ~CMappedFile() override;

    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    const uint8_t* data() const override { return m_pData; }
    std::size_t size() const override { return m_nSize; }

private:
    CMappedFile() = default;
    const uint8_t* m_pData = nullptr;
    std::size_t m_nSize = 0;
};

} // namespace swfnew::datastream
