/*
 * Writes small asset files, loads them through Resources and checks what is shared, what is
 * refused and which errors are logged. The tests cover the life of a cached asset, the limits of a
 * path, the layering of templates on their bases, and the reporting of faulty files. TakeErrors
 * empties the log between steps, so each expectation speaks for the calls since the last one. A
 * Probe component shows which values a template gave its objects.
 */
#include "engine/resources/Resources.h"

#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, AssetsAreSharedUntilUnloaded) {
    WriteAsset("notes/b.txt", "second");
    WriteAsset("notes/a.json", "first");
    WriteAsset("notes/deep/c.asset.json", R"({"type": "TextAsset", "text": "third"})");
    WriteAsset("notes/tree.prefab.json", "{}");
    Resources& resources = Resources::Get();

    // The request is completed by a frame, not by the call, and ends up with the same object that
    // Load returns.
    const auto request = resources.LoadAsync("notes/b");
    EXPECT_FALSE(request->isDone);
    RunFrames();
    EXPECT_EQ(request->asset, resources.Load<TextAsset>("notes/b"));
    // A file that exists but holds another type gives null, just like a missing one.
    EXPECT_FALSE(resources.Load<Template>("notes/b"));
    EXPECT_FALSE(resources.Load("notes/none"));

    std::string texts;
    for (const auto& asset : resources.LoadAll("notes", TextAsset::StaticType())) {
        texts += static_cast<TextAsset&>(*asset).text + " ";
    }
    // The texts come in order of path, not in the order of writing, and include the subfolder. The
    // prefab is left out by its type.
    EXPECT_EQ(texts, "first second third ");

    // A weak pointer keeps nothing alive, so notes/a may go, while notes/b stays because the
    // request still holds it.
    const std::weak_ptr unused = resources.Load("notes/a");
    resources.UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(resources.Load("notes/b"), request->asset);
    // Unload drops the asset even though the request holds it. The old object lives on there, and
    // the next Load makes a new one.
    resources.Unload(*request->asset);
    EXPECT_NE(resources.Load("notes/b"), request->asset);
}

TEST_F(ResourcesTest, APathCannotLeaveTheAssetsFolder) {
    const TempFolder outside;
    outside.Write("secret.txt", "secret");
    // Takes the last segment of the path with its slash, so "/x/abc" becomes "../abc". That leads
    // to the same folder when both temporary folders have one parent.
    const std::string sideways = ".." + outside.path().substr(outside.path().rfind('/'));
    for (const std::string& folder : {outside.path(), sideways}) {
        EXPECT_FALSE(Resources::Get().Load(folder + "/secret"));
        EXPECT_TRUE(Resources::Get().LoadAll(folder).empty());
        // One error comes from Load and one from LoadAll.
        EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    }
}

TEST_F(ResourcesTest, ATemplateBuildsOnItsBase) {
    WriteAsset("note.txt", "hello");
    WriteAsset("hat.prefab.json", R"({"components": {"Probe": {"number": 9}}, "children": [{"name": "feather"}]})");
    WriteAsset("figure.prefab.json", R"({"tag": "NPC", "components": {"Probe": {"number": 1, "target": "body/head"}},
        "children": [{"name": "body", "children": [{"name": "head"}]}]})");
    // The name "body/head" is a path to a node that figure already has, so hat is laid over that
    // head. Nothing in figure is called "spare", so that entry becomes a new child.
    WriteAsset("skin.prefab.json", R"({"base": "figure", "layer": "Victim", "components": {"Probe": {"text": "note"}},
        "children": [{"name": "body/head", "base": "hat", "position": [0, 1, 0]},
                     {"name": "spare", "base": "hat", "active": false}]})");
    // Empties the history first, so that the check after Require shows that loading a template
    // creates no Probe.
    Probe::TakeHistory();
    const auto skin = Resources::Get().Require<Template>("skin");
    EXPECT_THAT(Probe::TakeHistory(), testing::IsEmpty());

    const auto object = skin->Instantiate();
    const auto probe = object->GetComponent<Probe>();
    EXPECT_EQ(object->name(), "skin(Clone)");
    EXPECT_EQ(object->tag(), "NPC");
    EXPECT_EQ(object->layer(), Layers::Index("Victim"));
    // The skin sets only the text, so the number comes from figure. It was already in place when
    // the Probe was created.
    EXPECT_EQ(probe->numberAtCreation, 1);
    EXPECT_EQ(probe->text->text, "hello");
    EXPECT_EQ(probe->target, object->transform().Find("body/head"));
    EXPECT_EQ(probe->target->position(), kUp);
    EXPECT_EQ(probe->target->GetComponent<Probe>()->number, 9);
    // The feather is not switched off itself. It is inactive because its parent, spare, is.
    EXPECT_FALSE(object->transform().Find("spare/feather")->sceneObject().activeInHierarchy());
}

