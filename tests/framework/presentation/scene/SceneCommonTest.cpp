/*
 * Checks loading and unloading of scenes, and which scene holds the input system and the enabled
 * audio listener afterwards. The fixture writes two scenes and its helpers run enough frames for a
 * request to finish. ScenesWith then names the scenes in which an enabled component of a type is
 * found, so a second active one would show up as an extra name.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/scene/ISceneCommon.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

class SceneCommonTest : public FrameworkTest {
protected:
    void SetUp() override {
        for (const char* name : {"scene/A.prefab.json", "scene/B.prefab.json"}) {
            // The scene brings a listener but no EventSystem, so an EventSystem found in it was
            // put there at run time.
            WriteAsset(name, R"({"children": [{"name": "Ear", "components": {"AudioListener": {}}}]})");
        }
        StartFramework();
    }

    void Load(const std::string& name) {
        qv::scene().LoadScene(name);
        RunFrames(6);
    }

    void Unload(const std::string& name) {
        qv::scene().UnloadScene(name);
        RunFrames(3);
    }

    /// The scenes that have an enabled `T`.
    template <class T> static std::vector<std::string> ScenesWith() {
        std::vector<std::string> names;
        for (const Ref<T>& component : SceneManager::Get().FindComponents<T>()) {
            if (component->enabled()) {
                names.push_back(component->sceneObject().scene().name());
            }
        }
        return names;
    }
};

TEST_F(SceneCommonTest, ASingleLoadReplacesTheSceneBefore) {
    // Going back to A also shows that the replaced scene was forgotten. If it still counted as
    // loaded, the last request would throw.
    for (const char* name : {"A", "B", "A"}) {
        Load(name);
        EXPECT_EQ(SceneManager::Get().sceneCount(), 1);
        EXPECT_THAT(ScenesWith<EventSystem>(), ElementsAre(name));
    }
}

TEST_F(SceneCommonTest, ReturningToASceneGivesItInputAndSoundBack) {
    // Held so that its name can be compared at the end, when input has to return to the scene that
    // was there first.
    const Ref<Scene> first = SceneManager::Get().activeScene();
    // Without additive mode, loading B would replace A and leave no scene to return to.
    qv::scene().LoadMode(LoadSceneMode::Additive);
    Load("A");
    Load("B");
    EXPECT_THAT(ScenesWith<AudioListener>(), ElementsAre("B"));
    Unload("B");
    EXPECT_THAT(ScenesWith<AudioListener>(), ElementsAre("A"));
    EXPECT_THAT(ScenesWith<EventSystem>(), ElementsAre("A"));
    Unload("A");
    EXPECT_THAT(ScenesWith<EventSystem>(), ElementsAre(first->name()));
}

TEST_F(SceneCommonTest, RefusesConflictingRequestsAndReportsFailures) {
    EXPECT_THAT([] { qv::scene().UnloadScene("A"); }, ThrowsMessage<Error>("Scene asset 'A' is not loaded yet."));
    // No frame runs between the two requests, so the second meets a load in progress. After the
    // frames the same request is refused for another reason: the scene is loaded.
    qv::scene().LoadScene("A");
    EXPECT_THAT([] { qv::scene().LoadScene("A"); }, ThrowsMessage<Error>("Scene asset 'A' is being loaded."));
    RunFrames(6);
    EXPECT_THAT([] { qv::scene().LoadScene("A"); }, ThrowsMessage<Error>("Scene asset 'A' is already loaded."));

    Load("Nowhere");
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("scene asset name 'Nowhere', status 'AssetError'")));

    int failures = 0;
    qv::scene().UnloadSceneFailure.Add([&](const UnloadSceneFailureEventArgs&) { ++failures; });
    // Unloading the last scene fails through the event and not by an exception. The scene must
    // stay usable as loaded, so that the single load of B can still replace it and leave one
    // scene.
    Unload("A");
    EXPECT_EQ(failures, 1) << "the only scene cannot go";
    Load("B");
    EXPECT_EQ(SceneManager::Get().sceneCount(), 1);
}

} // namespace

} // namespace Testing
