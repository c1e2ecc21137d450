#pragma once
#include "engine/reflect/CObject.h"
#include "platform/flash/net/SharedObject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace corecode {

// Where shared objects live, and a small cache of named stores opened on demand.
class CSharedObjects : public CObject {
    CORECODE_REFLECT
public:
    using Text = std::optional<std::string>;

    // storage folder + "/" + local path + "/" + name + ".sol"; empty for a name that would leave the folder.
    static std::string getFilePath(const std::string& name, const std::string& localPath);

    // Nothing on this system keeps files out of backups; only the path is worked out.
    virtual void preventBackup(const std::string& name, const std::string& localPath);
    // The store, opened on first use and kept; null (with a trace) when it cannot be opened.
    virtual std::shared_ptr<flash::net::SharedObject> getSO(const std::string& name);
    // Deletes the store's file and forgets the store.
    virtual void deleteSO(const std::string& name);
    virtual void flushSO(const std::string& name);
    virtual void setVal(const std::string& name, const std::string& key, Text value, bool flush = false);
    // The field's text, or `fallback` when it is null or absent or the store cannot be opened.
    virtual Text getVal(const std::string& name, const std::string& key, Text fallback);

    std::map<std::string, std::shared_ptr<flash::net::SharedObject>> m_objectsArray;
};

} // namespace corecode
