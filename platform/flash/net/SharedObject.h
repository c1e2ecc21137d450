#pragma once
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/net/SharedObjectData.h"
#include "platform/flash/net/SharedObjectFlushStatus.h"
#include "platform/flash/net/SolFile.h"

#include <memory>
#include <optional>
#include <string>

namespace flash::net {

// A small named record kept in one file, "<storage>/<localPath>/<name>.sol", in the application
// storage folder. It is read once by getLocal and written whole by flush.
class SharedObject : public events::EventDispatcher {
public:
    // Opens the store: reads its file when there is one. A missing or empty file gives an empty
    // record; an unreadable one gives an empty record, a trace, and is moved to "<name>.sol.corrupt"
    // before the first write replaces it. A name that could leave the storage folder is refused
    // with a trace and gives null. The secure flag has no meaning here.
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
    // Writes the whole record, replacing the file in one step. On failure the old file stays as it
    // was, the failure is traced (once until the next success) and FAILED is returned.
    virtual SharedObjectFlushStatus flush(int minDiskSpace = 0);
    virtual void close();
    // Deletes the file; `data` stays as it is.
    virtual void clear();

    // Why the last flush failed; empty after a successful one.
    const std::string& lastError() const { return m_lastError; }

private:
    SharedObject(std::string name, std::string localPath, std::string path);
    // Moves a file found unreadable out of the way; true when nothing is left to keep.
    bool keepUnreadableFileAside(std::string& error);

    std::string m_name;
    std::string m_localPath;
    // Fixed when opened, so the file written is always the file that was read.
    std::string m_path;
    std::string m_lastError;
    // Set while an unreadable file read by getLocal still sits at the path.
    std::optional<SolFile::Identity> m_unreadableFile;
};

} // namespace flash::net
