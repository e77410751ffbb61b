/*
 * Places colliders on nodes and checks which ones rays, circles and boxes find, in which order and
 * at which point. Place() and Box() build the scene, Names() joins the hit nodes' names so that
 * order and selection fit in one string, and ExpectContact() checks the nearest point. Positions
 * are the centres of the shapes, so a box 10 wide at x = 20 begins at 15.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

constexpr LayerMask Fighters = LayerMask::Of(8);

template <class Shape>
Shape& Place(std::string name, Vec2 position, int layer = 8) {
    Node& node = Node::Create(std::move(name));
    node.position = position;
    node.layer = layer;
    return node.Add<Shape>();
}

BoxCollider& Box(std::string name, Vec2 position, int layer = 8) {
    auto& box = Place<BoxCollider>(std::move(name), position, layer);
    box.size = {10, 40};
    return box;
}

std::string Names(const CastHits& hits) {
    std::string names;
    for (const CastHit& hit : hits) names += hit.collider->node->name;
    return names;
}

void ExpectContact(const CastHits& hits, Vec2 point) {
    ASSERT_FALSE(hits.empty());
    EXPECT_LT(glm::distance(hits.Nearest()->point, point), 0.01f);
}

TEST(Physics, CastsReportLiveCollidersOfTheMaskNearestFirst) {
    // Created farthest first, so "abc" can only come from sorting by distance. The three boxes at
    // x = 10 would be the nearest hits if layer, activity or destruction were ignored.
    Box("c", {60, 0});
    Place<CircleCollider>("b", {40, 0}).radius = 5;
    Box("a", {20, 0});
    Box("other layer", {10, 0}, 9);
    Box("inactive", {10, 0}).SetActive(false);
    Box("destroyed", {10, 0}).node->DestroyNow();
    // The near side of "c" is at 55, just within the reach of 56. The ray's direction (3, 0) must
    // not stretch that reach, and the box 112 long, turned by 90 degrees, extends 56 along x.
    for (const CastHits& hits :
         {Physics::CastRay({0, 0}, {3, 0}, 56, Fighters), Physics::CastCircle({0, 0}, 56, Fighters),
          Physics::CastBox({0, 0}, {2, 112}, 90, Fighters)}) {
        EXPECT_EQ(Names(hits), "abc");
        ExpectContact(hits, {15, 0});
    }
    // 54 stops short of "c" at 55, and below 34 stops short of "b" at 35.
    EXPECT_EQ(Names(Physics::CastRay({0, 0}, {1, 0}, 54, Fighters)), "ab");
    EXPECT_EQ(Names(Physics::CastCircle({0, 0}, 34, Fighters)), "a");
    EXPECT_EQ(Names(Physics::CastBox({0, 0}, {2, 112}, 0, Fighters)), "");
}

TEST(Physics, ARayMissesWhatItStartsInsideButAShapeDoesNot) {
    Box("a", {0, 0});
    Place<CircleCollider>("b", {0, 0}).radius = 5;
    EXPECT_EQ(Names(Physics::CastRay({1, 0}, {1, 0}, 50, Fighters)), "");
    // A direction of zero length gives no hits, even with a collider within the distance.
    EXPECT_EQ(Names(Physics::CastRay({-20, 0}, {0, 0}, 50, Fighters)), "");
    // A box of no size acts as a point and finds both colliders around it.
    EXPECT_EQ(Names(Physics::CastBox({1, 0}, {0, 0}, 0, Fighters)), "ab");
}

TEST(Physics, ACollidersShapeFollowsAMirroredAndScaledNode) {
    BoxCollider& box = Box("a", {0, 0});
    box.offset = {10, 0};
    box.node->scale = {-2, 1};
    // The offset 10 becomes -20 and the width 20, so the box covers x from -30 to -10. Turned by
    // 90 degrees, it covers the same range along y.
    ExpectContact(Physics::CastRay({0, 0}, {-1, 0}, 50, Fighters), {-10, 0});
    ExpectContact(Physics::CastRay({-50, 0}, {1, 0}, 50, Fighters), {-30, 0});
    box.node->rotation = 90;
    ExpectContact(Physics::CastRay({0, 0}, {0, -1}, 50, Fighters), {0, -10});
}

TEST(Physics, AGrazingBoxTouchesAtAPointInBothShapes) {
    Box("a", {30, 40});
    const auto hit = Physics::CastBox({0, 0}, {200, 2}, 60, Fighters).Nearest();
    ASSERT_TRUE(hit);
    // The collider spans 25 to 35 by 20 to 60; the rest is tolerance.
    EXPECT_TRUE((Rect{{24.99f, 20}, {35.01f, 60.01f}}.Contains(hit->point)));
    // Direction(150) is at right angles to the long box. The dot product is the distance from its
    // centre line, at most half its thickness of 2.
    EXPECT_LT(std::abs(glm::dot(hit->point, Direction(150))), 1.01f);
}

TEST(Physics, ACrowdLosesItsFarthestMembers) {
    // The farthest boxes are created first, so keeping the first ones found would lose the near
    // ones.
    for (int i = 50; i > 0; --i) Box("", {i * 10, 0});
    const CastHits hits = Physics::CastRay({0, 0}, {1, 0}, 1000, Fighters);
    EXPECT_NEAR(hits.begin()->distance, 5, 0.01);
    // Box i begins at i * 10 - 5, so the last one kept must be number Capacity.
    EXPECT_NEAR(std::prev(hits.end())->distance, CastHits::Capacity * 10 - 5, 0.01);
}

}  // namespace
}  // namespace gm
