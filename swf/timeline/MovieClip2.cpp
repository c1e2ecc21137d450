/*
 * Plays a sprite definition at run time by replaying its place and remove tags into a map from
 * depth to CControlTagContainer, and keeps the display list in step with that map. ENTER_FRAME
 * moves the clip one frame on; every jump goes through gotoFrame. Going forward, gotoFrame replays
 * the frames in between; going back, it sets the map aside and replays from frame 1, reusing old
 * objects where the character matches. It then makes missing objects, copies tag fields onto
 * existing ones, drops stray timeline children and runs any jump requested during the build.
 */
#include "swf/timeline/MovieClip2.h"

#include "engine/app/TextField.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CSwf.h"
#include "swf/definitions/CDictionaryObjectTypes.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/definitions/CSwfTextDef.h"
#include "swf/definitions/movieClipDef/CFrameDef.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"

#include <algorithm>

namespace swfnew::movieclip2 {

using dictionaryObjects::CDictionaryObjectTypes;
using dictionaryObjects::movieClipDef::CFrameDef;
using dictionaryObjects::movieClipDef::CMovieClipDef;
using dictionaryObjects::movieClipDef::CPlaceObjectTagDef;
using flash::display::DisplayObject;
using flash::utils::trace;

// Shared by all clips: counts the nested init calls now running, so the limit applies across a
// whole chain of nested clips.
int MovieClip2::s_buildDepth = 0;

namespace {
// Copies the earlier tag and merges the later one into the copy, leaving both inputs untouched.
std::shared_ptr<const CPlaceObjectTagDef> mergedTag(const CPlaceObjectTagDef& earlier,
                                                    const CPlaceObjectTagDef& later) {
    auto merged = std::make_shared<CPlaceObjectTagDef>(earlier);
    merged->mergeFrom(later);
    return merged;
}

// Nested clips build their first frame inside their parent's; the library refuses deeper placement
// chains at load, this is the last guard against a stack overflow.
constexpr int kMaxBuildDepth = 96;
} // namespace

MovieClip2::~MovieClip2() = default;

// Links before init, because gotoFrameNumber does nothing without a linked definition.
std::shared_ptr<MovieClip2> MovieClip2::create(std::shared_ptr<const CMovieClipDef> def) {
    auto clip = std::make_shared<MovieClip2>();
    clip->linkWithMovieClipDef(std::move(def));
    clip->init();
    return clip;
}

void MovieClip2::linkWithMovieClipDef(std::shared_ptr<const CMovieClipDef> def) {
    m_pLinkedMovieDef = std::move(def);
    m_totalFrames = m_pLinkedMovieDef ? m_pLinkedMovieDef->m_nFrameCount : 0;
    // Only clips with more than one frame listen for ENTER_FRAME, and linking a second time adds
    // no second listener.
    if (m_totalFrames > 1 && !m_enterFrameListener) {
        m_enterFrameListener = addEventListener(flash::events::Event::ENTER_FRAME,
                                                [this](flash::events::Event&) { onRunMoveClipTimeLine(); });
    }
}

// Frame 0 means nothing has been built yet, so gotoFrameNumber(1) replays frame 1 instead of
// rebuilding it as the frame shown.
void MovieClip2::init() {
    m_currentFrame = 0;
    m_bStopped = false;
    m_playing = true;
    gotoFrameNumber(1);
}

void MovieClip2::destructor() {
    // Runs once. Afterwards, gotoFrameNumber and the ENTER_FRAME handler return at once because
    // m_bDestroyed is set.
    if (m_bDestroyed) return;
    // The clips this timeline made stop with it, so no orphan keeps advancing; one that game code
    // has moved to another container belongs there now and lives on.
    for (const auto& c : m_aChildrenAddedViaTimeline)
        if (auto* clip = dynamic_cast<MovieClip2*>(c.get()); clip && clip->parent() == this) clip->destructor();
    if (m_enterFrameListener) {
        removeEventListener(flash::events::Event::ENTER_FRAME, m_enterFrameListener);
        m_enterFrameListener = 0;
    }
    m_pLinkedMovieDef.reset();
    m_aPlaceObjTags.clear();
    m_aSavedListForLoopback.clear();
    m_aChildDepths.clear();
    m_aChildrenAddedViaTimeline.clear();
    m_aTracedUnknownPlacements.clear();
    m_bDestroyed = true;
}

std::shared_ptr<const std::vector<flash::display::FrameLabel>> MovieClip2::currentLabels() const {
    if (!m_pLinkedMovieDef) return nullptr;
    // Shares the definition's list: labels are read-only and live as long as the definition.
    return {m_pLinkedMovieDef, &m_pLinkedMovieDef->m_aFrameLabels};
}

void MovieClip2::play() {
    m_bStopped = false;
    m_playing = true;
}

void MovieClip2::stop() {
    m_bStopped = true;
    m_playing = false;
}

void MovieClip2::nextFrame() { gotoFrameNumber(m_currentFrame + 1); }

// An int is returned as given, without a range check; a label is looked up in the definition.
// Callers treat 0 as no jump.
int MovieClip2::getFrameNumFromObject(const FrameRef& frame) const {
    if (const int* n = std::get_if<int>(&frame)) return *n;
    if (m_bDestroyed) return 1;
    if (!m_pLinkedMovieDef) return 0;
    return m_pLinkedMovieDef->getFrameNumFromLabel(std::get<std::string>(frame));
}

void MovieClip2::gotoAndStopRef(const FrameRef& frame) {
    const int n = getFrameNumFromObject(frame);
    // A result of 0 (frame 0, or a label on an unlinked clip) leaves both the play state and the
    // frame unchanged.
    if (n == 0) return;
    stop();
    gotoFrameNumber(n);
}

void MovieClip2::gotoAndPlayRef(const FrameRef& frame) {
    const int n = getFrameNumFromObject(frame);
    if (n == 0) return;
    gotoFrameNumber(n);
    play();
}

// ENTER_FRAME handler: stopped, destroyed, unlinked and one-frame clips stay put; any other clip
// steps one frame and wraps after the last.
void MovieClip2::onRunMoveClipTimeLine() {
    if (m_bDestroyed || m_bStopped || !m_pLinkedMovieDef || m_pLinkedMovieDef->m_nFrameCount == 1) return;
    nextFrame();
}

void MovieClip2::gotoFrameNumber(int n) {
    if (m_bDestroyed || !m_pLinkedMovieDef) return;
    // Any number past the last frame wraps to 1. On a 10-frame clip, nextFrame from frame 10 asks
    // for 11 and shows frame 1, replaying from the start.
    if (n > m_pLinkedMovieDef->m_nFrameCount) n = 1;
    if (const CFrameDef* f = m_pLinkedMovieDef->getFrame(n)) {
        gotoFrame(*f);
        return;
    }
    // A frame the header counts but the file never stored shows as an empty frame, so a playing
    // clip moves on through it instead of sticking.
    if (n >= 1 && n <= m_pLinkedMovieDef->m_nFrameCount) {
        CFrameDef empty(n);
        gotoFrame(empty);
    }
}

// Replays one frame's tags into m_aPlaceObjTags in file order. A tag that contradicts the map (an
// add on an occupied depth, or a move or remove on an empty one) is traced and ends this frame's
// replay, but later frames still run. A place tag with neither move nor character is ignored.
void MovieClip2::processFrameTags(int frameNum) {
    const CFrameDef* frame = m_pLinkedMovieDef->getFrame(frameNum);
    if (!frame) return;
    for (const auto& tag : frame->m_aTags) {
        if (const CPlaceObjectTagDef* p = tag->asPlaceTag()) {
            if (!p->hasMove && p->hasCharacter) {
                if (m_aPlaceObjTags.count(p->depth)) {
                    trace("SWF runtime error! - PlaceObject Add has existing depth ID! " + std::to_string(p->depth));
                    return;
                }
                auto placed = std::static_pointer_cast<const CPlaceObjectTagDef>(tag);
                // A new depth starts with the adding tag as its merged, latest and pending
                // placement and with no object, so gotoFrame makes one.
                m_aPlaceObjTags[p->depth] = {p->depth, p->characterId, placed, placed, placed, nullptr};
            } else if (p->hasMove) {
                const auto it = m_aPlaceObjTags.find(p->depth);
                if (it == m_aPlaceObjTags.end()) {
                    trace(std::string(p->hasCharacter
                                          ? "SWF runtime error! - PlaceObject Replace could not find tag! "
                                          : "SWF runtime error! - PlaceObject Update could not find tag! ") +
                          std::to_string(p->depth));
                    return;
                }
                CControlTagContainer& c = it->second;
                auto placed = std::static_pointer_cast<const CPlaceObjectTagDef>(tag);
                // Fold the new tag into the depth's state: fields it does not carry keep their values.
                c.m_pControlTag = mergedTag(*c.m_pControlTag, *p);
                // Pending tags build up across all frames of one jump until gotoFrame applies and
                // clears them.
                c.m_pPendingTag = c.m_pPendingTag ? mergedTag(*c.m_pPendingTag, *p) : placed;
                c.m_pLatestTag = std::move(placed);
                // A replace drops the old object from the container. It stays a child only until
                // removeChildNotOnThisFrame finds nothing pointing to it, and gotoFrame then makes
                // the new character.
                if (p->hasCharacter) {
                    c.m_nCharacterID = p->characterId;
                    c.m_pRealObjectInstance = nullptr;
                }
            }
        } else if (const auto* r = tag->asRemoveTag()) {
            if (!m_aPlaceObjTags.erase(r->m_nDepth)) {
                trace("SWF runtime error! - RemoveObject could not find tag at depth " + std::to_string(r->m_nDepth));
                return;
            }
        }
    }
}

// Moves every container, live objects included, to the saved list and empties the map, so the
// replay from frame 1 starts with no depths.
void MovieClip2::loopBackToStart() {
    for (auto& [depth, c] : m_aPlaceObjTags) m_aSavedListForLoopback.push_back(std::move(c));
    m_aPlaceObjTags.clear();
}

// After the replay, a depth that holds the same character ID as before gets its old object back
// instead of a new one; gotoFrame then copies onto it the pending placement built up during the
// replay. Unmatched old objects have no container left, so removeChildNotOnThisFrame removes them.
void MovieClip2::checkForLoopbackObjectsCarryOver() {
    for (const auto& saved : m_aSavedListForLoopback) {
        const auto it = m_aPlaceObjTags.find(saved.m_nDepth);
        if (it != m_aPlaceObjTags.end() && it->second.m_nCharacterID == saved.m_nCharacterID)
            it->second.m_pRealObjectInstance = saved.m_pRealObjectInstance;
    }
    m_aSavedListForLoopback.clear();
}

void MovieClip2::resetPersistentChildPropertiesAfterLoopback(DisplayObject& child) {
    // A child whose alpha is not exactly 1 keeps its color transform; name, filters and blend mode
    // are reset in every case.
    if (child.alpha() == 1) child.set_colorTransform(flash::geom::ColorTransform());
    child.set_name("");
    child.set_filters({});
    child.set_blendMode(flash::display::BlendMode::NORMAL);
}

void MovieClip2::resetPersistentChildrenfterLoopback() {
    // Only what the timeline made is reset; children that game code added keep their names and looks.
    const auto kids = children();
    for (const auto& c : kids)
        if (wasChildAddedViaTimelineAnimation(c.get())) resetPersistentChildPropertiesAfterLoopback(*c);
}

void MovieClip2::gotoFrame(const CFrameDef& frame) {
    const int target = frame.m_nFrameNum;
    // Cleared here, so only a jump requested while this frame is built (through
    // gotoFrameNumberFromAction) runs at the end.
    m_nTargetFrameDeferred = 0;
    // Asking for the frame shown rebuilds it: nothing is replayed, every depth gets its last tag again.
    const bool sameFrame = target == m_currentFrame;
    // Going back, for example from 7 to 3, empties the map and replays frames 1 to 3. Going
    // forward from 3 to 7 replays frames 4 to 7. Asking for the same frame replays nothing.
    if (target < m_currentFrame) {
        loopBackToStart();
        m_currentFrame = 0;
    }
    // Objects made below may run game code; keep this clip alive until the frame is built.
    auto self = weak_from_this().lock();
    for (int n = m_currentFrame + 1; n <= target; ++n) processFrameTags(n);
    m_currentFrame = target;
    m_currentFrameLabel = m_pLinkedMovieDef->getLabelFromFrameNum(target);
    if (!m_aSavedListForLoopback.empty()) {
        checkForLoopbackObjectsCarryOver();
        // This runs before the copy loop below, so the fields the replayed tags carry are written
        // back after the reset.
        resetPersistentChildrenfterLoopback();
    }
    for (auto& [depth, c] : m_aPlaceObjTags) {
        // If this clip was destroyed while a child was being made, the build stops here.
        if (m_bDestroyed) return;
        if (!c.m_pRealObjectInstance) {
            // makeObject can leave a depth without an object (image data not ready, unknown kind,
            // nesting limit reached); the depth is tried again at the next build.
            makeObject(c);
        } else if (sameFrame) {
            c.m_pLatestTag->copyToDisplayObject(*c.m_pRealObjectInstance);
        } else if (c.m_pPendingTag) {
            // Only what the new tags carry: the rest of the object is as game code left it.
            c.m_pPendingTag->copyToDisplayObject(*c.m_pRealObjectInstance);
        }
        // Cleared for every depth, including ones just made, because makeObject already applied
        // the full merged tag.
        c.m_pPendingTag = nullptr;
    }
    removeChildNotOnThisFrame();
    if (m_nTargetFrameDeferred > 0) gotoFrameNumber(m_nTargetFrameDeferred);
}

void MovieClip2::makeObject(CControlTagContainer& c) {
    // A missing library, or no definition for the ID, gives TYPE_UNKNOWN and falls to the default
    // branch.
    const CSwf* library = m_pLinkedMovieDef->m_pParentSWF;
    auto def = library ? library->getObjectFromDictionaryByID(c.m_nCharacterID) : nullptr;
    const int kind = def ? def->m_nBaseType : CDictionaryObjectTypes::TYPE_UNKNOWN;
    switch (kind) {
        case CDictionaryObjectTypes::TYPE_MOVIECLIP: {
            // Checked before anything is made, so nothing is added at the depth; the trace repeats
            // at every build that retries it.
            if (s_buildDepth >= kMaxBuildDepth) {
                trace("SWF runtime error! - clips nested too deeply at depth " + std::to_string(c.m_nDepth));
                return;
            }
            // The clip is linked, placed at its depth and given its placement before init builds
            // its first frame; init runs under the guard.
            auto clip = std::make_shared<MovieClip2>();
            clip->linkWithMovieClipDef(std::static_pointer_cast<const CMovieClipDef>(def));
            c.m_pRealObjectInstance = clip;
            addChildAtSWFDepth(c.m_nDepth, clip);
            c.m_pControlTag->copyToDisplayObject(*clip);
            // Held by a guard so that an init that throws does not leave the count raised for good.
            struct DepthGuard {
                DepthGuard() { ++s_buildDepth; }
                ~DepthGuard() { --s_buildDepth; }
            } guard;
            clip->init();
            return;
        }
        case CDictionaryObjectTypes::TYPE_SHAPE: {
            auto shape = std::make_shared<flash::display::Shape>();
            c.m_pRealObjectInstance = shape;
            std::static_pointer_cast<const dictionaryObjects::CSwfShapeDef>(def)->drawToShape(*shape);
            addChildAtSWFDepth(c.m_nDepth, shape);
            c.m_pControlTag->copyToDisplayObject(*shape);
            return;
        }
        case CDictionaryObjectTypes::TYPE_IMAGE: {
            auto data = std::static_pointer_cast<dictionaryObjects::CSwfImageDef>(def)->getBitmapData();
            if (!data) return; // tried again on the next built frame
            auto bmp = std::make_shared<flash::display::Bitmap>(data, flash::display::PixelSnapping::AUTO, true);
            addChildAtSWFDepth(c.m_nDepth, bmp);
            c.m_pRealObjectInstance = bmp;
            c.m_pControlTag->copyToDisplayObject(*bmp);
            return;
        }
        case CDictionaryObjectTypes::TYPE_TEXTFIELD: {
            std::shared_ptr<DisplayObject> text =
                static_cast<const dictionaryObjects::CSwfTextDef&>(*def).createTextField();
            // A definition that yields no text field leaves the depth empty, to be tried again at
            // the next build.
            if (!text) return;
            addChildAtSWFDepth(c.m_nDepth, text);
            c.m_pRealObjectInstance = text;
            c.m_pControlTag->copyToDisplayObject(*text);
            return;
        }
        default:
            // Said once per depth and character: the depth stays occupied and is tried at every build.
            if (m_aTracedUnknownPlacements.insert({c.m_nDepth, c.m_nCharacterID}).second)
                trace("*** Trying to add something but dont know what it is...");
    }
}

void MovieClip2::removeChildNotOnThisFrame() {
    // Collected first, then removed, so the child list is not changed while it is walked. Children
    // that game code added are never removed here.
    std::vector<std::shared_ptr<DisplayObject>> doomed;
    for (const auto& c : children())
        if (wasChildAddedViaTimelineAnimation(c.get()) && !doesChildExistInCurrentTagList(c.get())) doomed.push_back(c);
    for (const auto& d : doomed) removeChildAtSwfDepth(d);
}

// Example: with depths 1 and 5 holding A at index 0 and B, an object at depth 3 goes to index 1,
// just above A. Depths of 1 or less always go to index 0, and an index past the end also falls
// back to 0.
void MovieClip2::addChildAtSWFDepth(int depth, const std::shared_ptr<DisplayObject>& obj) {
    // Overwrites the entry of any older object at this depth, as happens on a replace, and lets
    // find locate the entry below.
    m_aChildDepths[depth] = obj;
    int index = 0;
    // The object goes right above the timeline child of the nearest lower depth, else at the bottom.
    const auto it = m_aChildDepths.find(depth);
    if (depth > 1 && it != m_aChildDepths.begin()) {
        const auto below = std::prev(it);
        if (below->first >= 0) {
            index = getChildIndex(below->second.get()) + 1;
            if (index > numChildren()) index = 0;
        }
    }
    addChildAt(obj, index);
    m_aChildrenAddedViaTimeline.push_back(obj);
}

// Erases only the first depth entry holding the object. A nested clip is torn down before it
// leaves the display list.
void MovieClip2::removeChildAtSwfDepth(const std::shared_ptr<DisplayObject>& obj) {
    for (auto it = m_aChildDepths.begin(); it != m_aChildDepths.end(); ++it) {
        if (it->second == obj) {
            m_aChildDepths.erase(it);
            break;
        }
    }
    if (auto* clip = dynamic_cast<MovieClip2*>(obj.get())) clip->destructor();
    removeChild(obj);
    std::erase(m_aChildrenAddedViaTimeline, obj);
}

bool MovieClip2::wasChildAddedViaTimelineAnimation(const DisplayObject* obj) const {
    return std::any_of(m_aChildrenAddedViaTimeline.begin(), m_aChildrenAddedViaTimeline.end(),
                       [&](const auto& c) { return c.get() == obj; });
}

bool MovieClip2::doesChildExistInCurrentTagList(const DisplayObject* obj) const {
    return std::any_of(m_aPlaceObjTags.begin(), m_aPlaceObjTags.end(),
                       [&](const auto& e) { return e.second.m_pRealObjectInstance.get() == obj; });
}

bool MovieClip2::findChildInSwfDpethList(const DisplayObject* obj) const {
    return std::any_of(m_aChildDepths.begin(), m_aChildDepths.end(),
                       [&](const auto& e) { return e.second.get() == obj; });
}

} // namespace swfnew::movieclip2
