#pragma once

#include "framework/presentation/window/IWindowCommon.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/ScriptedNativeSide.h"

namespace Testing {

/// The shipped game, started at its menu. A video is always ready, and ends only when the test says so.
class WholeGameTest : public FrameworkTest {
protected:
    void SetUp() override;

    /// Starts, or starts anew on the same save.
    void StartGame();
    /// Shows a window and lets it settle.
    void Open(std::string_view window, const Value& userData = {});
    static bool IsOpen(std::string_view window) { return bool(qv::window().GetShowWindow(window)); }

    /// The active nodes of that name, in the order of the hierarchy.
    static std::vector<Ref<SceneObject>> Nodes(std::string_view name);
    /// The first of them; throws when there is none.
    static SceneObject& Node(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// Fires a button without running a frame, whatever covers it.
    static void Click(SceneObject& button);
    static void Click(std::string_view name) { Click(Node(name)); }
    /// Reports, as the native side does, that the last video was watched.
    void EndVideo();

    static GameManager& match() { return GameManager::instance(); }
    static SaveManager& save() { return SaveManager::instance(); }

public:
    ~WholeGameTest() override { StopEngine(); }

private:
    ScriptedNativeSide _phone;
};

} // namespace Testing
