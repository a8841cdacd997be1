/*
 * Tweens the anchored position of a UI element and the colour of its image, reading the values
 * halfway and at the end. The fixture builds one element that carries both.
 */
#include "Engine/Tweening/UITweens.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Engine::Color;
using Kestrow::Easing::Ease;

class UITweensTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the element has to stay ahead of
    // rect and image, which are taken from it.
    Engine::SceneObject& element =
        engine().CreateSceneObject("Element", nullptr, Engine::TypeOf<Engine::RectTransform>());
    // The cast holds because the element is created with a RectTransform as its transform.
    Engine::RectTransform& rect = static_cast<Engine::RectTransform&>(element.transform());
    Engine::Image& image = element.AddComponent<Engine::Image>();
};

TEST_F(UITweensTest, AnchoredPositionMovesWithoutSnappingToPixels) {
    rect.SetAnchoredPosition({-300, 40});
    Tweening::AnchoredPositionTo(rect, {0.5f, 40}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Half of the way from -300 to 0.5 is -300 + 150.25 = -149.75, a fraction that snapping to
    // whole pixels would lose.
    EXPECT_NEAR(rect.anchoredPosition().x, -149.75f, 1e-2f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 40);
}

TEST_F(UITweensTest, ColorTweensTheWholeColourAndFadeOnlyTheAlpha) {
    image.SetColor({1, 1, 1, 0});
    Tweening::FadeTo(image, 0.8f, 1);
    RunFor(0.5f);
    // The current alpha is passed back in, so only the hue changes. The fade must keep the new
    // hue, which it can do only by writing nothing but the alpha.
    image.SetColor({0.2f, 0.3f, 0.4f, image.color().a});  // someone else changes the hue meanwhile
    RunFor(0.5f);
    EXPECT_EQ(image.color(), Color(0.2f, 0.3f, 0.4f, 0.8f));

    Tweening::ColorTo(image, Color::black, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(image.color(), Color::black);
}

}  // namespace
