/*
 * Sets up scene-manager tests with texts, progress, captions, the scene manager and three
 * full-stage clips, each in its own colour. The spy scenes append their construct, SwitchTo,
 * SwitchFrom and destructor calls to one static log. SetUp and TearDown clear that log, so each
 * test reads only its own calls, in order. registerScene makes a spy type known under its name.
 */
#pragma once
#include "FrameworkTestEnv.h"

#include "framework/CBaseLocation.h"

#include <string>
#include <vector>

// Scene classes that write what happens to them into one log, with their art in the library.
class SceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        log().clear();
        makeTexts("<texts><spy1>A spy scene.</spy1></texts>");
        makeProgress();
        makeCaptions();
        makeScenes();
        loadAssets({demodata::clip("CSpyA_scene_mc", {0, 0, 1363, 768}).withColor(0xFF204060),
                    demodata::clip("CSpyB_scene_mc", {0, 0, 1363, 768}).withColor(0xFF604020),
                    demodata::clip("CSpyC_scene_mc", {0, 0, 1363, 768}).withColor(0xFF206040)});
    }
    void TearDown() override {
        log().clear();
        FrameworkTest::TearDown();
    }

public:
    // A function-local static gives every spy type one shared log, reachable without a fixture
    // instance.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }

protected:
    template <class T>
    static void registerScene(const std::string& name) {
        CSceneManager::registerSceneClass<T>(name);
    }
};

// A scene that logs its life; its name is its class name.
template <const char* Name>
class CSpyScene : public CBaseLocation {
public:
    CSpyScene() : CBaseLocation(Name) { SceneTest::log().push_back(std::string("construct ") + Name); }
    void SwitchTo() override { SceneTest::log().push_back(std::string("SwitchTo ") + Name); }
    void SwitchFrom() override {
        // Records whether the scene clip still has a parent when SwitchFrom runs, so tests can
        // tell whether it was taken off the stage before or after this call.
        const bool onStage = m_pSceneClip && m_pSceneClip->parent();
        SceneTest::log().push_back(std::string("SwitchFrom ") + Name + (onStage ? " on stage" : " off stage"));
    }
    void destructor() override {
        // Only the first call is logged, while every call still reaches the base.
        if (!destroyed()) SceneTest::log().push_back(std::string("destructor ") + Name);
        CBaseLocation::destructor();
    }
};

// Each array has its own address, which makes each spy a distinct template instance carrying its
// name.
inline constexpr char kSpyA[] = "CSpyA_scene";
inline constexpr char kSpyB[] = "CSpyB_scene";
inline constexpr char kSpyC[] = "CSpyC_scene";
using CSpyA_scene = CSpyScene<kSpyA>;
using CSpyB_scene = CSpyScene<kSpyB>;
using CSpyC_scene = CSpyScene<kSpyC>;
