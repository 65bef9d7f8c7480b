/*
 * Loads sprites by row id and checks when the callback is called and which targets accept a
 * picture. The small flag is reached in two ways, as a file of its own and as a part of a sheet.
 * The fixture notes the path of each sprite it gets, or "none" for an empty answer.
 */
#include "framework/presentation/image/ImageCommon.h"
#include "engine/render/flat/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/qv.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

/// Red above blue.
constexpr std::string_view kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)";

class ImageCommonTest : public FrameworkTest {
protected:
    void SetUp() override {
        WriteAsset("sheet/flag.svg", kFlag);
        AddRows(
            "tbimg",
            R"({"id": "alone", "path": "sheet/flag"}, {"id": "flag", "imagePlist": "sheet"}, {"id": "lost", "imagePlist": "sheet"})");
        StartFramework();
    }

    int Load(std::string_view id) {
        return qv::image().LoadSprite(
            id, [this](const std::shared_ptr<Sprite>& sprite) { got.push_back(sprite ? sprite->path() : "none"); });
    }

    std::vector<std::string> got;
};

TEST_F(ImageCommonTest, SheetsAnswerAtOnceAndFilesLaterUnlessCancelledOrMissing) {
    // A sheet answers inside the call, so there is no load to cancel and the id is 0. A name that
    // the sheet lacks gets an empty sprite just as soon.
    EXPECT_EQ(Load("flag"), 0);
    EXPECT_EQ(Load("lost"), 0);
    qv::image().CancelLoad(Load("alone"));
    Load("alone");
    // An unknown id logs an error and never calls back.
    Load("unknown");
    EXPECT_THAT(got, testing::ElementsAre("sheet/flag", "none"));
    RunFrames(5);
    EXPECT_THAT(got, testing::ElementsAre("sheet/flag", "none", "sheet/flag"));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(ImageCommonTest, PutsAPartOfAPictureOnATargetThatCanTakeIt) {
    const auto target = SceneObject::Create("Target");
    const auto gone = SceneObject::Create("Gone");
    qv::image().SetImgForTarget(target->transform(), "alone", {{0, 0}, {4, 2}});
    qv::image().SetImgForTarget(gone->transform(), "alone");
    // The target dies while its picture is loading.
    gone->Destroy();
    // A label is no image, so no load starts.
    EXPECT_EQ(qv::image().SetImgForTarget(*SceneObject::Create("Label")->AddComponent<Text>(), "alone"), 0);
    RunFrames(5);
    const Bitmap part = ImageCommon::ScaleTexture(*target->GetComponent<Image>()->sprite(), 2, 1)->Rasterize(1);
    // The part spans y from 0 to 2 and is blue, though blue is the lower half: y counts up from
    // the bottom edge.
    EXPECT_THAT(part.pixels, testing::ElementsAre(Pixel{0, 0, 255, 255}, Pixel{0, 0, 255, 255}));
}

TEST_F(ImageCommonTest, DecodesBase64) {
    const auto dot = ImageCommon::Base64ToSprite(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNg+M8AAAICAQB7CYF4AAAAAElFTkSuQmCC");
    EXPECT_THAT(dot->Rasterize(1).pixels, testing::ElementsAre(Pixel{0, 255, 0, 255}));
    // Data that holds no picture throws instead of giving an empty sprite.
    EXPECT_THROW(ImageCommon::Base64ToSprite("AAAA"), Error);
}

} // namespace

} // namespace Testing
