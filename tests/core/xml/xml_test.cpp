/*
 * Writes a document, saves it and reads it back, then tries absent and malformed input. The two
 * kinds of trouble are told apart: what is absent gives false or no value, while text that cannot
 * be parsed or converted throws XmlError.
 */
#include "core/xml/xml.h"

#include <gtest/gtest.h>

#include "core/net/packet_type.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

TEST(Xml, WhatIsWrittenReadsBackFromTheFile) {
    const TempFolder folder;
    msXml written;
    // AddNodeAttribute returns the new Hero node, not Save, so the attributes that follow land on
    // Hero.
    msXmlNode hero = written.CreateRootNode("Save").AddNodeAttribute("Hero", "name", "<Mivo>");
    hero.AddAttribute("at", glm::vec3(1, -2.5, 3));
    hero.AddAttribute("brave", true);
    hero.AddAttribute("last", msPacketType::Packet_Login);
    EXPECT_EQ(written.p_InnerXml(),
              R"x(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Save>)x"
              R"x(<Hero name="&lt;Mivo>" at="( 1, -2.5, 3 )" brave="True" last="Packet_Login"/></Save>)x");
    written.Save(folder / "save.xml");

    // A second document makes sure that the values come from the file.
    msXml read;
    ASSERT_TRUE(read.Load(folder / "save.xml"));
    glm::vec3 at{};
    bool brave = false;
    EXPECT_TRUE(read.GetRootChild("Save")->GetChildAttr("Hero", "at", at));
    EXPECT_TRUE(read.GetRootChild("Save/Hero")->GetAttr("brave", brave));
    EXPECT_EQ(at, glm::vec3(1, -2.5, 3));
    EXPECT_TRUE(brave);
}

TEST(Xml, WhatIsAbsentIsToldAndWhatIsMalformedFails) {
    msXml xml;
    EXPECT_FALSE(xml.GetRootChild("a"));
    EXPECT_FALSE(xml.Load("no such file"));
    EXPECT_THROW(xml.LoadXml("<a>"), XmlError);

    xml.LoadXml(R"x(<a n="300" tint="RGBA(1, 0.5, 0, 1)" pair="(1, 2)"><b/>words<b/></a>)x");
    msXmlNode root = *xml.GetRootChild("a");
    // On a loaded document, GetRootChild gives a node without an element for an unknown name, so
    // HasElement must be asked. GetChild gives no value instead, also for a path that leads to
    // text.
    EXPECT_FALSE(xml.GetRootChild("z")->HasElement());
    EXPECT_FALSE(root.GetChild("z") || root.GetChilds("z") || root.GetChild("text()"));
    EXPECT_EQ(root.GetChilds("b")->size(), 2u);

    std::uint8_t small = 0;
    glm::vec3 vector{};
    Color tint;
    EXPECT_FALSE(root.GetAttr("z", small));
    // 300 is beyond the 255 that the type holds, and the call throws rather than wrapping to 44.
    // Likewise two numbers do not fill a vector of three.
    EXPECT_THROW(root.GetAttr("n", small), XmlError);
    EXPECT_THROW(root.GetAttr("pair", vector), XmlError);
    EXPECT_TRUE(root.GetAttr("tint", tint) && tint == (Color{1, 0.5, 0, 1}));

    EXPECT_TRUE(root.RemoveNode(*root.GetChild("b")));
    // The malformed text is refused before the old content is touched: the rest of the children,
    // without the removed b, are still there.
    EXPECT_THROW(root.p_InnerXml("<c>"), XmlError);
    EXPECT_EQ(root.p_InnerXml(), "words<b/>");
}

}  // namespace
}  // namespace mivo
