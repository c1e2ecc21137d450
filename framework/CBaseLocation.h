#pragma once
#include "engine/reflect/CObject.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class CPause;
namespace swfnew::movieclip2 {
class MovieClip2;
}

// Base of every scene: owns the scene's clip (the symbol "assets:" + class name + "_mc"),
// records the scene as the place to resume ("currScene"), puts the clip on the layer "scene"
// and tears its members down.
//
// Scenes are made by class name through the scene manager: the registry constructs the scene
// (the constructor passes its class name here; no virtual call runs yet), then calls init(),
// where a scene builds its members: back link, frame-saved objects, hotspots, items,
// animations and the first-visit caption. A scene's destructor() releases its own members with
// CFunctions::destroyMembers (fields listed in declaration order), then calls this one.
class CBaseLocation : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CBaseLocation(std::string className);

    virtual void addToStage();
    // Releases the clip and the first-visit delay; safe to call twice.
    void destructor() override;
    virtual void SwitchFrom();
    virtual void SwitchTo();

    bool destroyed() const { return m_bDestroyed; }

    std::shared_ptr<swfnew::movieclip2::MovieClip2> m_pSceneClip;
    bool m_bSceneLoaded = false;
    std::string m_szName;

protected:
    // First visit: when the flag (such as "lobby_first") is not set, it is set, and after 600 ms
    // `show` runs, unless the scene has been left by then (the delay belongs to the scene).
    void startFirstVisit(const std::string& flag, std::function<void()> show);
    // Builds each neighbour's clip once and drops it, so moving there later is quick.
    static void prebuildScenes(std::initializer_list<std::string> classNames);

    std::shared_ptr<CPause> m_pFirstVisitPause;

private:
    bool m_bDestroyed = false;
};
