/*
 * Wraps the platform's mapped file as a byte source. The open method maps the file through the
 * platform and returns a shared owner. The data, size and sparse-read calls each go straight to
 * the wrapped file.
 */
#include "swf/reader/CMappedFile.h"

#include "platform/flash/system/MappedFile.h"

namespace swfnew::datastream {

std::shared_ptr<CMappedFile> CMappedFile::open(const std::string& path, std::string* why) {
    std::string reason;
    auto file = flash::system::MappedFile::open(path, reason);
    if (!file) {
        // The failure reason is copied out only when the caller passed somewhere to put it.
        if (why) *why = reason;
        return nullptr;
    }
    return std::shared_ptr<CMappedFile>(new CMappedFile(std::move(file)));
}

CMappedFile::CMappedFile(std::unique_ptr<flash::system::MappedFile> file) : m_pFile(std::move(file)) {}

CMappedFile::~CMappedFile() = default;

const uint8_t* CMappedFile::data() const { return m_pFile->data(); }

std::size_t CMappedFile::size() const { return m_pFile->size(); }

void CMappedFile::adviseSparseReads() const { m_pFile->adviseSparseReads(); }

void CMappedFile::releaseAfterSparseReads() const { m_pFile->releaseAfterSparseReads(); }

} // namespace swfnew::datastream
