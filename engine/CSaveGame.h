#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"
#include "platform/flash/net/SharedObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One tag of a save store: the field it owns in the file and how its owner gives and takes its text.
struct CSaveObj {
    using Text = std::optional<std::string>;
    std::string m_szID;
    std::function<Text()> m_cbSave;
    std::function<void(const Text&)> m_cbLoad;
};

// A save file kept in memory as a shared object with one text field per registered tag.
// Owners mark it dirty; its per-frame callback "saveGame" writes the whole file at most once
// per frame (the main thread serializes; the disk work is on the shared objects' writer thread). Made with
// corecode::create<CSaveGame>(name).
class CSaveGame : public corecode::CObject {
    CORECODE_REFLECT
public:
    using Text = CSaveObj::Text;

    // Save trouble the player is told about (the framework shows it; without a handler it is only
    // traced): a write failed, writing works again after a failure, or an unreadable file found when
    // the store opened has been set aside.
    enum class Trouble { CannotSave, SavedAgain, SetAside };
    using TroubleHandler = std::function<void(const CSaveGame& store, Trouble trouble)>;
    static void setTroubleHandler(TroubleHandler handler);

    // Opens the store's file (or starts from an empty record).
    explicit CSaveGame(std::string saveFile);
    // Registers the per-frame callback. An unreadable file goes aside at once (a store written only
    // when an option changes would otherwise keep it for many runs).
    void init() override;
    // Retires the per-frame callback; changes not yet written stay unwritten.
    void destructor() override;

    // Sets every registered tag's field to null and writes the file; the owners keep their state.
    virtual void removeFile();
    // The stored text of the tag (an empty text counts), or null.
    virtual Text getDataForTag(const std::string& tag) const;
    // Hands every tag its stored text again, in registration order.
    virtual void loadFromFile();
    // Collects every tag's text and hands the record to the writer thread, which writes the file.
    virtual void saveToFile();
    // The per-frame callback: writes when something changed since the last write, or when the last
    // write failed (the store stays dirty until a write succeeds).
    virtual void update();
    // Marks the store dirty; the file is written in the next pass of the main timer.
    virtual void saveChanges();
    // Hands the writer what has not been written yet (changed since the last write, or a write that
    // failed) without waiting for the next pass: the game's end, where changes made in the last
    // frame after the per-frame callback ran would otherwise be lost.
    virtual void writeUnwrittenChanges();
    // Adds a tag and hands it its stored text at once.
    virtual void registerSaveObject(const std::string& tag, std::function<Text()> save,
                                    std::function<void(const Text&)> load);

    std::vector<CSaveObj> m_aSaveCBs;
    std::shared_ptr<flash::net::SharedObject> m_pSO;
    std::string m_szSaveFile;
    bool m_bChanged = false;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;

private:
    void report(Trouble trouble) const;
    // A failure was reported and no write has succeeded since.
    bool m_bFailing = false;
    // An unreadable file is being set aside; the player is told once it is.
    bool m_bSettingAside = false;
    static inline TroubleHandler s_troubleHandler;
};