TEST_F(ResourcesTest, AFaultyTemplateIsReportedWithItsFileAndPlace) {
    const auto inChild = [](const std::string& keys) { return R"({"children": [{"name": "arm", )" + keys + "}]}"; };
    // The fault sits in a child named "arm", so that the message has to give the path "bad/arm".
    // In the friends case "." is the arm, which has a Probe, and ".." is the root, which has none,
    // hence index 1. The value 1e39 is above the largest float, about 3.4e38, so it fails before
    // the limit of 100000 is looked at.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n  \"name\": }", "line 2"},
        {inChild(R"("colour": 1)"), R"(node "bad/arm": a node has no "colour")"},
        {inChild(R"("position": [1, 2])"), R"(node "bad/arm": position: expected 3 numbers)"},
        {inChild(R"("components": {"Nope": {}})"), R"(node "bad/arm": there is no component class "Nope")"},
        {inChild(R"("components": {"Probe": {"numbr": 1}})"), R"(Probe has no member "numbr")"},
        {inChild(R"("components": {"Probe": {"number": "x"}})"), R"("bad/arm": Probe: number: expected a number)"},
        {inChild(R"("components": {"Probe": {"friends": [".", ".."]}})"), R"(friends: 1: the node ".." has no Probe)"},
        {inChild(R"("components": {"Probe": {"text": "none"}})"), R"(text: the TextAsset "none" is missing)"},
        {inChild(R"("base": "./bad")"), "depends on itself"},
        {inChild(R"("position": [1e39, 0, 0])"), R"(node "bad/arm": position: 1E+39 is not a valid float)"},
        {inChild(R"("scale": [1, 2147483648, 1])"), R"(node "bad/arm": scale: 2147483648 lies beyond 100000)"},
        {inChild(R"("rotation": [0, 0, -1e6])"), R"(node "bad/arm": rotation: -1000000 lies beyond 100000)"},
    };
    for (const auto& [content, message] : cases) {
        StartEngine(); // The last engine knows the file as faulty.
        WriteAsset("bad.prefab.json", content);
        EXPECT_FALSE(Resources::Get().Load<Template>("bad"));
        EXPECT_THAT(log.TakeErrors(), Contains(AllOf(HasSubstr("bad.prefab.json: "), HasSubstr(message))));
    }
    EXPECT_THAT(Resources::Get().faultyFiles(), testing::ElementsAre("bad.prefab.json"));
}

TEST_F(ResourcesTest, AFaultyFileIsReadAndNamedOnce) {
    WriteAsset("notes/bad.asset.json", "{");
    WriteAsset("user.prefab.json", R"({"components": {"Probe": {"text": "notes/bad"}}})");
    Resources& resources = Resources::Get();
    EXPECT_FALSE(resources.Load<TextAsset>("notes/bad"));
    EXPECT_FALSE(resources.Load("notes/bad"));
    EXPECT_THAT(resources.LoadAll("notes"), testing::IsEmpty());
    // Three requests, by type, without a type and by folder, leave a single message.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("notes/bad.asset.json: ")));

    // An asset that refers to it is named too, as faulty for that reason.
    EXPECT_FALSE(resources.Load<Template>("user"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("user.prefab.json: "), HasSubstr("notes/bad"))));
    EXPECT_THAT(resources.faultyFiles(), ElementsAre("notes/bad.asset.json", "user.prefab.json"));

    // Files do not change while the game runs: one mended on disk is not read again.
    WriteAsset("notes/bad.asset.json", R"({"type": "TextAsset", "text": "mended"})");
    const auto request = resources.LoadAsync("notes/bad");
    RunFrames();
    // A request for a faulty file still finishes. Being done does not mean that there is an asset.
    EXPECT_TRUE(request->isDone);
    EXPECT_FALSE(request->asset);
}

} // namespace
} // namespace Testing
