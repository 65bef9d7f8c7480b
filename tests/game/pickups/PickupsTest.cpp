#include "framework/sdk/pay/IPayCommon.h"
#include "game/pickups/CoinView.h"
#include "game/pickups/Prop.h"
#include "tests/game/MatchTest.h"

namespace Testing {

namespace {

using PickupsTest = MatchTest;

TEST_F(PickupsTest, OnlyThePlayerTakesACoinAndTheSeekerCanHearIt) {
    StartMatch(GameStatus::Hide);
    const auto noise = std::make_shared<Vec3>(0);
    qv::events().On(LocalKey::Event::GetCoin, [noise](TEventArgs& e) { *noise = e.OneData<Vec3>(); });
    const double gold = qv::pay().GetGold();
    const auto coin = ShowPickup("prefab_coin2", {5, 0, 5});
    Move(hider(1), {5, 0, 5});
    RunFrames(3);
    ASSERT_TRUE(coin->Available());

    Move(player(), {5, 0, 5});
    RunFrames(3);
    EXPECT_FALSE(coin->Available());
    EXPECT_EQ(*noise, Vec3(5, 0.5f, 5));
    EXPECT_TRUE(qv::prefab().GetEntity("prefab_sparks"));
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
        ShowPickup(id, player().transform().position()).As<Prop>()->ad->SetActive(false);
        RunFrames(3);
        EXPECT_TRUE(badge->activeSelf()) << id;
    }
    EXPECT_EQ(map->getprop->childCount(), 3);
}

} // namespace

} // namespace Testing
