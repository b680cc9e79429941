/*
 * Compiles small XML templates held in memory and checks both the objects they make and the
 * mistakes they report. The first test takes one template the whole way: compile, encode to bytes,
 * decode, instantiate, then look at fields and rectangles in the world. The second feeds in one
 * faulty line at a time and expects one mistake with its place. Both go through CompileRoom, which
 * puts the room beside a ready-made Lamp template, and both use the Lamp component declared here
 * to cover plain values, a text name, a link and a bound child.
 */
#include "engine/assets/decoder.h"
#include "engine/scene/template_compiler.h"
#include "scene_fixture.h"

namespace mivo {
namespace {

struct Lamp : Component {
    void Describe(Fields& fields) override {
        fields.Value("watts", watts);
        fields.Value("color", color);
        fields.Name("label", label, "text");
        fields.Link("plug", plug);
        // The child is bound by name at any depth: in the kit template Bulb sits under Shade, not
        // directly under the lamp. A Lamp with no such child is a mistake at compile time, as the
        // last case of the second test shows.
        fields.Child(bulb, "Bulb");
    }
    // Notes whether the bound child and the values were already there when the hook ran, since a
    // check after Instantiate could not tell the order.
    void OnCreate() override { wasReadyAtCreation = bulb && watts > 0; }

    int watts = 0;
    Color color;
    std::string label;
    Ref<Transform> plug;
    Ref<SceneObject> bulb;
    bool wasReadyAtCreation = false;
};
MIVO_COMPONENT(Lamp);

CompiledTemplate CompileRoom(std::string_view room) {
    TemplateCompiler compiler;
    // An includer may pass watts as an attribute, and without it the default of 40 fills the
    // placeholder. A name that is neither a parameter nor a known attribute is refused, as the
    // case with "wats" expects.
    compiler.Add("kit/Lamp.xml", R"(<Object size="10 20"><Param name="watts" default="40"/>
        <Lamp watts="${watts}" color="#f00"/><Object name="Shade"><Object name="Bulb"/></Object></Object>)");
    compiler.Add("Room.xml", room);
    return compiler.Compile("Room");
}

TEST_F(SceneModel, ATemplateIncludesOverridesLinksAndLaysOut) {
    const CompiledTemplate compiled = CompileRoom(R"(<Object size="200 100">
        <Object name="Desk" use="Lamp" watts="60" anchor="top-left" pivot="top-left" pos="5 -5" scale="2">
          <Lamp plug="Socket" label="Text_Lamp"/>
          <In path="Bulb" active="false"/>
        </Object>
        <Object name="Socket" inset="10 20 30 40"/>
      </Object>)");
    // The message is read just when the assertion fails. After a good compile, at(0) could find an
    // empty list and throw.
    ASSERT_TRUE(compiled.result) << compiled.mistakes.at(0).message;
    EXPECT_EQ(compiled.references.at(0).name, "Text_Lamp");

    const std::string packed = compiled.result->Encode();
    // Half of the bytes must throw and not yield a template with parts left out.
    EXPECT_THROW(ObjectTemplate::Decode({.bytes = std::string_view(packed).substr(0, packed.size() / 2)}),
                 std::exception);
    SceneObject& room = Instantiate(*ObjectTemplate::Decode({.bytes = packed}));
    const Lamp& lamp = *room.GetComponentInChildren<Lamp>();
    EXPECT_TRUE(lamp.wasReadyAtCreation);
    EXPECT_EQ(lamp.watts, 60);
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(lamp.bulb->IsActive());
    // The room spans -100 to 100 and -50 to 50, so its top left corner is (-100, 50). The offset
    // (5, -5) puts the lamp's own top left at (-95, 45), and its size of 10 by 20, doubled by the
    // scale, reaches right to -75 and down to 5.
    EXPECT_EQ(lamp.GetTransform().WorldRect(), (Rect{{-95, 5}, {-75, 45}}));
    // The insets run left, top, right, bottom: -100 + 10, 50 - 20, 100 - 30 and -50 + 40. They
    // hold when the room widens to 400, which moves the sides to -190 and 170.
    EXPECT_EQ(lamp.plug->WorldRect(), (Rect{{-90, -10}, {70, 30}}));

    room.GetTransform().SetSize({400, 100});
    EXPECT_EQ(lamp.plug->WorldRect(), (Rect{{-190, -10}, {170, 30}}));
    const Rect before = lamp.bulb->GetTransform().WorldRect();
    // With true, the bulb keeps its rectangle in the world although its new parent has another
    // place and scale.
    lamp.bulb->SetParent(&lamp.plug->Object(), true);
    EXPECT_EQ(lamp.bulb->GetTransform().WorldRect(), before);
}

TEST_F(SceneModel, EveryMistakeInATemplateHasItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object></Objet>", "malformed XML"},
        {"<Candle/>", "unknown component 'Candle'"},
        {R"(<Object use="Lamp"><Lamp volts="1"/></Object>)", "no field 'volts'"},
        {R"(<Object use="Lamp" watts="many"/>)", "'many' is no value"},
        {R"(<Object use="Lamp" wats="1"/>)", "'wats' is neither"},
        {R"(<Object use="Lamp"><Lamp plug="Wall"/></Object>)", "not in the template"},
        {R"(<Object use="Lamp"><In path="Foot"/></Object>)", "no object 'Foot'"},
        {R"(<Object use="Room"/>)", "includes itself"},
        {R"(<Object use="Sofa"/>)", "unknown template"},
        {R"(<Object pos="1 2 3"/>)", "no value for 'pos'"},
        {"<Lamp/>", "binds the child 'Bulb'"},
    };
    for (const auto& [line, message] : cases) {
        const CompiledTemplate compiled = CompileRoom(std::string("<Object>\n") + line + "\n</Object>");
        EXPECT_FALSE(compiled.result);
        ASSERT_EQ(compiled.mistakes.size(), 1u) << line;
        EXPECT_EQ(compiled.mistakes[0].where, "Room.xml:2") << line;
        EXPECT_THAT(compiled.mistakes[0].message, testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace mivo
