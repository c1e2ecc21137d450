#include "swf/reader/CMappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace swfnew::datastream {

std::shared_ptr<CMappedFile> CMappedFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::shared_ptr<CMappedFile> file(new CMappedFile());
    file->m_nSize = static_cast<std::size_t>(st.st_size);
    if (file->m_nSize > 0) {
        void* p = ::mmap(nullptr, file->m_nSize, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            return nullptr;
        }
        file->m_pData = static_cast<const uint8_t*>(p);
    }
    ::close(fd); // the mapping keeps the file alive
    return file;
}

CMappedFile::~CMappedFile() {
    if (m_pData) ::munmap(const_cast<uint8_t*>(m_pData), m_nSize);
}

} // namespace swfnew::datastream
