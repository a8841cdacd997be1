/*
 * Renders small scenes without a window and checks the resulting pixels. Each test places a camera
 * and objects through the RenderTest helpers, runs at least one frame and then reads colours back,
 * with y counted from the bottom. Overlay drawing goes through a single TestOverlay owned by the
 * fixture, whose callback a test sets with DrawOver. Later tests compare whole pictures and PNG
 * files, and check the error from a failed save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/BoneChainRenderer.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/PngFile.h"
#include "RenderTest.h"
#include "Support/TempDirectory.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::MaterialShader;
using Engine::PrimitiveType;
using Engine::Vector3;

// Draws whatever the test asks for over the scene.
class TestOverlay : public Engine::OverlayDrawer {
public:
    // Must be set before a frame is drawn with this overlay added, as calling an empty
    // std::function throws.
    std::function<void(Engine::Painter&)> draw;
    void DrawOverlay(Engine::Painter& painter) override { draw(painter); }
};

class OffscreenRenderingTest : public RenderingTests::RenderTest {
protected:
    ~OffscreenRenderingTest() override {
        // Runs before the overlay member and the engine in the base class are destroyed, so both
        // still exist when the overlay is taken out.
        if (overlayAdded_) engine().GetSubsystem<Engine::Overlays>().Remove(overlay);
    }

    void DrawOver(std::function<void(Engine::Painter&)> draw) {
        // The callback is stored before the overlay is added, so a frame can't reach it empty. A
        // later call replaces it.
        overlay.draw = std::move(draw);
        engine().GetSubsystem<Engine::Overlays>().Add(overlay);
        overlayAdded_ = true;
    }

    // A small scene with every kind of renderer.
    void BuildShowcase() {
        // The scene mixes lit, water, line, particle and text drawing, so the picture comparison
        // covers each of these paths. Nothing here is removed again, so a second call needs a
        // fresh engine.
        AddCamera({0, 1, -8}, {5, 0, 0});
        AddMesh(PrimitiveType::Sphere, {-1, 0, 0}, &AddMaterial(Color(0.9f, 0.3f, 0.3f)));
        AddMesh(PrimitiveType::Capsule, {1, 0, 1}, &AddMaterial(Color(0.3f, 0.9f, 0.4f)));
        Engine::Material& water = AddMaterial(Color(0.2f, 0.5f, 1, 0.9f), MaterialShader::Water);
        water.SetFloat("_FillAmount", 0.4f);
        AddMesh(PrimitiveType::Cylinder, {0, -2, 0}, &water, {1.5f, 0.5f, 1.5f});
        auto& line = Engine::SceneObject::Create("Line").AddComponent<Engine::LineRenderer>();
        const Vector3 points[] = {{-2, 2, 0}, {0, 3, 0}, {2, 2, 0}};
        line.SetPositions(points);
        auto& sparks = Engine::SceneObject::Create("Sparks").AddComponent<Engine::ParticleSystem>();
        sparks.SetRateOverTime(40);
        DrawOver([](Engine::Painter& painter) {
            painter.DrawText("Score 42", Engine::Rect(0, 120, kWidth, 30), 16, Engine::TextAlignment::MiddleCenter,
                             Color::white);
        });
    }

    TestOverlay overlay;

private:
    bool overlayAdded_ = false;
};

TEST_F(OffscreenRenderingTest, UnlitSurfacesShowTheirColourOverTheBackground) {
    AddCamera({0, 0, -10}).SetBackgroundColor(Color(0, 0, 0.2f));
    AddMesh(PrimitiveType::Cube, Vector3::zero, &AddMaterial(Color(0.2f, 0.4f, 0.6f), MaterialShader::Unlit));
    // Unlit colours come through unshaded, so each channel is the material's value times 255: 0.2
    // gives 51, 0.4 gives 102 and 0.6 gives 153.
    EXPECT_EQ(PixelAfterFrame(kWidth / 2, kHeight / 2), Color32(51, 102, 153));
    EXPECT_EQ(Pixel(2, 2), Color32(0, 0, 51));
}

TEST_F(OffscreenRenderingTest, ABackgroundWithABottomColourFadesFromTopToBottomBehindTheScene) {
    Engine::Camera& camera = AddCamera({0, 0, -10});
    camera.SetBackgroundColor(Color(0, 0, 0.8f));
    camera.SetBackgroundBottomColor(Color(0.8f, 0, 0));
    AddMesh(PrimitiveType::Cube, Vector3::zero, &AddMaterial(Color(0.2f, 0.4f, 0.6f), MaterialShader::Unlit));
    EXPECT_EQ(PixelAfterFrame(kWidth / 2, kHeight / 2), Color32(51, 102, 153)) << "the scene draws over it";
    // Column 2 lies well to the side of the cube, so these three reads see the background alone.
    const Color32 top = Pixel(2, kHeight - 1);
    const Color32 middle = Pixel(2, kHeight / 2);
    const Color32 bottom = Pixel(2, 0);
    // 0.8 times 255 is 204, and halfway down each channel is at 102. Over 160 rows the fade
    // changes by about 1.3 a row, so the tolerances allow for a row or two.
    EXPECT_NEAR(top.b, 204, 3);
    EXPECT_NEAR(top.r, 0, 3);
    EXPECT_NEAR(bottom.r, 204, 3);
    EXPECT_NEAR(bottom.b, 0, 3);
    EXPECT_NEAR(middle.r, 102, 4);
    EXPECT_NEAR(middle.b, 102, 4);
}

TEST_F(OffscreenRenderingTest, LitSurfacesAreBrighterTowardsTheLight) {
    AddCamera({0, 0, -6});
    AddMesh(PrimitiveType::Sphere, Vector3::zero, &AddMaterial(Color(0.8f, 0.8f, 0.8f)), {2, 2, 2});
    Tick();
    // The light comes from the upper left, in front.
    const Color32 upperLeft = Pixel(kWidth / 2 - 15, kHeight / 2 + 15);
    const Color32 lowerRight = Pixel(kWidth / 2 + 15, kHeight / 2 - 15);
    // Both points are equally far from the sphere's centre, so the difference comes from the
    // light's direction. The margin of 40 keeps a rounding difference from passing as shading.
    EXPECT_GT(upperLeft.r, lowerRight.r + 40);
    EXPECT_GT(lowerRight.r, 0) << "ambient light reaches the shaded side";
}

TEST_F(OffscreenRenderingTest, NearerSurfacesCoverFartherOnesWhateverTheOrder) {
    // The two passes add the same objects in opposite order, so a renderer that simply painted in
    // order of creation would fail one of them.
    for (const bool nearFirst : {true, false}) {
        Engine::Camera& camera = AddCamera({0, 0, -10});
        Engine::Material& nearMaterial = AddMaterial(Color::red, MaterialShader::Unlit);
        Engine::Material& farMaterial = AddMaterial(Color::blue, MaterialShader::Unlit);
        std::vector<Engine::MeshRenderer*> added;
        if (nearFirst) added.push_back(&AddMesh(PrimitiveType::Cube, {0, 0, 0}, &nearMaterial));
        added.push_back(&AddMesh(PrimitiveType::Sphere, {0, 0, 3}, &farMaterial, {3, 3, 3}));
        if (!nearFirst) added.push_back(&AddMesh(PrimitiveType::Cube, {0, 0, 0}, &nearMaterial));
        EXPECT_EQ(PixelAfterFrame(kWidth / 2, kHeight / 2), Color32(255, 0, 0)) << "near first: " << nearFirst;
        // Twelve pixels above the centre is past the cube's edge but still on the larger sphere,
        // which proves that the far object was drawn at all.
        EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2 + 12), Color32(0, 0, 255));
        // The objects go at once, so the next pass starts with an empty scene and a single camera.
        for (Engine::MeshRenderer* renderer : added) Engine::DestroyImmediate(renderer->sceneObject());
        Engine::DestroyImmediate(camera.sceneObject());
    }
}

TEST_F(OffscreenRenderingTest, WaterIsFilledToItsFillAmount) {
    // Orthographic size 4 shows 8 units over 160 pixels, or 20 pixels per unit, so the cube of 4
    // units spans rows 40 to 120.
    AddCamera({0, 0, -10}, {}, true).SetOrthographicSize(4);
    Engine::Material& water = AddMaterial(Color::blue, MaterialShader::Water);
    AddMesh(PrimitiveType::Cube, Vector3::zero, &water, {4, 4, 4});
    // The cube covers the middle half of the height; sample at 60% of it.
    const int sampleY = kHeight / 4 + kHeight * 3 / 10;
    // The sample row is 40 + 48 = 88. A fill of 0.75 puts the surface at row 100, above the
    // sample, and 0.25 puts it at row 60, below it. The material is shared with the renderer, so
    // setting it here changes what is drawn.
    water.SetFloat("_FillAmount", 0.75f);
    const Color32 full = PixelAfterFrame(kWidth / 2, sampleY);
    water.SetFloat("_FillAmount", 0.25f);
    const Color32 low = PixelAfterFrame(kWidth / 2, sampleY);
    EXPECT_GT(full.b, 150);
    EXPECT_LT(low.b, 100) << "above the water the container is clear";
    // Row 45 is below the surface at row 60, so the low fill still leaves water here.
    EXPECT_GT(PixelAfterFrame(kWidth / 2, kHeight / 4 + 5).b, 150) << "the bottom is still under water";
}

TEST_F(OffscreenRenderingTest, LinesAndBoneChainsAreDrawnAtTheirWidth) {
    AddCamera({0, 0, -10}, {}, true).SetOrthographicSize(4);  // 20 pixels per unit
    auto& line = Engine::SceneObject::Create("Line").AddComponent<Engine::LineRenderer>();
    const Vector3 points[] = {{-3, 1, 0}, {3, 1, 0}};
    line.SetPositions(points);
    line.SetWidth(0.5f);
    line.SetStartColor(Color::green);
    line.SetEndColor(Color::green);
    auto& chain = Engine::SceneObject::Create("Band").AddComponent<Engine::BoneChainRenderer>();
    std::vector<Engine::Ref<Engine::Transform>> bones;
    // The bones lie on a straight line at y = -1, so the chain can be sampled at one known height.
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        Engine::SceneObject& bone = Engine::SceneObject::Create("Bone");
        bone.transform().SetPosition({x, -1, 0});
        bones.emplace_back(&bone.transform());
    }
    chain.SetBones(bones);
    chain.SetWidth(0.5f);
    chain.SetColor(Color::red);
    Tick();
    // At 20 pixels per unit, y = 1 is row 100 and y = -1 is row 60. A width of 0.5 is 10 pixels, 5
    // to each side, so an offset of 8 is outside the band and an offset of 4 is inside, near its
    // edge.
    const int lineY = kHeight / 2 + 20;
    const int chainY = kHeight / 2 - 20;
    EXPECT_EQ(Pixel(kWidth / 2, lineY), Color32(0, 255, 0));
    EXPECT_EQ(Pixel(kWidth / 2, lineY + 8), Color32(0, 0, 0)) << "beyond half the width";
    EXPECT_GT(Pixel(kWidth / 2, chainY).r, 200);
    EXPECT_GT(Pixel(kWidth / 2, chainY).r, Pixel(kWidth / 2, chainY + 4).r) << "lighter in the middle";
    EXPECT_EQ(Pixel(kWidth / 2, chainY + 8), Color32(0, 0, 0));
    // The line has two points, so index 2 is the first one out of range.
    EXPECT_THROW(line.SetPosition(2, Vector3::zero), std::out_of_range);
}

TEST_F(OffscreenRenderingTest, OverlaysAndTextDrawOverTheScene) {
    AddCamera({0, 0, -10});
    AddMesh(PrimitiveType::Cube, Vector3::zero, &AddMaterial(Color::white, MaterialShader::Unlit), {5, 5, 5});
    Engine::Vector2 small;
    Engine::Vector2 large;
    // The callback writes to locals by reference, so the frame must run while they are in scope,
    // and the two sizes are only filled in after Tick.
    DrawOver([&](Engine::Painter& painter) {
        const Engine::PaintVertex square[] = {{{50, 70}, Color::red, {}}, {{70, 70}, Color::red, {}},
                                              {{70, 90}, Color::red, {}}, {{50, 90}, Color::red, {}}};
        // Two triangles sharing the diagonal from corner 0 to corner 2 make up the square, whose
        // centre is (60, 80).
        const int indices[] = {0, 1, 2, 0, 2, 3};
        painter.FillTriangles(square, indices, nullptr);
        painter.DrawText("Hi", Engine::Rect(0, 0, kWidth, 40), 24, Engine::TextAlignment::MiddleCenter, Color::green);
        small = painter.MeasureText("Hi", 12);
        large = painter.MeasureText("Hi", 24);
    });
    Tick();
    EXPECT_EQ(Pixel(60, 80), Color32(255, 0, 0));
    EXPECT_GT(small.x, 0);
    // Doubling the font size should roughly double the width; asking for 1.5 times leaves room for
    // text that does not scale exactly.
    EXPECT_GT(large.x, small.x * 1.5f);
    int greenish = 0;
    for (int x = 0; x < kWidth; ++x) {
        // Rows 0 to 39 are the text's rectangle. The limit on red rules out the white cube, which
        // has full green too.
        for (int y = 0; y < 40; ++y) greenish += Pixel(x, y).g > 128 && Pixel(x, y).r < 100;
    }
    EXPECT_GT(greenish, 20) << "the text's pixels";
}

TEST_F(OffscreenRenderingTest, TheSameSceneGivesTheSamePictureAndPngBytes) {
    const std::filesystem::path directory = MakeTempDirectory("render-test");
    auto render = [&](const char* name) {
        BuildShowcase();
        // Thirty frames let the particle system emit, so its particles are part of what has to
        // repeat.
        Tick(30);
        renderSystem().SaveScreenshot(directory / name);
        std::ifstream in(directory / name, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> first = render("first.png");
    // This is a copy, since the frame belongs to a backend that does not outlast the restart
    // below.
    const std::vector<Color32> pixels = renderSystem().backend()->frame().pixels;
    RestartEngine();
    // The fixture's constructor set a backend on the first engine only, so the new one needs its
    // own, of the same size for the pictures to be comparable.
    renderSystem().SetBackend(std::make_unique<Engine::OffscreenBackend>(kWidth, kHeight));
    const std::vector<char> second = render("second.png");
    EXPECT_EQ(renderSystem().backend()->frame().pixels, pixels);
    // Checked first so that the iterators on the next line stay within the data. A PNG file has
    // the letters "PNG" in its second to fourth bytes.
    ASSERT_GT(first.size(), 8u);
    EXPECT_EQ(std::string(first.begin() + 1, first.begin() + 4), "PNG");
    EXPECT_EQ(first, second);
    std::set<std::uint32_t> colours;
    // Packs red, green and blue into one number so that a set can count distinct colours; alpha is
    // left out.
    for (const Color32& p : pixels) colours.insert(p.r << 16 | p.g << 8 | p.b);
    EXPECT_GT(colours.size(), 50u) << "a real picture, not a blank one";
    std::filesystem::remove_all(directory);
}

TEST_F(OffscreenRenderingTest, AScreenshotThatCannotBeWrittenNamesTheFile) {
    Tick();
    try {
        // The parent directory is missing, so the file can't be opened. The message must hold the
        // full path, so that the reader learns which file failed.
        renderSystem().SaveScreenshot("/nonexistent-directory/shot.png");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent-directory/shot.png"), std::string::npos);
    }
}

}  // namespace
