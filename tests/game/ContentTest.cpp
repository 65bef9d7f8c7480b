/*
 * Checks the shipped content inside the running game: that table rows lead to assets, that assets
 * load, that texts have their glyphs and fit, and that maps can be walked and drawn within a
 * budget. A common fixture holds the helpers for tables and texts; two parameterised ones repeat
 * their tests for each language and each map. Those two drive the game by events, clicks and
 * simulated time, then judge the scene that results.
 */
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/flat/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/language/LanguageCommon.h"
#include "framework/presentation/language/LanguageComp.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/tables/Tables.h"
#include "game/map/prefab_map.h"
#include "game/state/GameConfig.h"
#include "game/windows/lists/MyLayerRank.h"
#include "game/windows/lists/RankItem.h"
#include "tests/game/WholeGameTest.h"

#include <filesystem>

namespace Testing {
namespace {

class ContentTest : public WholeGameTest {
protected:
    static cfg::Tables& tables() { return qv::config().tables(); }

    template <class T> static void ExpectRowsLoad(const auto& table) {
        // Without this, an empty table would pass, as the loop would have nothing to test.
        EXPECT_FALSE(table.DataList().empty());
        for (const auto& row : table.DataList()) {
            EXPECT_TRUE(Resources::Get().Load<T>(row->path)) << row->id;
        }
    }

    /// Wakes the texts of the other states of buttons and cells, which are translated only then.
    static void ShowAllOf(const SceneObject& window) {
        for (const auto& label : window.GetComponentsInChildren<LanguageComp>(true)) {
            // Climbs from the label to the window and switches on each node between them, because
            // a label shows only if its ancestors are active too. The window itself is left as it
            // is. The climb ends because each label was found at or below the window.
            for (SceneObject* node = &label->sceneObject(); node != &window; node = node->parent()) {
                node->SetActive(true);
            }
        }
    }

    // Inactive texts are examined as well, and a failure names the label by its path in the scene.
    static void ExpectTextsFit() {
        for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
            for (const Ref<Text>& label : root->GetComponentsInChildren<Text>(true)) {
                EXPECT_TRUE(label->hasAllGlyphs() && !label->overflows())
                    << label->sceneObject().path() << ": " << label->text();
            }
        }
    }
};

TEST_F(ContentTest, EveryRowLeadsToAnAssetThatLoads) {
    ExpectRowsLoad<Sprite>(tables().TbImg());
    ExpectRowsLoad<AudioClip>(tables().TbAudio());
    ExpectRowsLoad<Template>(tables().TbPrefab());
    ExpectRowsLoad<Template>(tables().TbWindow());
    for (const auto& row : tables().TbPayment().DataList()) {
        EXPECT_TRUE(Resources::Get().Load<Sprite>(row->img)) << row->productId;
    }
    // Skins are numbered from 0, and each needs a shop row, a picture and a prefab. Skin 3, for
    // example, needs the rows "player3" and "prefab_player3".
    for (int skin = 0; skin < GameConfig::instance().player_skin_num; ++skin) {
        EXPECT_TRUE(tables().TbShop().GetOrDefault(skin)) << skin;
        EXPECT_TRUE(tables().TbImg().GetOrDefault("player" + std::to_string(skin))) << skin;
        EXPECT_TRUE(tables().TbPrefab().GetOrDefault("prefab_player" + std::to_string(skin))) << skin;
    }
}

TEST_F(ContentTest, EveryAssetLoadsAndEveryTemplateInstantiates) {
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false); // Bases and parts are not meant to run alone.
    const std::string folder = ShippedAssetFolders().front();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().lexically_relative(folder);
        // The desktop's classes are not in this program.
        if (!entry.is_regular_file() || file.starts_with("prefab/desktop/")) {
            continue;
        }
        // Assets are asked for without their suffix, so the name is cut at its first dot:
        // "prefab/map/Map.prefab.json" becomes "prefab/map/Map". A folder with a dot in its name
        // would be cut too early.
        const std::string path = file.substr(0, file.find('.'));
        EXPECT_TRUE(Resources::Get().Load(path)) << file;
        if (file.ends_with(".prefab.json")) {
            Resources::Get().Require<Template>(path)->Instantiate(shelf->transform());
        }
    }
}

TEST_F(ContentTest, TheMenuIsBatchedIntoFewDraws) {
    RunSeconds(1);
    display.Capture();
    RunFrames();
    // The lower bound catches a frame in which next to nothing was drawn, which would otherwise
    // pass as a cheap one.
    EXPECT_THAT(Renderer::Get().counts().drawCalls, testing::AllOf(testing::Gt(1), testing::Le(15)));
}

