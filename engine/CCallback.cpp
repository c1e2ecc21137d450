/*
 * Stores a weakly held target and a method name, then invokes that method by name through
 * Reflect2; the target is held strongly only for the length of Call.
 */
#include "engine/CCallback.h"

#include "engine/reflect/Reflect2.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CCallback, corecode::CObject)

void CCallback::Set(const std::shared_ptr<corecode::IReflect>& objToCall, const std::string& funcToCall,
                    std::optional<corecode::Args> dataArray) {
    m_pObjToCall = objToCall;
    // Records whether a target was given; isSet also needs the weak pointer to still be live.
    m_bHasTarget = objToCall != nullptr;
    m_szFuncToCall = funcToCall;
    m_DataArray = std::move(dataArray);
}

bool CCallback::isSet() const { return m_bHasTarget && !m_pObjToCall.expired(); }

void CCallback::setDataArray(std::optional<corecode::Args> dataArray) { m_DataArray = std::move(dataArray); }

bool CCallback::Call(const corecode::Value& param, bool clear) {
    // Held strongly for the call, so the target may drop its last owner inside the call.
    const std::shared_ptr<corecode::IReflect> target = m_pObjToCall.lock();
    if (!target) {
        // A dead target also clears the flag, so isSet stays false afterwards.
        m_bHasTarget = false;
        return false;
    }
    if (!target->methodTable().has(m_szFuncToCall)) {
        flash::utils::trace("Warning in CCallback, callback function no longer exists in Object : " + m_szFuncToCall +
                            " in " + target->toString());
        // A missing method returns before the clear step, so the callback stays set.
        return false;
    }
    // Copies, because the call may reset this very callback.
    const std::string name = m_szFuncToCall;
    // Fixed arguments replace the parameter entirely; the parameter is used only when none were
    // set.
    const corecode::Args args = m_DataArray ? *m_DataArray : corecode::Args{param};
    if (clear) {
        m_pObjToCall.reset();
        m_bHasTarget = false;
    }
    return corecode::valueToBool(corecode::Reflect2::call(target.get(), name, false, args));
}
