/*
 * Shows how many balls the bin has collected against the number needed, and keeps that label near
 * the bin on screen. Awake finds the bin and the pins, then subscribes to collection events that
 * refresh the text. Placement runs again every late update, testing the preferred offset first and
 * then the alternatives against the screen edges, pins and listed UI. Construct must run before
 * Awake, which reads the level manager and uses the camera.
 */
#include "Core/UI/BallsCollectedIndicator.h"

#include "Core/UI/ScreenAnchor.h"

#include <algorithm>
#include <string>

#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Engine/Core/SceneObject.h"
#include "Core/UI/Animations/ScaleAnimation.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Text.h"
#include "Engine/Math/Rect.h"

namespace Core::UI {

void BallsCollectedIndicator::Construct(Levels::LevelManager* levelManager, Engine::Camera* camera,
                                        Animations::ScaleAnimation* scaleAnimation) {
    _levelManager = levelManager;
    _camera = camera;
    _scaleAnimation = scaleAnimation;
}

void BallsCollectedIndicator::Awake() {
    // Set first, because the pin search, Place and Refresh all go through the bin.
    _ballBin = _levelManager->BallBin();
    // The bin's topmost ancestor stands for the whole level, so the search below also reaches pins
    // that are not under the bin.
    const Engine::SceneObject& level = _ballBin->transform().root().sceneObject();
    for (Rubber::Pin* pin : level.GetComponentsInChildren<Rubber::Pin>(true)) _pins.emplace_back(pin);
    _ballBin->BallCollected.Subscribe(this, &BallsCollectedIndicator::Refresh);
    Place();
    Refresh();
}

void BallsCollectedIndicator::LateUpdate() { Place(); }

namespace {

// Half the side of the square kept free around a pin, in pixels.
constexpr float kPinMargin = 24.0f;

// Takes the smallest upright rectangle around the four corners, so a rotated element is covered
// too. World x and y are used directly as screen pixels, which the comparisons with projected
// points depend on.
Engine::Rect ScreenRectOf(const Engine::RectTransform& rect) {
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Engine::Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace

void BallsCollectedIndicator::Place() {
    const Engine::Transform& bin = _ballBin->transform();
    // The anchor lies one unit from the bin's position, against its forward direction.
    const Engine::Vector3 anchor = bin.position() - bin.forward();
    Engine::Vector3 chosen = _uiDelta;
    // Without a RectTransform there is no rectangle to test, so the preferred offset is used
    // unchecked.
    if (const auto* self = dynamic_cast<const Engine::RectTransform*>(&transform())) {
        // The rectangle each placement would give, found by moving the current
        // one, so that the counter is moved at most once per frame.
        const Engine::Rect current = ScreenRectOf(*self);
        const Engine::Vector3 screen = _camera->WorldToScreenPoint(anchor);
        const Engine::Vector3 at = transform().position();
        const auto rectAt = [&](const Engine::Vector3& offset) {
            // Shifts the rectangle by the distance its position would move, keeping its pivot
            // offset. With a left edge at 100, a position of 150, a bin point of 400 and an offset
            // of 20, the new left edge is 100 + 400 + 20 - 150 = 370.
            return Engine::Rect{current.x + screen.x + offset.x - at.x, current.y + screen.y + offset.y - at.y,
                                current.width, current.height};
        };
        if (!IsClear(rectAt(_uiDelta))) {
            const auto clear = std::find_if(_otherPlacements.begin(), _otherPlacements.end(),
                                            [&](const Engine::Vector3& offset) { return IsClear(rectAt(offset)); });
            // When no alternative is clear either, the preferred offset stays, so the label is
            // always placed somewhere. List order decides between several clear ones.
            if (clear != _otherPlacements.end()) chosen = *clear;
        }
    }
    PlaceAtScreenPointOf(transform(), *_camera, anchor, chosen);
}

// Tests a candidate rectangle without moving anything, which lets Place try several in one frame.
bool BallsCollectedIndicator::IsClear(const Engine::Rect& placed) const {
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height())};
    // Touching a screen edge is still allowed; only crossing it rejects the placement.
    if (placed.xMin() < screen.xMin() || placed.yMin() < screen.yMin() || placed.xMax() > screen.xMax() ||
        placed.yMax() > screen.yMax()) {
        return false;
    }
    for (const Engine::Ref<Rubber::Pin>& pin : _pins) {
        // The list is filled once in Awake, so a pin destroyed since then leaves an empty
        // reference.
        if (!pin) continue;
        const Engine::Vector3 at = _camera->WorldToScreenPoint(pin->transform().position());
        // A pin at (300, 200) blocks the square from (276, 176) to (324, 224).
        const Engine::Rect head{at.x - kPinMargin, at.y - kPinMargin, 2 * kPinMargin, 2 * kPinMargin};
        if (placed.Overlaps(head)) return false;
    }
    for (const Engine::Ref<Engine::RectTransform>& avoided : _keepClearOf) {
        // Hidden elements take up no room, so they are ignored until they become active again.
        if (avoided && avoided->sceneObject().activeInHierarchy() && placed.Overlaps(ScreenRectOf(*avoided))) return false;
    }
    return true;
}

void BallsCollectedIndicator::OnDestroy() {
    // The bin may already be gone when this object is destroyed, and then there is nothing to
    // unsubscribe from.
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallsCollectedIndicator::Refresh);
}

void BallsCollectedIndicator::Refresh() {
    // The first entry is the target shown, so the level's list must not be empty.
    const int needed = _levelManager->LevelConfig()->MinBalls()[0];
    const int collected = _ballBin->BallsCollected();
    _tmpText->SetText(std::to_string(collected) + "/" + std::to_string(needed));
    // The text is written first, so the label reads 5/5 as it shrinks when five balls are needed.
    if (collected >= needed) _scaleAnimation->ScaleDown();
}

}  // namespace Core::UI

using Core::UI::BallsCollectedIndicator;

// Only the authored layout and text are registered; the bin, pins and other references are filled
// by Construct and Awake.
ENGINE_REGISTER_TYPE(BallsCollectedIndicator, "Core.UI.BallsCollectedIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &BallsCollectedIndicator::_tmpText)
    .Field("_uiDelta", &BallsCollectedIndicator::_uiDelta)
    .Field("_keepClearOf", &BallsCollectedIndicator::_keepClearOf)
    .Field("_otherPlacements", &BallsCollectedIndicator::_otherPlacements)
    .Method("Construct", &BallsCollectedIndicator::Construct);
