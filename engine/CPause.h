#pragma once
#include "engine/CBaseUpdateObject.h"
#include "engine/OneShotTimer.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <memory>

// The locations' one-shot delay: it lives in the update list, calls its end callback once after
// the delay, and leaves the list in the next pass. A scene that goes away before the delay
// ends cancels it with destructor().
class CPause : public CBaseUpdateObject {
    CORECODE_REFLECT
public:
    using EndCallback = std::function<void(const corecode::Value& param)>;

    static std::shared_ptr<CPause> create(double delayMs, std::function<void()> endCallback);
    // The end callback gets the parameter, or an empty value when there is none.
    static std::shared_ptr<CPause> create(double delayMs, EndCallback endCallback, corecode::Value param);

    CPause(double delayMs, EndCallback endCallback, corecode::Value param);
    void init() override;

    void destructor() override;
    virtual void onTimerUpdate();

    EndCallback m_cbEnd;
    corecode::Value m_pParam;
    corecode::OneShotTimer m_pTimerObj;

private:
    double m_delay;
};
