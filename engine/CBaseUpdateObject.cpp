/*
 * Gives update-list objects their shared lifecycle: init clears the flags and the callback and
 * registers the object with CG::updatelist, OnComplete flags it for deletion and fires its
 * callback at most once, and SetCallback installs a fresh callback.
 */
#include "engine/CBaseUpdateObject.h"

#include "engine/CObjectUpdateList.h"
#include "engine/app/CG.h"

CORECODE_METHODS(CBaseUpdateObject, corecode::CObject, {"Update", corecode::method(&CBaseUpdateObject::Update)},
                 {"OnComplete", corecode::method(&CBaseUpdateObject::OnComplete)})

void CBaseUpdateObject::init() {
    m_bBlockActions = false;
    m_bDelete = false;
    m_pCallBack = nullptr;
    if (CG::updatelist) CG::updatelist->AddToUpdateList(self<CBaseUpdateObject>());
}

void CBaseUpdateObject::OnComplete() {
    // The deletion flag doubles as the once-only guard, so a second OnComplete returns here.
    if (m_bDelete) return;
    m_bDelete = true;
    if (!m_pCallBack) return;
    // Taken off first: the callback runs once even if it completes this object again.
    const std::shared_ptr<CCallback> cb = std::move(m_pCallBack);
    m_pCallBack = nullptr;
    cb->Call(corecode::objectValue(self<CBaseUpdateObject>()));
}

void CBaseUpdateObject::SetCallback(const std::shared_ptr<corecode::IReflect>& target, const std::string& funcName) {
    m_pCallBack = std::make_shared<CCallback>();
    m_pCallBack->Set(target, funcName);
}
