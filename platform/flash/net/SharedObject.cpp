/*
 * Manages local persistent stores kept as .sol files under the application storage folder.
 * getLocal checks the name and sub-folder, then takes its data from the newest record still queued
 * on the shared SolWriter, or else from the file. flush and clear queue work on that writer under
 * this object's owner id, and pollWrites reads the writer's state back to report failures. A file
 * that could not be read is remembered, so that later writes move it aside rather than overwrite
 * it.
 */
#include "platform/flash/net/SharedObject.h"

#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/net/SolWriter.h"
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
    // Rejects empty names, the two dot names, and any slash, backslash or NUL; the explicit length
    // of 3 is needed because a plain literal would end at the NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A local path is a relative sub-folder of the storage folder.
bool safeLocalPath(const std::string& localPath) {
    if (localPath.find('\0') != std::string::npos || localPath.starts_with('/') || localPath.starts_with('\\'))
        return false;
    std::size_t start = 0;
    // The <= lets the segment after the last separator be checked too, so "a/.." tests "a" and
    // then ".." and is refused.
    while (start <= localPath.size()) {
        const std::size_t end = std::min(localPath.find_first_of("/\\", start), localPath.size());
        // Only a whole segment equal to ".." is refused, so names such as "..a" pass.
        if (localPath.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
} // namespace

SharedObject::SharedObject(std::string name, std::string localPath, std::string path)
    : m_name(std::move(name)), m_localPath(std::move(localPath)), m_path(std::move(path)),
      m_writer(SolWriter::newOwner()) {}

// Writes already handed over still complete.
SharedObject::~SharedObject() { SolWriter::instance().forget(m_writer); }

std::string SharedObject::filePath(const std::string& name, const std::string& localPath) {
    if (!safeName(name) || !safeLocalPath(localPath)) {
        utils::trace("SharedObject name refused, it would leave the storage folder: \"" + localPath + "\" \"" + name +
                     "\"");
        return {};
    }
    // Trailing slashes are trimmed, keeping a lone "/", so that joining never produces a double
    // slash.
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
    // A record of the file still on its way to the disk is newer than the file.
    if (const auto pending = SolWriter::instance().newestRecord(path)) {
        if (*pending)
            if (auto data = SharedObjectSerializer::unserialize(**pending)) so->data = std::move(*data);
        // In this case the file on disk is not read, and no stale temporaries are removed.
        return so;
    }
    SolFile::removeStaleTemporaries(path);

    using Status = SolFile::ReadResult::Status;
    const SolFile::ReadResult file = SolFile::read(path, SharedObjectSerializer::kMaxFileSize);
    // A missing file or an empty one is a fresh store, not an error.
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
    // Remembering the file's identity lets the next flush or clear move it aside instead of
    // replacing it.
    so->m_unreadableFile = file.identity;
    so->m_foundUnreadable = true;
    return so;
}

bool SharedObject::mkdir(const std::string& path) {
    std::string folder = path;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code ec;
    // create_directories makes every missing parent folder; failure is traced and returned as
    // false instead of thrown.
    fs::create_directories(folder, ec);
    if (ec) utils::trace("Could not create the folder " + folder + ": " + ec.message());
    return !ec;
}

void SharedObject::setProperty(const std::string& field, SharedObjectData::Value value) {
    data.set(field, std::move(value));
}

SharedObjectFlushStatus SharedObject::flush(int) {
    pollWrites();
    // The unreadable file goes aside first (on the writer): it is never overwritten.
    SolWriter::instance().submit(
        {m_writer, m_path, SharedObjectSerializer::serialize(data), m_unreadableFile, std::nullopt});
    // Reports the outcome of earlier writes seen by pollWrites, not of the write just queued,
    // which runs later on the writer.
    return m_lastError.empty() ? SharedObjectFlushStatus::FLUSHED : SharedObjectFlushStatus::FAILED;
}

void SharedObject::close() {}

void SharedObject::clear() {
    pollWrites();
    // Submits with no content, unlike flush, but still passes the unreadable file so that it goes
    // aside first.
    SolWriter::instance().submit({m_writer, m_path, std::nullopt, m_unreadableFile, std::nullopt});
}

SharedObjectFlushStatus SharedObject::pollWrites() {
    const SolWriter::State state = SolWriter::instance().state(m_writer);
    // Results are reported only when state.finished has changed since the last poll.
    if (state.finished != m_writesSeen) {
        m_writesSeen = state.finished;
        if (state.failed) {
            // A store that keeps failing is retried every frame; one line per distinct failure is enough.
            if (state.error != m_lastError) utils::trace("Could not write SharedObject " + m_name + ": " + state.error);
            m_lastError = state.error;
        } else {
            if (!m_lastError.empty()) utils::trace("SharedObject " + m_name + " written again");
            m_lastError.clear();
            // Whatever was unreadable is aside or gone by now.
            m_unreadableFile.reset();
        }
    }
    // While writes are still pending, an earlier error is not reported as FAILED.
    return !state.pending && !m_lastError.empty() ? SharedObjectFlushStatus::FAILED : SharedObjectFlushStatus::FLUSHED;
}

SharedObjectFlushStatus SharedObject::waitForWrites() {
    // Blocks until the writer has handled what is queued for this path, then reports as pollWrites
    // does.
    SolWriter::instance().waitFor(m_path);
    return pollWrites();
}

} // namespace flash::net
