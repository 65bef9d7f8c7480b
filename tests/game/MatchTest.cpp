/*
 * Plays matches in a small square arena, written as an asset together with bare windows and the
 * table rows that lead to them. SetUp writes these and then starts the framework; StartMatch sets
 * the shared match state, opens the game window and shows the arena. Tests then raise events, hold
 * the joystick, or add pickups and walls. These additions go into `map`, so StartMatch has to come
 * first.
 */
#include "tests/game/MatchTest.h"

#include "engine/render/solid/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Template.h"
#include "framework/presentation/joystick/Joystick.h"

#include <fmt/format.h>

namespace Testing {

namespace {

std::string SquareMap() {
    std::string children;
    // The slots stand in a row, two units apart, from x = -6 for slot 0 to x = 6 for slot 6.
    for (int slot = 0; slot < 7; ++slot) {
        children += fmt::format(R"({{"name": "HidePos/Slot{}", "position": [{}, 0, -8]}},)", slot, 2 * slot - 6);
    }
    // Each pass makes two walls, one across each axis at that distance, so the two passes close
    // the square on all four sides.
    for (const int side : {-12, 12}) {
        children += fmt::format(
            R"({{"name": "X{0}", "components": {{"BoxCollider": {{"center": [{0}, 0, 0], "size": [1, 2, 24]}}}}}},
            {{"name": "Z{0}", "components": {{"BoxCollider": {{"center": [0, 0, {0}], "size": [24, 2, 1]}}}}}},)",
            side);
    }
    // Each child ends with a comma, and JSON allows none after the last.
    children.pop_back();
    return fmt::format(R"({{"base": "prefab/map/Map", "children": [{}]}})", children);
}

} // namespace

void MatchTest::SetUp() {
    WriteAsset("square.prefab.json", SquareMap());
    AddRows("tbprefab", R"({"id": "square", "path": "square"})");
    std::string rows;
    for (const std::string window : {"LayerGame", "LayerDefeat", "LayerRank", "QVTip"}) {
        WriteAsset(window + ".prefab.json", R"({"components": {"RectTransform": {}}})");
        rows += fmt::format(R"({{"id": "{0}", "path": "{0}", "customClassName": "QV.WindowLogic"}},)", window);
    }
    // The last row's comma becomes the closing bracket; the opening one is added as the file is
    // written.
    rows.back() = ']';
    WriteAsset("config/table/tbwindow.json", "[" + rows);
    StartFramework();
    SceneObject::Create("Camera")->AddComponent<Camera>();
}

void MatchTest::StartMatch(GameStatus mode, int level) {
    SaveManager::instance().gameLevel(level);
    // The state is set before the map is shown, so that the map and its figures start out in the
    // right mode. Clearing the list of the caught keeps a second match from beginning with the
    // catches of the first.
    match().gameStatus = mode;
    match().isGameStop = false;
    match().lCaught.clear();
    qv::window().ShowWindow(LocalKey::Window::LayerGame);
    map = qv::prefab().ShowPrefabSync("square").As<prefab_map>();
    for (const auto& figure : map->sceneObject().GetComponentsInChildren<ComputerFigure>()) {
        if (!figuresWalk) {
            // A wait of a million seconds outlasts any test, so the figures stay where they are.
            figure->waitTimer = 1e6f;
        }
    }
    RunFrames(2);
}

void MatchTest::EndMatch() {
    Raise(LocalKey::Event::HideMap);
    RunFrames(3);
}

void MatchTest::Raise(std::string_view event, const Value& payload) { qv::events().EventNow(event, payload); }

void MatchTest::HoldStick(Vec2 drag) {
    // The stick is built by the first call only; later calls find it in the match state.
    if (!match().joystick) {
        WriteAsset("stick.prefab.json",
                   R"({"components": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}}, "children": [
            {"name": "Stick", "components": {"RectTransform": {"stretch": 0}, "Image": {}, "CanvasGroup": {},
                "Joystick": {"outlineRect": "Ring", "handleRect": "Ring/Knob", "cursorRect": "Ring/Cursor",
                    "inputAreaRect": ".", "config": {"fValidMagnitudeRange": [0, 1]}}},
             "children": [{"name": "Ring", "components": {"RectTransform": {"sizeDelta": [200, 200]}}, "children": [
                {"name": "Knob", "components": {"RectTransform": {}}},
                {"name": "Cursor", "components": {"RectTransform": {}}}]}]}]})");
        match().joystick =
            Resources::Get().Require<Template>("stick")->Instantiate()->GetComponentInChildren<Comp::Joystick>();
        RunFrames(2);
    }
    const Vec2 thumb = Vec2(Screen::size()) * 0.5f;
    // Presses at mid-screen and then moves by `drag`, with a frame after each so that the two
    // arrive separately. On a screen of 800 by 600, a drag of (100, 0) goes from (400, 300) to
    // (500, 300). The pointer stays down until LetGo.
    display.Send({.kind = InputEvent::Kind::PointerDown, .position = thumb});
    RunFrames();
    display.Send({.kind = InputEvent::Kind::PointerMove, .position = thumb + drag});
    RunFrames();
}

void MatchTest::LetGo() {
    // The release is sent at mid-screen, wherever the drag had ended.
    display.Send({.kind = InputEvent::Kind::PointerUp, .position = Vec2(Screen::size()) * 0.5f});
    RunFrames();
}

Ref<Entity> MatchTest::ShowPickup(std::string_view id, Vec3 position) const {
    return qv::prefab().ShowPrefabSync(id, map->prop, position).As<Entity>();
}

// The wall is placed by its collider's centre; the object's own position is not touched.
Ref<BoxCollider> MatchTest::AddWall(Vec3 center, Vec3 size) const {
    const auto wall = SceneObject::Create("Wall", map->transform())->AddComponent<BoxCollider>();
    wall->center(center);
    wall->size(size);
    return wall;
}

} // namespace Testing
