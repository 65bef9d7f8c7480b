/*
 * Runs the game from its main scene and lets a test reach it by window, node name, click and
 * scripted native reply. The replies are in place before the engine starts, so start-up already
 * meets them. After a load, a shown window or a finished video, a second of frames runs before the
 * test looks at the result.
 */
#include "tests/game/WholeGameTest.h"

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Testing {

void WholeGameTest::SetUp() {
    _phone.replies["IsVideoReady"] = "[true]";
    _phone.replies["IsFullscreenReady"] = "[false]";
    nativeSide = &_phone;
    StartGame();
}

void WholeGameTest::StartGame() {
    StartEngine();
    SceneManager::Get().Load("Main");
    RunSeconds(1);
    ASSERT_TRUE(IsOpen(LocalKey::Window::LayerMain));
}

void WholeGameTest::Open(std::string_view window, const Value& userData) {
    qv::window().ShowWindow(window, userData);
    RunSeconds(1);
}

std::vector<Ref<SceneObject>> WholeGameTest::Nodes(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(false, [&](SceneObject& node) {
            // Inactive nodes are passed over, so a hidden node of the same name cannot answer for
            // a visible one.
            if (node.activeInHierarchy() && node.name() == name) {
                found.emplace_back(node);
            }
        });
    }
    return found;
}

SceneObject& WholeGameTest::Node(std::string_view name) {
    const auto nodes = Nodes(name);
    return nodes.empty() ? throw Error("no active node is " + std::string(name)) : *nodes.front();
}

std::string WholeGameTest::TextOf(std::string_view name) { return Node(name).GetComponent<Text>()->text(); }

void WholeGameTest::Click(SceneObject& button) { button.GetComponent<Button>()->onClick.Notify(); }

void WholeGameTest::EndVideo() {
    ScriptedNativeSide::SendCallback(R"(["AdsCommon", "onVideoCompleted", [true]])");
    RunSeconds(1);
}

} // namespace Testing
