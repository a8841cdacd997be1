/*
 * Checks what a canvas hands to its painter. Each test builds images or texts under the fixture's
 * canvas, calls Draw() and inspects the recording it returns, whose calls list keeps shapes and
 * texts in drawing order. Colours are compared at the vertices, sizes through the summed triangle
 * area, and positions in screen pixels with y growing upwards. A recording holds the calls of its
 * own Draw() alone, so a test can change a component, draw again and see just the new result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "UITest.h"

namespace {

using Engine::Color;
using UITests::RecordingPainter;

class CanvasDrawTest : public UITests::UITest {
protected:
    // The red channel of each drawn shape's first vertex, which the tests
    // use to tell images apart.
    static std::vector<float> RedsInOrder(const RecordingPainter& painter) {
        std::vector<float> reds;
        for (const auto& call : painter.calls) {
            // Text entries are skipped because their shape stays empty, and front() on an empty
            // vertex list is undefined. A shape entry therefore has to carry at least one vertex.
            if (!call.isText) reds.push_back(call.shape.vertices.front().color.r);
        }
        return reds;
    }
};

TEST_F(CanvasDrawTest, DrawsInHierarchyOrderLaterSiblingsOverEarlierOnes) {
    Engine::Image& first = AddImage("First", 0, 0, 100, 100);
    first.SetColor(Color(0.1f, 0, 0, 1));
    AddImage("Child", 0, 0, 10, 10, &first.sceneObject()).SetColor(Color(0.2f, 0, 0, 1));
    Engine::Image& second = AddImage("Second", 0, 0, 100, 100);
    second.SetColor(Color(0.3f, 0, 0, 1));

    // Drawing goes depth first with the parent ahead of its child: First 0.1, its child 0.2, then
    // Second 0.3.
    EXPECT_EQ(RedsInOrder(Draw()), (std::vector<float>{0.1f, 0.2f, 0.3f}));

    // Moving First to the end of the sibling list takes its child along, so Second now comes first
    // and the pair 0.1, 0.2 is drawn over it.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(RedsInOrder(Draw()), (std::vector<float>{0.3f, 0.1f, 0.2f}));
}

TEST_F(CanvasDrawTest, AnOpacityGroupFadesItsWholeSubtree) {
    // Outside is a sibling of the panel, not a child, and serves as the control that must keep
    // alpha 1.
    AddImage("Outside", 0, 0, 100, 100).SetColor(Color(0.1f, 1, 1, 1));
    Engine::SceneObject& panel = AddRect("Panel", 0, 0, 500, 500);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    AddImage("Opaque", 0, 0, 100, 100, &panel).SetColor(Color(0.2f, 1, 1, 1));
    // A group nested in a group shows that the alphas multiply and that the inner one does not
    // replace the outer.
    Engine::SceneObject& inner = AddRect("Inner", 0, 0, 100, 100, &panel);
    inner.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    AddImage("Faded", 0, 0, 100, 100, &inner).SetColor(Color(0.3f, 1, 1, 0.8f));

    RecordingPainter painter = Draw();
    // Panel and Inner carry no graphic, so the three images make up the calls. The assertion stops
    // the test here if the count is wrong, since the indices below need three entries.
    ASSERT_EQ(painter.calls.size(), 3u);
    std::vector<float> alphas;
    for (const auto& call : painter.calls) {
        for (const auto& vertex : call.shape.vertices) EXPECT_FLOAT_EQ(vertex.color.a, call.shape.vertices[0].color.a);
        alphas.push_back(call.shape.vertices[0].color.a);
    }
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_FLOAT_EQ(alphas[1], 0.5f);
    // Outer group 0.5 times inner group 0.5 times the image's own alpha 0.8 gives 0.2.
    EXPECT_FLOAT_EQ(alphas[2], 0.5f * 0.5f * 0.8f);

    // At group alpha 0 the images below it are left out of the calls altogether, not drawn with
    // alpha 0, so the red of Outside is the one that remains.
    group.SetAlpha(0);
    EXPECT_EQ(RedsInOrder(Draw()), (std::vector<float>{0.1f}));
}

TEST_F(CanvasDrawTest, ImagesDrawTheirRectangleInScreenPixelsWithSpriteAndTint) {
    auto& sprite = engine().CreateAsset<Engine::Sprite>("Dot");
    sprite.SetRecipe({.shape = Engine::SpriteShape::Circle, .width = 32, .height = 32});
    // Scale 2 turns the 30 x 40 unit image at (10, 20) into 60 x 80 pixels at (20, 40), which the
    // area and the minimum corner below confirm.
    canvasObject().AddComponent<Engine::CanvasScaler>().SetScaleFactor(2);
    Engine::Image& image = AddImage("Dot", 10, 20, 30, 40);
    image.SetSprite(&sprite);
    image.SetColor(Color(1, 0.5f, 1, 1));
    image.SetTint(Color(0.5f, 1, 1, 0.5f));

    RecordingPainter painter = Draw();
    ASSERT_EQ(painter.calls.size(), 1u);
    const auto& shape = painter.calls[0].shape;
    EXPECT_EQ(shape.image, &sprite.texture());
    EXPECT_FLOAT_EQ(shape.Area(), 60 * 80);
    // Both start far above any coordinate on the screen, so the first vertex replaces them.
    float xMin = 1e9f, yMin = 1e9f;
    for (const auto& vertex : shape.vertices) {
        xMin = std::min(xMin, vertex.position.x);
        yMin = std::min(yMin, vertex.position.y);
        // Colour and tint multiply channel by channel: red 1 x 0.5, green 0.5 x 1, blue 1 x 1,
        // alpha 1 x 0.5.
        EXPECT_EQ(vertex.color, Color(0.5f, 0.5f, 1, 0.5f));
        // The top of the picture is v = 0.
        EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.y > 60 ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(xMin, 20);
    EXPECT_FLOAT_EQ(yMin, 40);
}

// One fill setting with the area it must leave. The full image has 10000 square pixels, so
// expectedArea is amount x 10000 whatever the method or origin.
struct FillCase {
    Engine::FillMethod method;
    // The fill method decides what the number means; under Horizontal, 1 fills from the right
    // edge.
    int origin;
    float amount;
    float expectedArea;  // of a 100 x 100 image
};

TEST_F(CanvasDrawTest, FilledImagesCoverTheirFillAmount) {
    // The radial amounts are multiples of an eighth because, from the middle of an edge, the area
    // swept in a square is proportional to the angle only there. An eighth of a turn ends exactly
    // in a corner and leaves one triangle of 50 x 50 / 2 = 1250.
    const FillCase cases[] = {
        {Engine::FillMethod::Horizontal, 0, 0.25f, 2500},  {Engine::FillMethod::Horizontal, 1, 0.6f, 6000},
        {Engine::FillMethod::Vertical, 0, 0.5f, 5000},     {Engine::FillMethod::Radial360, 0, 0.125f, 1250},
        {Engine::FillMethod::Radial360, 1, 0.25f, 2500},   {Engine::FillMethod::Radial360, 2, 0.5f, 5000},
        {Engine::FillMethod::Radial360, 3, 0.875f, 8750},  {Engine::FillMethod::Radial360, 0, 1, 10000},
    };
    Engine::Image& image = AddImage("Star", 0, 0, 100, 100);
    image.SetType(Engine::ImageType::Filled);
    // One image runs through all the cases, so each draw must also drop the geometry of the
    // setting before it.
    for (const FillCase& c : cases) {
        SCOPED_TRACE("method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                     " amount " + std::to_string(c.amount));
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        RecordingPainter painter = Draw();
        ASSERT_EQ(painter.calls.size(), 1u);
        EXPECT_NEAR(painter.calls[0].shape.Area(), c.expectedArea, 0.5f);
    }
    // An empty fill issues no call at all, as opposed to a call with an empty vertex list.
    image.SetFillAmount(0);
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(CanvasDrawTest, FillsStartAtTheirOriginAndTurnClockwise) {
    Engine::Image& image = AddImage("Gauge", 0, 0, 100, 100);
    image.SetType(Engine::ImageType::Filled);
    image.SetFillMethod(Engine::FillMethod::Radial360);
    // Origin and direction are not set, so the first check also pins their defaults: bottom and
    // clockwise.
    image.SetFillAmount(0.25f);

    // From the bottom, clockwise: the lower-left quarter.
    RecordingPainter painter = Draw();
    // at(0) throws if nothing was drawn, which fails the test instead of reading past the end.
    for (const auto& vertex : painter.calls.at(0).shape.vertices) {
        // The extra 0.001 allows for rounding at the centre (50, 50), where the quarter ends.
        EXPECT_LE(vertex.position.x, 50.001f);
        EXPECT_LE(vertex.position.y, 50.001f);
    }
    image.SetFillClockwise(false);
    painter = Draw();
    // Counter-clockwise from the bottom fills the lower-right quarter; x alone is enough to tell
    // it from the previous one.
    for (const auto& vertex : painter.calls.at(0).shape.vertices) EXPECT_GE(vertex.position.x, 49.999f);

    // The amount is still 0.25, so a fill from the right covers x from 75 to 100. The bound on u
    // shows that the picture is cropped, not squeezed into the strip: it starts at 0.75 too.
    image.SetFillMethod(Engine::FillMethod::Horizontal);
    image.SetFillOrigin(1);
    painter = Draw();
    for (const auto& vertex : painter.calls.at(0).shape.vertices) {
        EXPECT_GE(vertex.position.x, 75);
        EXPECT_GE(vertex.uv.x, 0.75f);
    }
}

TEST_F(CanvasDrawTest, PreservingTheAspectFitsTheSpriteInsideTheRectangle) {
    auto& sprite = engine().CreateAsset<Engine::Sprite>("Wide");
    sprite.SetRecipe({.shape = Engine::SpriteShape::RoundedBox, .width = 64, .height = 32});
    Engine::Image& image = AddImage("Wide", 0, 0, 100, 100);
    image.SetSprite(&sprite);
    image.SetPreserveAspect(true);

    const RecordingPainter painter = Draw();
    const auto& shape = painter.calls.at(0).shape;
    // The sprite is twice as wide as it is high, so it takes the full width of 100 and half the
    // height.
    EXPECT_FLOAT_EQ(shape.Area(), 100 * 50);
    // The spare 50 units are left above the picture: here it rests on the bottom edge and is not
    // centred.
    for (const auto& vertex : shape.vertices) EXPECT_TRUE(vertex.position.y == 0 || vertex.position.y == 50);
}

TEST_F(CanvasDrawTest, TextDrawsInItsRectangleWithTheCanvasScaleAndGroupAlpha) {
    canvasObject().AddComponent<Engine::CanvasScaler>().SetScaleFactor(2);
    // At scale 2 the 1080 x 1920 screen measures 540 x 960 units, so the panel fills the canvas
    // and does not shift the text.
    Engine::SceneObject& panel = AddRect("Panel", 0, 0, 540, 960);
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    auto& text = AddRect("Score", 10, 10, 200, 50, &panel).AddComponent<Engine::Text>();
    text.SetText("3/10");
    text.SetFontSize(24);
    text.SetAlignment(Engine::TextAlignment::MiddleCenter);
    text.SetColor(Color(1, 1, 0, 1));

    RecordingPainter painter = Draw();
    ASSERT_EQ(painter.calls.size(), 1u);
    const auto& call = painter.calls[0];
    ASSERT_TRUE(call.isText);
    EXPECT_EQ(call.text.text, "3/10");
    // The rectangle (10, 10, 200, 50) arrives doubled, and so does the font size below, because
    // the painter works in pixels.
    EXPECT_EQ(call.text.rect, Engine::Rect(20, 20, 400, 100));
    EXPECT_FLOAT_EQ(call.text.fontSize, 48);
    EXPECT_EQ(call.text.alignment, Engine::TextAlignment::MiddleCenter);
    // DrawText() takes no opacity of its own, so the group's 0.5 has to be folded into the
    // colour's alpha.
    EXPECT_EQ(call.text.color, Color(1, 1, 0, 0.5f));

    text.SetText("");
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(CanvasDrawTest, TransparentAndHiddenGraphicsDrawNothing) {
    // Each image is hidden by a different switch: clear colour, disabled component, inactive
    // object. One draw covers them, as any that got through would leave a call.
    AddImage("Clear", 0, 0, 100, 100).SetColor(Color::clear);
    AddImage("Off", 0, 0, 100, 100).SetEnabled(false);
    AddImage("Inactive", 0, 0, 100, 100).sceneObject().SetActive(false);
    EXPECT_TRUE(Draw().calls.empty());

    canvas().SetEnabled(false);
    // This image would draw under an enabled canvas, so the empty result comes from the canvas
    // being off.
    AddImage("Visible", 0, 0, 100, 100);
    EXPECT_TRUE(Draw().calls.empty());
}

}  // namespace
