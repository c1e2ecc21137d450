#pragma once
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/net/SharedObjectData.h"
#include "platform/flash/net/SharedObjectFlushStatus.h"
#include "platform/flash/net/SolFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace flash::net {

// A small named record kept in one file, "<storage>/<localPath>/<name>.sol", in the application
// storage folder. It is read once by getLocal and written whole by flush. The file work of flush
// and clear runs on the background writer (SolWriter): the caller only pays for the serialization.
class SharedObject : public events::EventDispatcher {
public:
    ~SharedObject() override;

    // Opens the store: reads its file when there is one (or the record of it still on its way to the
    // disk, which is newer; nothing waits for the disk). A missing or empty file gives an empty record; an unreadable
    // one (or anything that is not a regular file) gives an empty record, a trace, and is moved to "<name>.sol.corrupt"
    // before the first write replaces it. A name that could leave the storage folder is refused with a trace and gives
    // null. The secure flag has no meaning here.
    static std::shared_ptr<SharedObject>
    getLocal(const std::string& name, const std::optional<std::string>& localPath = std::nullopt, bool secure = false);

    // storage + "/" + localPath + "/" + name + ".sol"; empty (with a trace) for a refused name or path.
    static std::string filePath(const std::string& name, const std::string& localPath);

    // Creates a folder and every missing folder above it; "\" counts as "/".
    static bool mkdir(const std::string& path);

    SharedObjectData data;

    const std::string& name() const { return m_name; }
    const std::string& localPath() const { return m_localPath; }
    const std::string& path() const { return m_path; }

    virtual void setProperty(const std::string& field, SharedObjectData::Value value);
    // Hands the whole record to the writer, which replaces the file in one step; a record still
    // waiting from an earlier flush is dropped for this newer one. FAILED when the last write that
    // finished failed (see pollWrites); this record is written all the same.
    virtual SharedObjectFlushStatus flush(int minDiskSpace = 0);
    virtual void close();
    // Deletes the file (on the writer, after any write of it handed over before); `data` stays as it is.
    virtual void clear();

    // Takes note of the writes finished since the last look. A failure is traced once until the
    // next success (or a different failure); the old file then stays as it was. FAILED when the last
    // finished write failed and no newer one is on its way, so the caller should flush again.
    SharedObjectFlushStatus pollWrites();
    // Blocks until every write of this file handed over is on disk (or failed), then pollWrites().
    // For start-up, the end of a run and tests; a frame never waits.
    SharedObjectFlushStatus waitForWrites();

    // getLocal found a file it could not read (kept aside as "<name>.sol.corrupt" by the first write,
    // or by clear()).
    bool foundUnreadable() const { return m_foundUnreadable; }
    // That file may still be at the path: no write or deletion of this object has succeeded since.
    bool unreadableFileInPlace() const { return m_unreadableFile.has_value(); }

    // Why the last finished write failed; empty after a successful one.
    const std::string& lastError() const { return m_lastError; }

private:
    SharedObject(std::string name, std::string localPath, std::string path);
    std::string m_name;
    std::string m_localPath;
    // Fixed when opened, so the file written is always the file that was read.
    std::string m_path;
    std::string m_lastError;
    // Set while an unreadable file read by getLocal may still sit at the path.
    std::optional<SolFile::Identity> m_unreadableFile;
    bool m_foundUnreadable = false;
    // This object's id with the writer, and how many of its writes it has looked at.
    std::uint64_t m_writer;
    std::uint64_t m_writesSeen = 0;
};

} // namespace flash::net
