/*
 * Exercises the small helpers for splitting and parsing text, reading counted strings, angles and
 * distances, the frame rate and the search for scene objects. The cases are mostly edge inputs,
 * where a helper must choose between a default value, no value and a failure.
 */
#include "core/util/util.h"

#include <gmock/gmock.h>

#include "core/util/frame_rate.h"
#include "core/util/ms_util.h"
#include "core/util/string_expension.h"
#include "core/util/vector_expension.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

using namespace string_Expension;
using testing::ElementsAre;
using Utilities = EngineTest;

TEST_F(Utilities, TakeTextsApart) {
    std::vector<std::string> cells;
    // A tab followed by a comma ends a cell, while a lone tab is dropped, so the last line is the
    // one cell "de". A separator at the end gives an empty cell, and new cells are appended to
    // those already there.
    for (const char* line : {"a\t,b", "c\t,", "\td\te"}) ReadSubStringByTab(line, cells);
    EXPECT_THAT(cells, ElementsAre("a", "b", "c", "", "de"));

    std::vector<int> groups;
    // Zero and negative numbers are left out without an error, but an empty piece makes the call
    // fail.
    EXPECT_TRUE(GetSplitList("3,0,-2, +5", ',', groups));
    EXPECT_THAT(groups, ElementsAre(3, 5));
    EXPECT_FALSE(GetSplitList("3,,5", ',', groups));

    EXPECT_EQ(GetStrParam(R"(say "hello world" now)", 1), "hello world");
    // Two spaces enclose an empty parameter, so "b" has index 2.
    EXPECT_EQ(GetStrParam("a  b", 2), "b");
    EXPECT_EQ(msUtil::GetVector3ByString("1,2,3"), glm::vec3(1, 2, 3));
    // Too few numbers give the zero vector, whereas a piece that is no number gives no value.
    EXPECT_EQ(msUtil::GetVector3ByString("1,2"), glm::vec3(0));
    EXPECT_FALSE(msUtil::GetVector3ByString("1,x,3"));
    EXPECT_EQ(msUtil::ConvertXmlStringIndented("<a><b/></a>"), "<a>\n\t<b />\n</a>\n");
    EXPECT_EQ(Hash("abc"), 3977453403u);
    EXPECT_EQ(Hash(""), 0u);
}

TEST_F(Utilities, ReadACountedTextButNotOneThatOverrunsItsStream) {
    // The length is spelled out because the data holds zero bytes. A count of 2 precedes "hé" in
    // two-byte characters. The next count is far beyond the two bytes left, so the text is empty
    // and the reader is marked as failed.
    const Bytes data("\2\0\0\0h\0\xE9\0\xFF\xFF\xFF\xFFxy", 14);
    ByteReader reader(data);
    EXPECT_EQ(msUtil::ReadString(reader, true), "hé");
    EXPECT_EQ(msUtil::ReadString(reader, true), "");
    EXPECT_FALSE(reader.Ok());
}

TEST_F(Utilities, MeasureAngles) {
    using namespace msUtil::Math;
    EXPECT_FLOAT_EQ(msUtil::GetVectorAngle({0, 0, 1}, {1, 0, 0}), 90);
    // This angle runs from 0 to 360, so a quarter turn the other way is 270, whereas the yaw below
    // is signed.
    EXPECT_FLOAT_EQ(msUtil::GetVectorAngle({0, 0, 1}, {-1, 0, 0}), 270);
    EXPECT_FLOAT_EQ(GetYawAngle({-1, 0, 1}), -45);
    EXPECT_FLOAT_EQ(GetAngleBeetwinLines({-1, 1}, {0, 0}, {-1, -1}, {0, 0}), -90);
    // Three full turns are added: -910 + 1080 = 170.
    EXPECT_EQ(AdjustDegree(-910), 170);
    EXPECT_EQ(GCD(12, 18), 6);
    // INT32_MIN % -1 overflows in C++, so this pair needs care. The result keeps its sign.
    EXPECT_EQ(GCD(INT32_MIN, -1), -1);
}

TEST_F(Utilities, MeasureAlongTheGroundAndCountFrames) {
    // Height is ignored: 3 along x and 4 along z give 5. The directions below are not scaled to
    // length one.
    EXPECT_FLOAT_EQ(Vector3_Expension::GetDistance2D({1, 7, 1}, {4, -9, 5}), 5);
    EXPECT_EQ(Vector3_Expension::GetDir2D({1, 7, 1}, {4, -9, 5}), glm::vec2(3, 4));
    EXPECT_EQ(Vector2_Expension::GetDir({1, 1}, glm::vec3(4, 5, 9)), glm::vec2(3, 4));

    msframeRate rate;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        rate.Update();
    }
    EXPECT_NEAR(rate.p_fFPS(), 60, 1);
}

TEST_F(Utilities, FindAChildDepthFirst) {
    SceneObject& top = SceneObject::Create("Top");
    // This object lies deeper but in the first branch. A search level by level would return the
    // other "Wanted", directly under Top.
    SceneObject& deep = SceneObject::Create("Wanted", &SceneObject::Create("First", &top));
    SceneObject::Create("Wanted", &top);
    EXPECT_EQ(msUtil::GameObject::FindChild(&top, "Wanted"), &deep);
    EXPECT_EQ(msUtil::GameObject::FindChild(&top, "Top"), &top);
}

}  // namespace
}  // namespace mivo
