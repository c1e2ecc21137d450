#pragma once
#include "engine/CBaseUpdateObject.h"
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <vector>

// The list of update objects, run by its own per-frame callback "UpdateList".
class CObjectUpdateList : public corecode::CObject {
    CORECODE_REFLECT
public:
    CObjectUpdateList() = default;
    // Registers the per-frame callback.
    void init() override;

    // True when the list or any unfinished object in it blocks player actions.
    virtual bool CheckForBlockingObjects() const;
    virtual void printBlockingObjects() const;
    virtual void print() const;
    // Destroys and drops every finished object; the others keep their order.
    virtual void checkForRemovals();
    // One pass: updates the objects present now, then removes the finished ones.
    virtual void UpdateList();
    virtual void AddToUpdateList(const std::shared_ptr<CBaseUpdateObject>& obj);
    // Marks every object finished without completing it; they leave at the end of the next pass.
    virtual void removeAll();
    virtual void addTimerCB();
    // Retires the per-frame callback.
    void destructor() override;

    const std::vector<std::shared_ptr<CBaseUpdateObject>>& objects() const { return m_llUpdateList; }

    std::vector<std::shared_ptr<CBaseUpdateObject>> m_llUpdateList;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCBEntry;
    bool m_bBlockActions = false;
};