TEST_F(ContentTest, TheAssetsStayUnderFiveMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssetFolders().front())) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LT(bytes, 5'000'000U);
}

/// Each is read as the default of its class, and named with the file, the node and the member.
TEST_F(ContentTest, ANumberThatMakesNoSenseInATemplateIsNamedAndReadAsItsDefault) {
    // The second text of each pair is pasted into the template as it stands, so it has to be a
    // complete JSON member with its key in quotes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Detetor", R"("Points": 2147483647)"},
        {"Detetor", R"("FOVAngle": -60)"},
        {"ParticleSystem", R"("count": 2000000000)"},
        {"ParticleSystem", R"("lifetime": 1e-30)"},
        {"Camera", R"("fieldOfView": 0)"},
        {"Camera", R"("nearClipPlane": -1)"},
        {"FrameAnim", R"("iFrameOneCount": 0)"},
        {"FrameAnim", R"("intervalFrameCount": 2147483647)"},
        {"Game.CircleRadarView", R"("_segments": -5)"},
        {"Game.DoorView", R"("_speedFading": 2)"},
    };
    for (const auto& [component, member] : cases) {
        WriteAsset(
            "odd.prefab.json",
            fmt::format(R"({{"children": [{{"name": "part", "components": {{"{}": {{{}}}}}}}]}})", component, member));
        const auto odd = Resources::Get().Require<Template>("odd");
        // Takes what stands between the first two quotes: the second quote of "Points" is at index
        // 7, so six characters are taken from index 1.
        const std::string name(member.substr(1, member.find('"', 1) - 1));
        const Type& type = *Type::FindByAnyName(std::string(component));
        const Object& read = *odd->root().transform().Find("part")->sceneObject().GetComponent(type);
        // The expected default is read from a newly created object of the same class, so the test
        // need not change when a default does.
        EXPECT_EQ(type.FindMember(name)->Get(&read).ToString(),
                  type.FindMember(name)->Get(type.Create().get()).ToString())
            << member;
        // Exactly one error is expected for each case, so a second complaint about the same number
        // fails too.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                          R"(odd.prefab.json: node "odd/part": {}.{} = )", component, name))))
            << member;
        // Each case writes its template under the same name, so the loaded one has to go, or the
        // next case could be given this one again.
        Resources::Get().Unload(*odd);
    }
}

class LanguageContentTest : public ContentTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(LanguageContentTest, EveryTextIsTranslatedAndHasItsGlyphs) {
    const auto label = Node("text_level").GetComponent<Text>();
    for (const auto& row : tables().TbLanguage().DataList()) {
        // The parameter is the name of a language, which is also the name of the column that holds
        // its texts.
        label->text(row->GetOrDefault(GetParam())->AsText());
        EXPECT_FALSE(label->text().empty()) << row->id;
        EXPECT_TRUE(label->hasAllGlyphs()) << label->text();
    }
    for (const char* name : RankItem::playerName2) {
        EXPECT_TRUE(tables().TbLanguage().GetOrDefault(name)) << name;
    }
}

TEST_P(LanguageContentTest, EveryWindowBindsAndItsTextsFit) {
    qv::language().SetCustomLanguage(std::string(GetParam()));
    // Large numbers are set before any window opens, so that the texts are measured with many
    // digits in them.
    save().gameLevel(888);
    save().playerSpeedLevel(99);
    save().playerDetetorLevel(100);
    qv::pay().SetGold(88888);
    qv::events().Event(LocalKey::Event::ShowBtn);
    RunSeconds(121); // The gift is ready.
    for (const auto& row : tables().TbWindow().DataList()) {
        Open(row->id, MyLayerRank::kShowOnly);
        // A window's node bears its row's id with "(Clone)" appended. A window that has already
        // closed leaves no such node, and has nothing to show.
        if (const auto nodes = Nodes(row->id + "(Clone)"); !nodes.empty()) {
            ShowAllOf(*nodes.front());
        }
        EXPECT_EQ(IsOpen(row->id), row->id != LocalKey::Window::LayerFullscreenAds)
            << row->id; // That one closes itself.
    }
    ExpectTextsFit();

    const auto name = Node("text_name").GetComponent<Text>();
    // Each name is tried in the same label, because the windows opened above need not have shown
    // all of them.
    for (const char* key : RankItem::playerName2) {
        name->text(qv::language().Get(key));
        EXPECT_FALSE(name->overflows()) << name->text();
    }
    for (const char* key : {"Video is not ready", "Video playback failure", "Gold is not enough"}) {
        qv::ui::Tip(qv::language().Get(key));
        // Each tip gets half a second to appear and is checked before the next is raised, so a
        // text that does not fit can be traced to its tip.
        RunSeconds(0.5);
        ExpectTextsFit();
    }
    cfg::DialogNotifyInfo quitting; // As the desktop asks while the save cannot be written.
    quitting.SContent = "Latest progress not saved";
    quitting.SConfirmTxt = "ClickRetry";
    quitting.SCancelTxt = "ClickQuitAnyway";
    qv::ui::ShowDialogNotify(quitting);
    RunSeconds(0.5);
    ExpectTextsFit();
}

