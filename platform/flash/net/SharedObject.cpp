#include "platform/flash/net/SharedObject.h"

#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace flash::net {
namespace {
namespace fs = std::filesystem;

// A store name is one file name: no folders, nothing that could point outside the storage folder.
bool safeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A local path is a relative sub-folder of the storage folder.
bool safeLocalPath(const std::string& localPath) {
    if (localPath.find('\0') != std::string::npos || localPath.starts_with('/') || localPath.starts_with('\\'))
        return false;
    std::size_t start = 0;
    while (start <= localPath.size()) {
        const std::size_t end = std::min(localPath.find_first_of("/\\", start), localPath.size());
        if (localPath.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
} // namespace

SharedObject::SharedObject(std::string name, std::string localPath, std::string path)
    : m_name(std::move(name)), m_localPath(std::move(localPath)), m_path(std::move(path)) {}

std::string SharedObject::filePath(const std::string& name, const std::string& localPath) {
    if (!safeName(name) || !safeLocalPath(localPath)) {
        utils::trace("SharedObject name refused, it would leave the storage folder: \"" + localPath + "\" \"" + name +
                     "\"");
        return {};
    }
    std::string path = system::ApplicationStorage::directory();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (!localPath.empty()) path += "/" + localPath;
    return path + "/" + name + ".sol";
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name,
                                                     const std::optional<std::string>& localPath, bool) {
    const std::string local = localPath.value_or("");
    const std::string path = filePath(name, local);
    if (path.empty()) return nullptr;
    std::shared_ptr<SharedObject> so(new SharedObject(name, local, path));
    SolFile::removeStaleTemporaries(path);

    using Status = SolFile::ReadResult::Status;
    const SolFile::ReadResult file = SolFile::read(path, SharedObjectSerializer::kMaxFileSize);
    if (file.status == Status::Missing || (file.status == Status::Read && file.content.empty())) return so;
    std::string why = file.error;
    if (file.status == Status::Read) {
        if (auto data = SharedObjectSerializer::unserialize(file.content, &why)) {
            so->data = std::move(*data);
            return so;
        }
    } else if (file.status == Status::TooLarge) {
        why = "the file is too large (" + why + ")";
    }
    utils::trace("Could not unserialize SharedObject");
    utils::trace(path + ": " + why + "; it will be kept as " + path + ".corrupt");
    so->m_unreadableFile = file.identity;
    return so;
}

bool SharedObject::mkdir(const std::string& path) {
    std::string folder = path;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) utils::trace("Could not create the folder " + folder + ": " + ec.message());
    return !ec;
}

void SharedObject::setProperty(const std::string& field, SharedObjectData::Value value) {
    data.set(field, std::move(value));
}

bool SharedObject::keepUnreadableFileAside(std::string& error) {
    if (!m_unreadableFile) return true;
    if (!SolFile::keepAside(m_path, *m_unreadableFile, error)) return false;
    m_unreadableFile.reset();
    return true;
}

SharedObjectFlushStatus SharedObject::flush(int) {
    std::string error;
    // The unreadable file goes aside first: it is never overwritten.
    const bool written = keepUnreadableFileAside(error) &&
                         SolFile::writeAtomically(m_path, SharedObjectSerializer::serialize(data), error);
    if (written) {
        if (!m_lastError.empty()) utils::trace("SharedObject " + m_name + " written again");
        m_lastError.clear();
        return SharedObjectFlushStatus::FLUSHED;
    }
    // A store that keeps failing is retried every frame; one line per distinct failure is enough.
    if (error != m_lastError) utils::trace("Could not write SharedObject " + m_name + ": " + error);
    m_lastError = error;
    return SharedObjectFlushStatus::FAILED;
}

void SharedObject::close() {}

void SharedObject::clear() {
    std::string error;
    if (!keepUnreadableFileAside(error)) {
        utils::trace("Could not clear SharedObject " + m_name + ": " + error);
        return;
    }
    std::error_code ec;
    fs::remove(m_path, ec);
    if (ec) utils::trace("Could not clear SharedObject " + m_name + ": " + ec.message());
}

} // namespace flash::net
