#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CInteractiveObject;
class CBaseSaveFrameObject;

// Everything the game remembers: two ordered lists of typed entries (the current game, and the
// persistent player options), each written as one text into its save store ("progress" in the
// game save, "persistent" in the persistent save), and the live frame-saved objects, so that
// setting a frame number moves the clip that shows it.
//
// Save text: "key:kind:value" fields joined by ":", numbers with up to ten significant digits.
// A ":" inside a key or a text value would shift every later field, so such values are refused.
//
// Made once by the start-up with corecode::create<CProgress>(): init() registers both tags, which
// loads both lists at once. The static accessors act on CG::progress.
class CProgress : public corecode::CObject {
    CORECODE_REFLECT
public:
    using Text = std::optional<std::string>;
    using EntryPtr = std::shared_ptr<CInteractiveObject>;

    CProgress() = default;
    void init() override;

    // The first registered frame-saved object of that name shows the frame (runs its hook).
    virtual void refreshScene(const std::string& key, int frame);
    // The entry of the key, created when absent; null (with a trace) when the key holds another kind.
    virtual EntryPtr getObject(const std::string& key, const std::string& kind, bool persistent = false);
    // Marks the chosen store dirty; it writes at its next per-frame callback.
    virtual void saveProgress(bool persistent = false);
    virtual void setStringVal(const std::string& key, const Text& value, bool persistent = false);
    virtual Text getStringVal(const std::string& key, const Text& defaultValue = std::nullopt,
                              bool persistent = false) const;
    virtual void setBoolVal(const std::string& key, bool value, bool persistent = false);
    virtual bool getBoolVal(const std::string& key, bool defaultValue = false, bool persistent = false) const;
    virtual void setNumberVal(const std::string& key, double value, bool refresh = true, bool persistent = false);
    virtual double getNumberVal(const std::string& key, double defaultValue = 0, bool persistent = false) const;
    virtual Text getPersistentSaveString() const;
    virtual void loadFromPersSaveString(const Text& text);
    virtual Text getProgressSaveString() const;
    virtual void loadFromSaveString(const Text& text);

    // Static accessors on CG::progress; without a store they read defaults and write nothing.
    static void SETVAL(const std::string& key, double value, bool persistent = false);
    static double GETVAL(const std::string& key, double defaultValue = 0, bool persistent = false);
    static double INCVAL(const std::string& key);
    static void SETBOOL(const std::string& key, bool value, bool persistent = false);
    static bool GETBOOL(const std::string& key, bool defaultValue = false, bool persistent = false);
    static void SETSTRING(const std::string& key, const Text& value, bool persistent = false);
    static Text GETSTRING(const std::string& key, const Text& defaultValue = std::nullopt, bool persistent = false);
    static void SETFRAME(const std::string& key, int frame, bool refresh = true);
    static int GETFRAME(const std::string& key);
    static void CLEARPROGRESS(bool alsoPersistent = false);
    static void registerSaveFrame(const std::shared_ptr<CBaseSaveFrameObject>& obj);
    static void unregisterSaveFrame(const CBaseSaveFrameObject* obj);

    // The save text of a list: null for an empty list.
    static Text saveStringOf(const std::vector<EntryPtr>& list);
    // A number as the save text writes it: up to ten significant digits, no trailing zeros.
    static std::string numberText(double value);

    std::vector<EntryPtr> m_Interactions;
    std::vector<EntryPtr> m_PersInteractions;
    // Held weakly: a scene that goes without its destructor leaves no dangling entry behind.
    std::vector<std::weak_ptr<CBaseSaveFrameObject>> m_aSaveFrameObjects;

private:
    std::vector<EntryPtr>& list(bool persistent) { return persistent ? m_PersInteractions : m_Interactions; }
    const std::vector<EntryPtr>& list(bool persistent) const {
        return persistent ? m_PersInteractions : m_Interactions;
    }
    using Index = std::unordered_map<std::string, EntryPtr>;
    Index& index(bool persistent) { return persistent ? m_persIndex : m_index; }
    const Index& index(bool persistent) const { return persistent ? m_persIndex : m_index; }
    const CInteractiveObject* find(const std::string& key, const std::string& kind, bool persistent) const;
    // Empties a list and its index.
    void clearList(bool persistent);
    void loadInto(bool persistent, const Text& text);
    // A key or text that the save text cannot hold; traced.
    static bool refused(const std::string& what, const std::string& key, const Text& text);

    // The entry of each key of the lists above, so a lookup and a load stay fast however many keys
    // a save holds.
    Index m_index;
    Index m_persIndex;
};
