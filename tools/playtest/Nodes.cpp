/*
 * Finds scene objects by what a script calls them and tells their text and their place on the
 * screen. A plain name yields the topmost match, judged by canvas, while a name that ends in # and
 * a digit counts the matches in walk order. RequireNode turns a null result of that search into an
 * error. The pixel and scale queries first make sure that the node is a rectangle of a canvas.
 */
#include "tools/playtest/Nodes.h"

#include "engine/core/Error.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace Playtest {

using namespace Engine;

namespace {

// Works upwards, cutting one name and one slash at a time. For "Menu/Play" on a node Play, "Play"
// and the slash are cut and the parent must match "Menu"; "XPlay" leaves "X" without a slash and
// fails.
bool HasPathEnding(const SceneObject& node, std::string_view ending) {
    if (ending == node.name()) {
        return true;
    }
    if (!node.parent() || !ending.ends_with(node.name())) {
        return false;
    }
    ending.remove_suffix(node.name().size());
    return ending.ends_with('/') && HasPathEnding(*node.parent(), ending.substr(0, ending.size() - 1));
}

bool Matches(const SceneObject& node, std::string_view name) {
    const Text* label = node.FindComponent<Text>();
    return HasPathEnding(node, name) || (label && label->enabled() && label->text() == name);
}

/// Whether the node is on an overlay, and the order of the canvas that sorts it; none for a node of the world.
std::optional<std::pair<bool, int>> DepthOf(const SceneObject& node) {
    for (const SceneObject* above = &node; above; above = above->parent()) {
        if (const Canvas* canvas = above->FindComponent<Canvas>();
            canvas && (canvas->overrideSorting() || canvas->isRootCanvas())) {
            // Pairs compare the overlay flag first, so an overlay of order 0 beats another canvas
            // of order 100; an empty optional is below both.
            return std::pair(canvas->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder());
        }
    }
    return std::nullopt;
}

const Canvas& CanvasOf(const SceneObject& node) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    if (!canvas || !node.FindComponent<RectTransform>()) {
        throw Error(node.path() + " is no rectangle of a canvas");
    }
    return *canvas;
}

/// The match at that place, from 1, in the order of the hierarchy.
Ref<SceneObject> NthNode(std::string_view name, int place) {
    Ref<SceneObject> found;
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(false, [&](SceneObject& node) {
            // The countdown stands last so that it drops for full matches alone. After zero it
            // goes negative, which keeps later matches from replacing the find.
            if (node.activeInHierarchy() && Matches(node, name) && !node.isDestroyed() && --place == 0) {
                found = node;
            }
        });
    }
    return found;
}

} // namespace

Ref<SceneObject> FindNode(std::string_view name) {
    // "Item#3" asks for the third Item, while "Item#0" and "Item#12" are searched as they stand.
    if (name.size() > 2 && name[name.size() - 2] == '#' && name.back() >= '1' && name.back() <= '9') {
        return NthNode(name.substr(0, name.size() - 2), name.back() - '0');
    }
    Ref<SceneObject> topmost;
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(false, [&](SceneObject& node) {
            // At equal depth the later node of the walk wins, hence >= and not >.
            if (node.activeInHierarchy() && Matches(node, name) && !node.isDestroyed() &&
                (!topmost || DepthOf(node) >= DepthOf(*topmost))) {
                topmost = node;
            }
        });
    }
    return topmost;
}

SceneObject& RequireNode(std::string_view name) {
    const Ref<SceneObject> node = FindNode(name);
    if (!node) {
        throw Error(fmt::format("no active node is \"{}\"", name));
    }
    return *node;
}

std::string TextOf(const SceneObject& node) {
    const Ref<Text> label = node.GetComponentInChildren<Text>();
    if (!label) {
        throw Error(node.path() + " shows no text");
    }
    return label->text();
}

Vec2 CentreOf(const SceneObject& node) {
    CanvasOf(node);
    const Vec2 centre = node.FindComponent<RectTransform>()->screenRect().center();
    // Clamping leaves a point on the screen as it is, so a difference means it lies outside; the
    // edges count as inside.
    if (centre != glm::clamp(centre, Vec2(0), Vec2(Screen::size()))) {
        throw Error(node.path() + " is off the screen");
    }
    return centre;
}

float CanvasScaleOf(const SceneObject& node) { return CanvasOf(node).scaleFactor(); }

} // namespace Playtest
