#pragma once
#include "engine/reflect/CObject.h"
#include "engine/reflect/Value.h"

#include <memory>
#include <optional>
#include <string>

// A callback kept as a target object and a method name, resolved by name when it is called.
// The target is held weakly: a callback whose target has gone is dropped silently, so a
// completion or transition callback never reaches a disposed owner.
class CCallback : public corecode::CObject {
    CORECODE_REFLECT
public:
    CCallback() = default;

    virtual void Set(const std::shared_ptr<corecode::IReflect>& objToCall, const std::string& funcToCall,
                     std::optional<corecode::Args> dataArray = std::nullopt);
    // True while a target is set (and still alive).
    virtual bool isSet() const;
    virtual void setDataArray(std::optional<corecode::Args> dataArray);
    // Calls the target's method by name with the fixed arguments when there are any, else with
    // the parameter; with clear the callback is unset afterwards. Returns the method's result
    // read as a truth value; false when unset or when the method does not exist.
    virtual bool Call(const corecode::Value& param = corecode::Value{}, bool clear = true);

    const std::string& funcToCall() const { return m_szFuncToCall; }

private:
    std::weak_ptr<corecode::IReflect> m_pObjToCall;
    bool m_bHasTarget = false;
    std::string m_szFuncToCall;
    std::optional<corecode::Args> m_DataArray;
};
