#pragma once
#include <memory>

namespace swfnew::movieclip2 {
class MovieClip2;
}

// What the two video scenes share.
namespace framework::videoscene {

// A black plate under everything on the scene clip, covering the logical area, so nothing of the
// game shows before the first picture or after the last. Nothing without a scene clip.
void addBlackPlate(const std::shared_ptr<swfnew::movieclip2::MovieClip2>& sceneClip);
// The video's completion callback into the scene's method by name (held weakly: a scene gone
// meanwhile gets nothing).
template <class Scene>
auto weakCall(const std::shared_ptr<Scene>& scene, void (Scene::*method)()) {
    return [weak = std::weak_ptr<Scene>(scene), method] {
        if (const auto s = weak.lock()) ((*s).*method)();
    };
}

} // namespace framework::videoscene
