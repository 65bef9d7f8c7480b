/*
 * Checks loading through the load module: sharing and releasing assets, folders, missing files,
 * callbacks that throw, and loads still running when the framework restarts. The fixture writes
 * two notes before the framework starts, and Record builds callbacks that collect assets and
 * failure texts in its fields. Asynchronous loads move on only as frames run, so each test chooses
 * how many frames pass before it looks at those fields.
 */
#include "framework/presentation/load/LoadCommon.h"
#include "engine/resources/Resources.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/LoadResourceTask.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using testing::Contains, testing::ElementsAre, testing::SizeIs;

class LoadCommonTest : public FrameworkTest {
protected:
    void SetUp() override {
        WriteAsset("notes/a.txt", "A");
        WriteAsset("notes/b.txt", "B");
        StartFramework();
    }

    LoadCallbacks Record() {
        return {[this](const std::string&, const std::shared_ptr<Asset>& asset, float, const Value&) {
                    loaded.push_back(asset);
                },
                [this](const std::string&, Enums::LoadStatus, const std::string& text, const Value&) {
                    failures.push_back(text);
                }};
    }

    std::vector<std::shared_ptr<Asset>> loaded;
    std::vector<std::string> failures;
};

TEST_F(LoadCommonTest, LoadsOfOnePathShareAnAssetUntilTheLastHoldIsGivenBack) {
    // With room for nothing in the pool, an asset goes as soon as its last hold is returned.
    // Otherwise the pool could keep it and the weak pointer would not expire.
    qv::load().AssetPool_Capacity(0);
    qv::load().LoadAssetAsync<TextAsset>("notes/a", Record());
    qv::load().LoadAssetAsync("notes/a", Record());
    // One frame starts the two asynchronous loads but finishes neither. The direct load that
    // follows must then yield the very asset that both callbacks receive later.
    RunFrames();
    const std::weak_ptr<Asset> asset = qv::load().LoadAsset("notes/a");
    EXPECT_TRUE(loaded.empty());
    RunFrames(3);
    ASSERT_THAT(loaded, ElementsAre(asset.lock(), asset.lock()));
    loaded.clear();
    // The path is loaded as a text asset, so asking for another type throws. The failed request
    // must not count as a hold, or the three releases below would not be enough.
    EXPECT_THROW(qv::load().LoadAsset<AssetList>("notes/a"), Error);

    // Two asynchronous loads and one direct load make three holds. The asset must be alive before
    // each release and gone after the third.
    for (int hold = 0; hold < 3; ++hold) {
        ASSERT_FALSE(asset.expired());
        qv::load().UnloadAsset(asset.lock());
    }
    EXPECT_TRUE(asset.expired());

    // Loaded with false, the asset outlives the one release that matches its load, even with a
    // pool capacity of 0.
    const std::weak_ptr<Asset> kept = qv::load().LoadAsset<TextAsset>("notes/b", false);
    qv::load().UnloadAsset(kept.lock());
    EXPECT_FALSE(kept.expired());
}

TEST_F(LoadCommonTest, LoadsFolders) {
    qv::load().LoadAssetAllAsync<TextAsset>("notes", Record());
    RunFrames();
    ASSERT_THAT(loaded, SizeIs(1));
    EXPECT_EQ(dynamic_cast<AssetList&>(*loaded[0]).As<TextAsset>(), qv::load().LoadAssets<TextAsset>("notes"));
    EXPECT_EQ(qv::load().LoadAsset<TextAsset>("notes", "b")->text, "B");
    EXPECT_EQ(qv::load().LoadAsset<TextAsset>("notes", "c"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("subName:c-- path:notes")));
}

TEST_F(LoadCommonTest, ReportsAMissingAssetOnceAndCanLoadItLater) {
    // Three bad requests, one direct, one with an empty path and one asynchronous, give two log
    // lines but a single failure callback.
    EXPECT_EQ(qv::load().LoadAsset("notes/c"), nullptr);
    qv::load().LoadAssetAsync("", Record());
    qv::load().LoadAssetAsync("notes/c", Record());
    RunFrames(5);
    EXPECT_THAT(failures, ElementsAre("Can not load asset 'notes/c' from asset bundle which is not exist."));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    // The file appears after the failures, so the load succeeds only if the module did not
    // remember the path as missing.
    WriteAsset("notes/c.txt", "C");
    qv::load().LoadAssetAsync("notes/c", Record());
    RunFrames(3);
    EXPECT_THAT(loaded, SizeIs(1));
}

TEST_F(LoadCommonTest, ThrowingCallbacksCostNoAgentAndNoTask) {
    const auto raise = [](auto&&...) { throw Error("broken"); };
    for (int i = 0; i < 6; ++i) {
        const std::string name = "many/" + std::to_string(i);
        WriteAsset(name + ".txt", "");
        // Each round makes four loads: the same file twice, a missing file and a missing folder.
        // The folder load has just a success callback, which still runs and throws, so six rounds
        // give 6 * 4 = 24 errors.
        for (const std::string& path : {name, name, name + "-missing"}) {
            qv::load().LoadAssetAsync(path, LoadCallbacks(raise, raise));
        }
        qv::load().LoadAssetAllAsync(name + "-folder", LoadCallbacks(raise));
    }
    // This load waits behind all the throwing ones. If a throw kept an agent busy or a task
    // queued, it might never finish.
    qv::load().LoadAssetAsync("notes/a", Record());
    RunFrames(30);
    EXPECT_THAT(loaded, SizeIs(1));
    EXPECT_THAT(log.TakeErrors(), Contains("broken").Times(24));
    EXPECT_EQ(ReferencePool::GetCounters<LoadResourceTask>().UsingReferenceCount, 0);
}

TEST_F(LoadCommonTest, LoadsInFlightAtTheExitNeverCallBack) {
    qv::load().LoadAssetAsync("notes/a", Record());
    RunFrames();
    qv::load().LoadAssetAsync("notes/b", Record());
    StartFramework();
    // Whether the first load arrived before the restart is left open, since Each also accepts an
    // empty list. What must not appear is an asset from the second load.
    EXPECT_THAT(loaded, testing::Each(testing::Pointee(testing::Property(&Asset::path, "notes/a"))));
}

TEST_F(LoadCommonTest, FindsTheNameInASceneAddress) {
    EXPECT_EQ(LoadCommon::GetSceneName("scene/Main.prefab.json"), "Main");
    EXPECT_EQ(LoadCommon::GetSceneName("Main"), "Main");
    EXPECT_EQ(LoadCommon::GetSceneName("scene/"), "");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

} // namespace

} // namespace Testing
