#pragma once
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/events/EventDispatcher.h"
#include "swf/timeline/CControlTagContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace swfnew::dictionaryObjects::movieClipDef {
class CMovieClipDef;
class CFrameDef;
} // namespace swfnew::dictionaryObjects::movieClipDef

namespace swfnew::movieclip2 {

// A timeline clip: plays one sprite definition by replaying its place and remove tags and keeping a
// real display object for every occupied depth. Make one with create(), link it, then init().
class MovieClip2 : public flash::display::MovieClip {
public:
    using FrameRef = std::variant<int, std::string>;

    MovieClip2() = default;
    ~MovieClip2() override;

    // Makes a clip for a definition and builds its first frame.
    static std::shared_ptr<MovieClip2>
    create(std::shared_ptr<const dictionaryObjects::movieClipDef::CMovieClipDef> def);

    void linkWithMovieClipDef(std::shared_ptr<const dictionaryObjects::movieClipDef::CMovieClipDef> def);
    void init();
    void destructor();

    std::shared_ptr<const std::vector<flash::display::FrameLabel>> currentLabels() const override;
    void play() override;
    void stop() override;
    void nextFrame() override;
    void gotoAndPlay(int frame) override { gotoAndPlayRef(frame); }
    void gotoAndPlay(const std::string& label) override { gotoAndPlayRef(label); }
    void gotoAndStop(int frame) override { gotoAndStopRef(frame); }
    void gotoAndStop(const std::string& label) override { gotoAndStopRef(label); }

    const std::shared_ptr<const dictionaryObjects::movieClipDef::CMovieClipDef>& getLinkedMovieClipDef() const {
        return m_pLinkedMovieDef;
    }
    bool destroyed() const { return m_bDestroyed; }
    bool stopped() const { return m_bStopped; }

    // A jump made after the current frame is built.
    void gotoFrameNumberFromAction(int n) { m_nTargetFrameDeferred = n; }
    int getFrameNumFromObject(const FrameRef& frame) const;
    bool wasChildAddedViaTimelineAnimation(const flash::display::DisplayObject* obj) const;
    bool doesChildExistInCurrentTagList(const flash::display::DisplayObject* obj) const;
    // (The misspelt name is the one every caller of the timeline uses.)
    bool findChildInSwfDpethList(const flash::display::DisplayObject* obj) const;
    void gotoFrameNumber(int n);

private:
    void gotoAndPlayRef(const FrameRef& frame);
    void gotoAndStopRef(const FrameRef& frame);
    void onRunMoveClipTimeLine();
    void gotoFrame(const dictionaryObjects::movieClipDef::CFrameDef& frame);
    // False when the frame's replay stopped at an inconsistent tag.
    void processFrameTags(int frameNum);
    void loopBackToStart();
    void checkForLoopbackObjectsCarryOver();
    void resetPersistentChildrenfterLoopback();
    static void resetPersistentChildPropertiesAfterLoopback(flash::display::DisplayObject& child);
    void makeObject(CControlTagContainer& c);
    void removeChildNotOnThisFrame();
    void addChildAtSWFDepth(int depth, const std::shared_ptr<flash::display::DisplayObject>& obj);
    void removeChildAtSwfDepth(const std::shared_ptr<flash::display::DisplayObject>& obj);

    std::shared_ptr<const dictionaryObjects::movieClipDef::CMovieClipDef> m_pLinkedMovieDef;
    std::map<int, CControlTagContainer> m_aPlaceObjTags;
    std::vector<CControlTagContainer> m_aSavedListForLoopback;
    std::vector<std::shared_ptr<flash::display::DisplayObject>> m_aChildrenAddedViaTimeline;
    bool m_bStopped = false;
    bool m_bDestroyed = false;
    std::map<int, std::shared_ptr<flash::display::DisplayObject>> m_aChildDepths;
    int m_nTargetFrameDeferred = 0;
    flash::events::ListenerId m_enterFrameListener = 0;
    // (depth, character) pairs already traced as a kind the timeline cannot make.
    std::set<std::pair<int, int>> m_aTracedUnknownPlacements;
    // How deep clips are being built inside one another right now (guards runaway nesting).
    static int s_buildDepth;
};

} // namespace swfnew::movieclip2
