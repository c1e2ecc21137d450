#pragma once
#include "engine/reflect/CObject.h"

#include <functional>
#include <string>

namespace corecode {

// One named per-frame callback of the main timer.
class CTimerCallback : public CObject {
    CORECODE_REFLECT
public:
    CTimerCallback(std::string name, std::function<void()> func, bool persistant = true, bool pauseable = true)
        : m_szName(std::move(name)), m_szFunc(std::move(func)), m_bPersistant(persistant), m_bPauseable(pauseable) {}

    // Retires the callback: it is skipped from now on and leaves the list at the next pass.
    void destructor() override { m_bRemoveMe = true; }

    std::string m_szName;
    std::function<void()> m_szFunc;
    bool m_bPersistant = true;
    bool m_bPauseable = true;
    bool m_bRemoveMe = false;
};

} // namespace corecode
