#pragma once
#include "engine/OneShotTimer.h"
#include "engine/reflect/CObject.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <memory>
#include <vector>

namespace corecode {

// A one-shot delay on a platform timer. A pending delay is kept alive by the list of pending
// delays, so nothing else need hold it. Its destructor cancels it; its owner should call that
// when it goes, so the end callback never reaches a disposed owner.
class CPause : public CObject {
    CORECODE_REFLECT
public:
    using EndCallback = std::function<void(const Value& param)>;

    static std::shared_ptr<CPause> create(double delayMs, std::function<void()> endCallback);
    // The end callback gets the parameter, or an empty value when there is none.
    static std::shared_ptr<CPause> create(double delayMs, EndCallback endCallback, Value param);

    CPause(double delayMs, EndCallback endCallback, Value param);
    void init() override;

    virtual void onTimerUpdate();
    void destructor() override;

    static const std::vector<std::shared_ptr<CPause>>& pending() { return pauses(); }

    EndCallback m_cbEnd;
    Value m_pParam;
    OneShotTimer m_pTimerObj;

private:
    // The pending delays; never destroyed, so no delay outlives the platform at exit.
    static std::vector<std::shared_ptr<CPause>>& pauses();
    double m_delay;
};

} // namespace corecode
