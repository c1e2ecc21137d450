#include "platform/flash/system/MappedFile.h"

#include "platform/flash/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/mman.h>

namespace flash::system {

std::unique_ptr<MappedFile> MappedFile::open(const std::string& path, std::string& why) {
    RegularFile file;
    if (!file.open(path, why)) return nullptr;
    if (file.size() > std::numeric_limits<std::size_t>::max()) {
        why = "the file is too large to map";
        return nullptr;
    }
    std::unique_ptr<MappedFile> mapped(new MappedFile());
    mapped->m_size = static_cast<std::size_t>(file.size());
    if (mapped->m_size > 0) {
        void* p = ::mmap(nullptr, mapped->m_size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
        if (p == MAP_FAILED) {
            why = std::string("cannot map the file: ") + std::strerror(errno);
            return nullptr;
        }
        mapped->m_data = static_cast<const std::uint8_t*>(p);
    }
    return mapped; // the mapping keeps the file alive after it is closed
}

void MappedFile::adviseSparseReads() const {
    // Only a hint: where it is refused, the pass costs more memory, never a wrong byte.
    if (m_data) ::madvise(const_cast<std::uint8_t*>(m_data), m_size, MADV_RANDOM);
}

void MappedFile::releaseAfterSparseReads() const {
    if (!m_data) return;
    auto* p = const_cast<std::uint8_t*>(m_data);
    ::madvise(p, m_size, MADV_NORMAL);
    // The mapping is private and never written, so dropping its pages loses nothing.
    ::madvise(p, m_size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (m_data) ::munmap(const_cast<std::uint8_t*>(m_data), m_size);
}

} // namespace flash::system
