/*
 * Builds small hierarchies and checks how a transform's world pose, sibling position and active
 * state follow from its parents. Expected positions are worked out by hand from scale, then
 * rotation, then translation. Changes of parent are tested for what they keep, what they refuse
 * and how they affect activity.
 */
#include "Engine/Core/Transform.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Support/EngineTest.h"

namespace {

using TransformTest = EngineTest;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

TEST_F(TransformTest, WorldPoseComposesDownTheHierarchy) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetPosition({1, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = parent.CreateChild("Child");
    child.transform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by (1, 0, 0).
    EXPECT_EQ(child.transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(child.transform().forward(), Vector3(1, 0, 0));
    child.transform().SetPosition({1, 4, 0});
    // The way back: (1, 4, 0) less the parent's position is (0, 4, 0), which the turn about y
    // leaves alone and the scale halves.
    EXPECT_EQ(child.transform().localPosition(), Vector3(0, 2, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& a = SceneObject::Create("A");
    a.transform().SetPosition({5, 0, 0});
    SceneObject& b = SceneObject::Create("B");
    b.transform().SetPosition({1, 1, 1});
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(b.transform().position(), Vector3(1, 1, 1));
    // The local position is recomputed to hold the world pose: 1 - 5 = -4 on x.
    EXPECT_EQ(b.transform().localPosition(), Vector3(-4, 1, 1));
    // Passing false keeps the local numbers instead, so (-4, 1, 1) becomes the world position at
    // the top level.
    b.transform().SetParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), Vector3(-4, 1, 1));
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& a = parent.CreateChild("A");
    SceneObject& b = parent.CreateChild("B");
    SceneObject& c = parent.CreateChild("C");
    c.transform().SetAsFirstSibling();
    a.transform().SetAsLastSibling();
    // The order goes from A, B, C to C, A, B, then C, B, A. Index 7 is past the end and is clamped
    // to the last place, giving C, A, B.
    b.transform().SetSiblingIndex(7);
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
    EXPECT_EQ(parent.transform().Find("B"), &b.transform());
    EXPECT_EQ(parent.transform().Find("B/Missing"), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
    EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::invalid_argument);
    EXPECT_THROW(parent.transform().SetParent(&parent.transform()), std::invalid_argument);
    // A refused move leaves the hierarchy unchanged.
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    SceneObject& mover = SceneObject::Create("Mover");
    mover.transform().SetParent(&hidden.transform());
    // An object's own flag is untouched by its parents, so switching the parent on is enough to
    // bring it back.
    EXPECT_TRUE(mover.activeSelf());
    EXPECT_FALSE(mover.activeInHierarchy());
    hidden.SetActive(true);
    EXPECT_TRUE(mover.activeInHierarchy());
}

}  // namespace