// The language names become part of the test names, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, LanguageContentTest, testing::ValuesIn(LanguageCommon::Languages_android),
                         [](const auto& info) { return std::string(info.param); });

/// A match on the map of that number, at a level with all seven hiders.
class MapContentTest : public ContentTest, public testing::WithParamInterface<int> {
protected:
    prefab_map& StartMatch(GameStatus mode) {
        // Map numbers run from 1 to 5, which gives the levels 51 to 55.
        save().gameLevel(50 + GetParam());
        do { // The mode is drawn by lot.
            // Each try first takes down the map and goes back to the menu. This also lets
            // StartMatch be called while a match is still running, as the drawing test does for
            // its second mode.
            qv::events().Event(LocalKey::Event::HideMap);
            qv::events().Event(LocalKey::Event::ShowBtn);
            RunFrames(3);
            Click("btn_start");
            RunFrames(3);
        } while (match().gameStatus != mode);
        return *Node("prefab_map" + std::to_string(GetParam()) + "(Clone)").GetComponent<prefab_map>();
    }

    static bool IsReachable(Vec3 from, Vec3 to) {
        const std::vector<Vec3> way = NavMesh::CalculatePath(from, to);
        // Both ends of the path are compared with the points asked for, so a path that stops short
        // of its goal does not count. The margin of 0.3 allows for ends that are shifted slightly
        // onto the walkable surface.
        return !way.empty() && glm::distance(way.front(), from) < 0.3f && glm::distance(way.back(), to) < 0.3f;
    }
};

TEST_P(MapContentTest, EverySlotAndSpawnPointIsReachableFromTheSeekers) {
    const prefab_map& map = StartMatch(GameStatus::Hide);
    const Vec3 start = map.SeekPos->position();
    // Fewer slots than the seven hiders end the test here. The position tested below is that of
    // each slot's first child, so a slot needs at least one.
    ASSERT_GE(map.HidePos->childCount(), 7);
    for (int slot = 0; slot < map.HidePos->childCount(); ++slot) {
        EXPECT_TRUE(IsReachable(start, map.HidePos->GetChild(slot)->GetChild(0)->position())) << "slot " << slot;
    }
    for (int spawn = 0; spawn < 500; ++spawn) {
        const auto point = NavMesh::SamplePosition(prefab_map::GetTargetPoint(), 10);
        // This has to be an assertion that ends the test, since the point is dereferenced on the
        // next line.
        ASSERT_TRUE(point);
        EXPECT_TRUE(IsReachable(start, *point)) << point->x << ", " << point->z;
    }
}

TEST_P(MapContentTest, AMatchKeepsToTheDrawingBudget) {
    for (const GameStatus mode : {GameStatus::Hide, GameStatus::Seek}) {
        StartMatch(mode);
        DrawCounts busiest;
        // The first frames have the widest view; the late ones the most pickups, cages and footprints.
        for (int sample = 0; sample < 15; ++sample) {
            qv::events().EventNow(LocalKey::Event::GetStar);
            display.Capture();
            RunFrames();
            const DrawCounts counts = Renderer::Get().counts();
            // The two maxima are kept separately and may come from different frames: 50 draws with
            // 9000 triangles and 40 draws with 12000 give 50 and 12000.
            busiest = {std::max(busiest.drawCalls, counts.drawCalls), std::max(busiest.triangles, counts.triangles)};
            RunSeconds(2.9);
        }
        EXPECT_LE(busiest.drawCalls, 60);
        // More than 5000 triangles are demanded as well, so that a match that failed to appear
        // cannot pass as a cheap one.
        EXPECT_THAT(busiest.triangles, testing::AllOf(testing::Gt(5'000), testing::Le(40'000)));
    }
}

// The range leaves out its end, so these are the maps 1 to 5.
INSTANTIATE_TEST_SUITE_P(, MapContentTest, testing::Range(1, 6), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
