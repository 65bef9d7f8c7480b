/*
 * Checks who may take a pickup and what it gives. Pickups are shown at chosen places, a figure is
 * moved onto them, and a few frames run so that the touch is noticed. A prop whose ad mark is on
 * gives its effect only after a watched video, so those tests script the native side and send its
 * report themselves.
 */
#include "framework/sdk/pay/IPayCommon.h"
#include "game/pickups/CoinView.h"
#include "game/pickups/Prop.h"
#include "tests/game/MatchTest.h"
#include "tests/support/ScriptedNativeSide.h"

namespace Testing {

namespace {

using PickupsTest = MatchTest;

TEST_F(PickupsTest, OnlyThePlayerTakesACoinAndTheSeekerCanHearIt) {
    StartMatch(GameStatus::Hide);
    // Shared with the handler, which may still be subscribed when the test body has ended.
    const auto noise = std::make_shared<Vec3>(0);
    qv::events().On(LocalKey::Event::GetCoin, [noise](TEventArgs& e) { *noise = e.OneData<Vec3>(); });
    const double gold = qv::pay().GetGold();
    const auto coin = ShowPickup("prefab_coin2", {5, 0, 5});
    Move(hider(1), {5, 0, 5});
    // The hider stands right on the coin for three frames and must not take it.
    RunFrames(3);
    ASSERT_TRUE(coin->Available());

    Move(player(), {5, 0, 5});
    RunFrames(3);
    EXPECT_FALSE(coin->Available());
    EXPECT_EQ(*noise, Vec3(5, 0.5f, 5));
    EXPECT_TRUE(qv::prefab().GetEntity("prefab_sparks"));
    // The gold is checked only after the sparks have had time to play and go back to their pool.
    RunSeconds(2);
    EXPECT_EQ(qv::pay().GetGold(), gold + 5);
    EXPECT_FALSE(qv::prefab().GetEntity("prefab_sparks"));
}

TEST_F(PickupsTest, EachPropGivesItsBadge) {
    StartMatch(GameStatus::Hide);
    for (const auto& [id, badge] : {std::pair("prefab_prop0", player().shield),
                                    {"prefab_prop1", player().speed},
                                    {"prefab_prop2", player().star}}) {
        EXPECT_FALSE(badge->activeSelf());
        // Without its ad mark the prop is given at once, and no video comes into it.
        ShowPickup(id, player().transform().position()).As<Prop>()->ad->SetActive(false);
        RunFrames(3);
        EXPECT_TRUE(badge->activeSelf()) << id;
    }
    EXPECT_EQ(map->getprop->childCount(), 3);
}

// The constructor sets the native side before SetUp starts the engine. The destructor stops the
// engine itself, because the scripted side is a member here and is gone by the time a base
// destructor runs.
class VideoPropTest : public MatchTest {
protected:
    VideoPropTest() { nativeSide = &native; }
    ~VideoPropTest() override { StopEngine(); }

    Ref<Prop> TouchShieldProp() {
        const auto prop = ShowPickup("prefab_prop0", player().transform().position()).As<Prop>();
        prop->ad->SetActive(true);
        RunFrames(3);
        return prop;
    }

    void EndVideo() {
        ScriptedNativeSide::SendCallback(R"(["AdsCommon","onVideoCompleted",[true]])");
        RunSeconds(0.5);
    }

    ScriptedNativeSide native;
};

TEST_F(VideoPropTest, ThePropStaysUntilAVideoHasBeenWatched) {
    StartMatch(GameStatus::Hide);
    native.replies["IsVideoReady"] = "[false]";
    const auto prop = TouchShieldProp();
    native.replies["IsVideoReady"] = "[true]";
    // Stepping away and back makes a second touch, this time with a video ready. Still nothing is
    // granted until the video's end is reported.
    Move(player(), {5, 0, 5});
    RunFrames(2);
    Move(player(), prop->transform().position());
    RunFrames(2);
    EXPECT_TRUE(prop->Available());

    EndVideo();
    EXPECT_TRUE(player().shield->activeSelf());
    EXPECT_FALSE(prop->Available());
}

TEST_F(VideoPropTest, AVideoThatOutlastsItsMatchGrantsNothing) {
    native.replies["IsVideoReady"] = "[true]";
    StartMatch(GameStatus::Hide);
    const auto prop = TouchShieldProp();
    EndMatch();
    StartMatch(GameStatus::Hide);
    // The pool must hand out the same prop again. Only then does the late report meet a prop that
    // is in use in the new match, which must neither take it as its own nor vanish.
    ASSERT_EQ(ShowPickup("prefab_prop0", {5, 0, 5}), prop);
    EndVideo();
    EXPECT_FALSE(player().shield->activeSelf());
    EXPECT_TRUE(prop->Available());
}

} // namespace

} // namespace Testing
