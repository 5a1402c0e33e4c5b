/*
 * Draws sprites, images, masks, tiles and beams and compares the pixels that come out with
 * expected hex colours. A test adds objects under the inherited root, in world units of 100
 * pixels, or under the canvas, in pixels, and ColorsAt then renders and samples the screen. Sample
 * points are pixels from the middle of the screen with y upwards. Draw calls are read only after a
 * frame has been drawn, since they are measured from it.
 */
#include "platform/render/Beam.h"
#include "platform/render/Camera.h"
#include "platform/render/ScrollingTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Stage.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"

namespace morvane {
namespace {

class Drawing : public Stage {
protected:
    // Returns the renderer rather than the child, so a test can go on to set its layer, blending
    // or playback and still reach the child through Object().
    static SpriteRenderer& Square(SceneObject& parent, Vec2 position, Color color, int order = 0,
                                  Sprite sprite = "probe/white") {
        auto& square = parent.AddChild("square", position).Add<SpriteRenderer>(sprite, order);
        square.color = color;
        return square;
    }
};

TEST_F(Drawing, SpritesAreKnownWithoutTexturesAndAMissingOneIsAFault) {
    EXPECT_EQ(Sprite("probe/strip").Size(), Vec2(20, 20));
    EXPECT_EQ(Sprite("probe/strip").Frames(), 3);
    EXPECT_FALSE(Sprite::Exists("probe/absent"));
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());

    Square(root, {0, 0}, kWhite, 0, "probe/absent");
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("probe/absent")));
    EXPECT_EQ(ColorsAt({{0, 0}}), "000000");
}

TEST_F(Drawing, TheWorldFollowsTheCameraAndTheCanvasDoesNot) {
    root.AddChild("camera", {1, 0}).Add<Camera>();
    Square(root, {0, 2}, kWhite, 0, "probe/quarters");
    Square(canvas, {0, -200}, kWhite, 0, "probe/quarters").Object().SetRotation(90);

    // With the camera at x = 1, the world point (0, 2) lands at (-100, 200). The sprite reaches 20
    // pixels each way, so -78 is just outside it.
    EXPECT_EQ(ColorsAt({{-118, 218}, {-82, 218}, {-118, 182}, {-78, 200}}), "ff0000 00ff00 0000ff 000000");
    // A quarter turn is anticlockwise: the green upper right quarter moves to the upper left, and
    // the red upper left one to the lower left.
    EXPECT_EQ(ColorsAt({{-18, -182}, {-18, -218}, {22, -200}}), "00ff00 ff0000 000000");
    EXPECT_LT(glm::distance(Camera::ScreenToWorld({-100, 200}), Vec2(0, 2)), 1e-5f);
}

