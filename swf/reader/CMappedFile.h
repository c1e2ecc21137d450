#pragma once
#include "swf/reader/CByteSource.h"

#include <memory>
#include <string>

namespace flash::system {
class MappedFile;
}

namespace swfnew::datastream {

// A library file mapped read-only into memory: the parse reads it as one span, and images decode
// later straight from their offsets without a copy. The file stays mapped until the last reader
// lets go. Only regular files are mapped (the platform refuses folders, pipes and devices).
class CMappedFile final : public CByteSource {
public:
    // Null when the file cannot be opened or mapped; `why` (when given) says what went wrong.
    static std::shared_ptr<CMappedFile> open(const std::string& path, std::string* why = nullptr);
    ~CMappedFile() override;

    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    const uint8_t* data() const override;
    std::size_t size() const override;

    // See flash::system::MappedFile.
    void adviseSparseReads() const override;
    void releaseAfterSparseReads() const override;

private:
    explicit CMappedFile(std::unique_ptr<flash::system::MappedFile> file);
    std::unique_ptr<flash::system::MappedFile> m_pFile;
};

} // namespace swfnew::datastream
