/*
 * Checks the maths of rotations and then the tree of transforms built on it: world poses,
 * reparenting, lookup by path, copying and the loading of scenes. Most tests build a few nodes
 * with NewNode, change an ancestor and read the world values of a descendant, so they fail if a
 * stale pose is kept. SetParent keeps the world pose by default, and keeps the local values when
 * its second argument is false.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <optional>

namespace Testing {
namespace {

using HierarchyTest = EngineTest;

// Compares by distance, as rotations leave small rounding errors in each component.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

Transform& NewNode(std::string name, const Ref<Transform>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->transform();
}

TEST(MathTest, AnglesFollowTheLeftHandedConvention) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp));
    // The turn about z takes right to up, the one about x takes up to forward, and the one about y
    // takes forward back to right.
    EXPECT_THAT(Euler({90, 90, 90}) * kRight, IsNear(kRight)) << "z, then x, then y";
    // At an x angle of 90 or 270 the turns about y and z share one axis, so many pairs give the
    // same rotation. The last two entries expect the whole turn in y and zero in z.
    for (const Vec3& angles : {Vec3(0), Vec3(55, 0, 0), Vec3(350, 200, 30), Vec3(270, 135, 0), Vec3(90, 45, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles));
    }
    // Looking straight up or down is the special case, since the direction is then parallel to the
    // up axis.
    for (const Vec3& direction : {kRight, -kForward, kUp, -kUp, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    }
}

TEST_F(HierarchyTest, WorldPosesFollowTheirParentsAndCanSurviveReparenting) {
    Transform& parent = NewNode("parent");
    Transform& child = NewNode("child", parent);
    child.localPosition({0, 0, 1});
    const auto version = child.version();
    parent.position({10, 0, 0});
    parent.eulerAngles({0, 90, 0});
    parent.localScale(Vec3(2));
    // The child's offset of 1 forward is doubled by the scale and turned to the right, which gives
    // 10 + 2 = 12.
    EXPECT_THAT(child.position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_NE(child.version(), version);

    child.SetParent(nullptr);
    EXPECT_THAT(child.localPosition(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(child.localScale(), IsNear(Vec3(2)));
    EXPECT_THAT(child.forward(), IsNear(kRight));
    child.SetParent(parent, false);
    // The local position 12, 0, 0 is kept, doubled to 24 and turned from right to backward, then
    // added to the parent's 10, 0, 0.
    EXPECT_THAT(child.position(), IsNear(Vec3(10, 0, -24)));
    // A node cannot go below its own descendant, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), Error);
}

TEST_F(HierarchyTest, WorldRotationAndScaleFollowEachAncestor) {
    Transform& top = NewNode("top");
    Transform& middle = NewNode("middle", top);
    Transform& child = NewNode("child", middle);
    child.localEulerAngles({0, 90, 0});
    child.localScale(Vec3(2));
    EXPECT_THAT(child.forward(), IsNear(kRight));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(2)));

    top.eulerAngles({0, 90, 0});
    middle.localScale({1, 3, 1});
    // Two quarter turns about y, one from top and one from the child, add up to a half turn.
    EXPECT_THAT(child.forward(), IsNear(-kForward));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(2, 6, 2)));
    EXPECT_THAT(child.TransformPoint(kForward), IsNear(child.position() - 2.0f * kForward));

    middle.SetParent(nullptr, false);
    EXPECT_THAT(child.forward(), IsNear(kRight));
    // Middle is detached at this point, so the new scale must not reach the child until middle
    // returns to top. Then 2, 6, 2 becomes 10, 30, 10.
    top.localScale(Vec3(5));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(2, 6, 2)));
    middle.SetParent(top, false);
    EXPECT_THAT(child.forward(), IsNear(-kForward));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(10, 30, 10)));
}

TEST_F(HierarchyTest, TheWorldScaleOfATurnedChildLiesAlongItsOwnAxes) {
    Transform& parent = NewNode("parent");
    Transform& child = NewNode("child", parent);
    parent.localScale({2, 1, 1});
    child.localEulerAngles({0, 90, 0});
    // The quarter turn lays the child's z axis along the parent's x, so the parent's 2 shows up in
    // z.
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(1, 1, 2)));
    child.localScale({1, 1, -3});
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(1, 1, -6)));
}

TEST_F(HierarchyTest, AReparentedChildKeepsItsWorldScaleAlongItsOwnAxes) {
    // Turned a quarter about y, the child's x axis lies along the world's z and its z axis along the world's x.
    struct Case {
        std::optional<Vec3> formerParentScale;
        std::optional<Vec3> newParentScale;
        Vec3 localScale;
        Vec3 worldScale;
        Vec3 newLocalScale;
    };
    // In the second case the world scale is 1, 1, 4 and the new parent stretches z by 4. The
    // child's x axis lies along that z, so its local x becomes 1 / 4, while its z axis lies along
    // the unscaled x and keeps 4. The third case shows that a negative sign survives.
    const std::array cases{
        Case{std::nullopt, Vec3(2, 1, 1), {1, 1, 2}, {1, 1, 2}, {1, 1, 1}},
        Case{Vec3(2, 1, 1), Vec3(1, 1, 4), {1, 1, 2}, {1, 1, 4}, {0.25f, 1, 4}},
        Case{Vec3(2, 1, 1), Vec3(1, 1, 4), {1, 1, -3}, {1, 1, -6}, {0.25f, 1, -6}},
        Case{Vec3(2, 1, 1), Vec3(3), {1, 1, 2}, {1, 1, 4}, {1.0f / 3, 1.0f / 3, 4.0f / 3}},
        Case{Vec3(2, 1, 1), std::nullopt, {1, 1, 2}, {1, 1, 4}, {1, 1, 4}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& next = cases[i];
        // No scale means no parent, so the same code covers a child that starts or ends at the
        // root.
        const auto parentScaled = [](std::string name, std::optional<Vec3> scale) -> Ref<Transform> {
            if (!scale) {
                return nullptr;
            }
            Transform& parent = NewNode(std::move(name));
            parent.localScale(*scale);
            return parent;
        };
        Transform& child = NewNode("child", parentScaled("former", next.formerParentScale));
        child.localEulerAngles({0, 90, 0});
        child.localScale(next.localScale);
        ASSERT_THAT(child.lossyScale(), IsNear(next.worldScale));

        child.SetParent(parentScaled("new", next.newParentScale));
        EXPECT_THAT(child.localScale(), IsNear(next.newLocalScale));
        EXPECT_THAT(child.lossyScale(), IsNear(next.worldScale));
        EXPECT_THAT(child.forward(), IsNear(kRight));
    }
}

TEST_F(HierarchyTest, PathLookupBacktracksAndSkipsDestroyedChildren) {
    Transform& root = NewNode("root");
    // Three children share the name "line", and the first has no slider. The search must go back
    // and try the next one instead of stopping at the first match.
    NewNode("other", NewNode("line", root));
    Transform& doomed = NewNode("slider", NewNode("line", root));
    Transform& wanted = NewNode("slider", NewNode("line", root));
    EXPECT_EQ(root.Find("line/slider"), &doomed);
    doomed.sceneObject().Destroy();
    EXPECT_EQ(root.Find("line/slider"), &wanted);
    // Find matches from the direct children on, so a grandchild's bare name finds nothing.
    EXPECT_FALSE(root.Find("slider"));

    wanted.parent()->SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), wanted.parent());
    EXPECT_THROW(root.GetChild(3), Error);
}

TEST_F(HierarchyTest, InstantiationCopiesSettingsAndRemapsInnerReferences) {
    const auto outsider = NewProbe("outsider");
    const auto original = NewProbe("original");
    const auto child = NewProbe("child", original->transform(), false);
    original->number = 5;
    original->target = child->transform();
    original->friends = {child, outsider};
    original->listeners.Add([] {});

    // The copy is placed below a part of the original itself, so the new nodes must not be copied
    // in turn.
    const auto copy = SceneObject::Instantiate(original->sceneObject(), child->transform())->GetComponent<Probe>();
    child->sceneObject().SetActive(true);
    const auto copiedChild = copy->transform().GetChild(0);
    EXPECT_EQ(copy->name(), "original(Clone)");
    EXPECT_EQ(copy->numberAtCreation, 5);
    EXPECT_EQ(copy->target, copiedChild);
    // A reference into the copied tree moves to the matching copy, while one to an object outside
    // still points to that object.
    EXPECT_THAT(copy->friends, testing::ElementsAre(copiedChild->GetComponent<Probe>(), outsider));
    // The copy has the state that child had when it was copied. Activating child afterwards does
    // not change it.
    EXPECT_FALSE(copiedChild->sceneObject().activeSelf());
    EXPECT_TRUE(copy->listeners.empty());
}

TEST_F(HierarchyTest, ScenesLoadAdditivelyAndKeptObjectsOutliveThem) {
    WriteAsset("scene/First.prefab.json", R"({"children": [
        {"name": "kept", "components": {"Probe": {"target": "../left"}}}, {"name": "left"}]})");
    WriteAsset("scene/Second.prefab.json", "{}");
    SceneManager& scenes = SceneManager::Get();
    const auto first = scenes.Load("First");
    const auto kept = SceneObject::Find("kept");
    const auto left = kept->GetComponent<Probe>()->target;
    EXPECT_EQ(left, &SceneObject::Find("left")->transform());
    kept->KeepAcrossLoads();

    // First is the only scene loaded so far, so this request fails. The same request succeeds
    // below, once Second is there.
    const auto tooEarly = scenes.UnloadAsync("First");
    const auto missing = scenes.LoadAsync("Third");
    const auto second = scenes.LoadAsync("Second");
    EXPECT_FALSE(second->isDone);
    RunFrames();
    EXPECT_TRUE(second->succeeded && missing->isDone);
    EXPECT_FALSE(tooEarly->succeeded || missing->succeeded);
    EXPECT_EQ(scenes.activeScene(), first);

    scenes.UnloadAsync("First");
    RunFrames();
    // The references to the scene and to left turn empty with the unload, while kept stays,
    // although its Probe pointed at left.
    EXPECT_FALSE(first || left);
    EXPECT_TRUE(kept);
    EXPECT_EQ(scenes.activeScene()->name(), "Second");
}

} // namespace
} // namespace Testing