TEST_F(Drawing, DepthGoesByLayerThenCanvasThenOrderThenTree) {
    // The higher order wins although its square comes first in the tree; in the next pair the
    // orders are equal and the later square wins.
    Square(root, {-2, 0}, kGreen, 1);
    Square(root, {-2, 0}, kRed, 0);
    Square(root, {-1, 0}, kRed);
    Square(root, {-1, 0}, kGreen);
    // A canvas square covers a world square even when that one has order 999, but a later sorting
    // layer lifts a world square above the canvas.
    Square(canvas, {0, 0}, kGreen);
    Square(root, {0, 0}, kRed, 999);
    Square(root, {1, 0}, kGreen).layer = SortingLayer::Tutorial;
    Square(canvas, {100, 0}, kRed);
    // Between two plain canvas squares the order is ignored: the later one shows although the
    // earlier one has order 5.
    Square(canvas, {200, 0}, kRed, 5);
    Square(canvas, {200, 0}, kGreen, 0);

    EXPECT_EQ(ColorsAt({{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}),
              "00ff00 00ff00 00ff00 00ff00 00ff00");
}

TEST_F(Drawing, AdditiveAndFadedSpritesBlendInOneBatch) {
    Square(root, {0, 0}, kRed);
    Square(root, {0, 0}, kGreen).additive = true;
    Square(root, {1, 0}, kRed);
    Square(root, {1, 0}, kBlue).Object().Add<Group>(0.2f);

    // Red plus green gives ffff00. Blue at 0.2 over red leaves 0.8 * 255 = 204 (cc) of red and 0.2
    // * 255 = 51 (33) of blue.
    EXPECT_EQ(ColorsAt({{0, 0}, {100, 0}}), "ffff00 cc0033");
    EXPECT_EQ(Renderer::Measure().drawCalls, 1);
}

TEST_F(Drawing, AlternatingAtlasesShareBatchesUnlessTheyOverlap) {
    for (int i = 0; i < 10; ++i)
        Square(canvas, {0, 45 * i - 300}, kRed, 0, i % 2 ? "other/white" : "probe/white");
    Frames();
    EXPECT_EQ(Renderer::Measure().drawCalls, 2);

    // This lands on the square with i = 1 (45 - 300 = -255), which uses the other atlas. It has to
    // be drawn after that one, so it can't join the first batch and a third is needed.
    Square(canvas, {0, -255}, kGreen, 0, "probe/white");
    EXPECT_EQ(ColorsAt({{0, -255}}), "00ff00");
    EXPECT_EQ(Renderer::Measure().drawCalls, 3);
}

TEST_F(Drawing, StripsLoopOrHoldTheirLastFrame) {
    Square(root, {0, 0}, kWhite, 0, "probe/strip").framesPerSecond = 1;
    auto& once = Square(root, {1, 0}, kWhite, 0, "probe/strip");
    once.framesPerSecond = 1;
    once.loop = false;
    // 4.5 seconds at one frame a second is step 4. The looping strip shows 4 % 3 = 1, its green
    // frame, and the other stays on its last, blue one.
    Frames(4 * 60 + 30);
    EXPECT_EQ(ColorsAt({{0, 0}, {100, 0}}), "00ff00 0000ff");
}

TEST_F(Drawing, NineSliceBordersKeepTheirSize) {
    Place<Image>(canvas, {0, 0}, {200, 200}, "probe/frame");
    // The image spans 100 pixels each way and its four borders differ in width, so each side has
    // its own pair of samples, one within the border and one just inside it.
    EXPECT_EQ(ColorsAt({{-98, 0}, {0, 94}, {90, 0}, {0, -86}}), "ff0000 ff0000 ff0000 ff0000");
    EXPECT_EQ(ColorsAt({{-92, 0}, {0, 86}, {84, 0}, {0, -78}}), "0000ff 0000ff 0000ff 0000ff");
}

TEST_F(Drawing, FillsShowPartOfThePictureWithoutSqueezingIt) {
    using Mode = Image::FillMode;
    // Round fills start at the top. 0.3 is 108 degrees, past the upper right sample at 45 but
    // short of the next at 135; 0.7 anticlockwise is 252 degrees and misses only the upper right.
    const std::vector<std::tuple<Mode, float, std::string>> cases{
        {Mode::FromLeft, 0.5f, "ff0000 000000 0000ff 000000"},
        {Mode::FromTop, 0.5f, "ff0000 00ff00 000000 000000"},
        {Mode::Clockwise, 0.3f, "000000 00ff00 000000 000000"},
        {Mode::Anticlockwise, 0.7f, "ff0000 000000 0000ff ffffff"},
        {Mode::Clockwise, 0.0f, "000000 000000 000000 000000"},
    };
    auto& image = Place<Image>(canvas, {0, 0}, {100, 100}, "probe/quarters");
    for (const auto& [mode, fill, colors] : cases) {
        image.fillMode = mode;
        image.fill = fill;
        EXPECT_EQ(ColorsAt({{-20, 20}, {20, 20}, {-20, -20}, {20, -20}}), colors) << fill;
    }
}

TEST_F(Drawing, AMaskCutsTurnedSpritesAtItsEdge) {
    auto& mask = Place<Mask>(canvas, {0, 0}, {100, 100});
    Square(mask.Object(), {50, 0}, kWhite, 0, "probe/quarters").Object().SetRotation(45);
    // The last two points are both on the green quarter, on either side of the mask's edge at x =
    // 50.
    EXPECT_EQ(ColorsAt({{35, 0}, {48, 14}, {52, 14}}), "ff0000 00ff00 000000");
}

TEST_F(Drawing, TilesRepeatAndScrollDownAndBeamsJoinTheirEnds) {
    root.AddChild("ground").Add<ScrollingTexture>("probe/tile").offset = {0, 7.25f};
    // The object's own place doesn't shift the beam: its ends are world points, so it runs from x
    // = 0 to 200 at a height of 300, and its width of 0.6 covers 270 to 330.
    auto& beam = root.AddChild("beam", {9, 9}).Add<Beam>("probe/quarters", 1);
    beam.from = {0, 3};
    beam.to = {2, 3};
    beam.width = 0.6f;

    EXPECT_EQ(ColorsAt({{-230, -395}, {-230, -380}, {-230, -360}}), "0000ff ff0000 0000ff");
    EXPECT_EQ(ColorsAt({{5, 328}, {195, 328}, {195, 272}}), "0000ff ff0000 00ff00");
}

TEST_F(Drawing, PicturesComeFromBytesAndBadOnesAreRefused) {
    Square(root, {0, 0}, kGreen);
    Frames();
    const std::string png = Renderer::CapturePng(0.5f);
    const Picture picture = Picture::Decode(png);
    EXPECT_EQ(picture.Size(), Vec2(240, 400));
    // The half-size capture is shown at half its size again, so 20 pixels above its middle stands
    // for 80 on the screen, which is beyond the green square.
    Place<Image>(canvas, {100, 0}, {120, 200}).picture = picture;
    EXPECT_EQ(ColorsAt({{100, 0}, {100, 20}}), "00ff00 000000");

    EXPECT_FALSE(Picture::Decode(""));
    EXPECT_FALSE(Picture::Decode("<html>not found</html>"));
    EXPECT_FALSE(Picture::Decode(png.substr(0, 60)));
    EXPECT_FALSE(Picture::Decode(Renderer::CapturePng(5.25f))) << "too large";
    EXPECT_TRUE(Picture::Flag("VN"));
    EXPECT_FALSE(Picture::Flag("./vn"));
}

}  // namespace
}  // namespace morvane
