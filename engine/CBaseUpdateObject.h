#pragma once
#include "engine/CCallback.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

// Base of the short-lived objects of the update list (faders, tweens, delays): updated once per
// frame, finished with OnComplete, destroyed by the list at the end of that pass.
class CBaseUpdateObject : public corecode::CObject {
    CORECODE_REFLECT
public:
    CBaseUpdateObject() = default;

    // Joins the update list when there is one. A subclass's init() calls this first.
    void init() override;

    virtual void Update() {}
    // Marks the object finished and runs its completion callback, with the object as the
    // parameter. Runs once per object.
    virtual void OnComplete();
    virtual void SetCallback(const std::shared_ptr<corecode::IReflect>& target, const std::string& funcName);
    void destructor() override {}

    bool m_bDelete = false;
    bool m_bBlockActions = false;
    std::shared_ptr<CCallback> m_pCallBack;
};
