/*
 * Checks how effects are listed, spawned, fitted to widgets, reused and ended. The fixture
 * registers a small Spark template and feeds hand-written rows through the data loader into the
 * effect manager, which then spawns from an id or straight from the template name. Lifetimes are
 * tested by waiting to just before and just after the moment something should end. The last test
 * uses the packed content instead of Spark.
 */
#include "core/resources/resource_manager.h"
#include "data/sheet/data_loader.h"
#include "engine/animation/particle_system.h"
#include "engine/widgets/image.h"
#include "support/motion_test.h"
#include "support/packed_content.h"
#include "ui/animation/ui_sprite_animation.h"
#include "ui/effects/effect_manager.h"
#include "ui/effects/ui_particle_system.h"

namespace mivo {
namespace {

class EffectTest : public MotionTest {
protected:
    EffectTest() {
        ResourceManager::Instance().Init();
        // First is the system the tests read, with a burst that lives one second. Second loops
        // without end, so an effect that waited for it would never go back to its pool.
        AssetLibrary::Current().Add("Spark", std::const_pointer_cast<ObjectTemplate>(CompileTemplate(R"(<Object>
            <Object name="First"><ParticleSystem burst="3" life="1" maxParticles="20000"/></Object>
            <Object name="Second"><ParticleSystem loop="true" rate="5"/></Object></Object>)")));
    }

    void ReadList(const std::string& rows) {
        msDataLoader loader;
        // Each "|" becomes a tab and a comma, the column break the loader reads; a row of names
        // and a row of types come before the data.
        loader.LoadText_String(
            "List",
            ReplaceAll("Key|Name|FileName|LoadScene|Width|Height\nint|string|string|string|float|float\n" + rows, "|",
                       "\t,"));
        msDataSheet& sheet = *loader.FindSheet("List");
        for (sheet.Begin(); sheet.Next();) _effects.SetEffectData(sheet);
    }

    static ParticleSystem& First(const EffectObject& effect) { return *effect.LstParticleSystem().at(0); }

    EffectManager& _effects = EffectManager::Instance();
};

TEST_F(EffectTest, WithoutItsRowAnIdSpawnsNothing) {
    std::string error;
    // The call returns true even here, so the error text is what tells that the list did not load.
    EXPECT_TRUE(_effects.LoadDataEffectList(error));
    EXPECT_EQ(error, "DataLoad  error !!! Load effect failed!!!");
    ReadList("1|Count|Spark|Scene_Main|0|0\n2|Other|Spark|Scene_Main|0|0\n");
    // None has no row in this list. Count does have one, yet still spawns nothing.
    EXPECT_FALSE(_effects.CreateEffect(EFFECT_LIST::None));
    EXPECT_FALSE(_effects.CreateUIEffect(EFFECT_LIST::Count, SceneObject::Create("Widget"), 0));
}

TEST_F(EffectTest, AUIEffectIsFittedToItsWidgetAndDrawnAtItsCanvas) {
    ReadList("1| None |Spark|Scene_Main |100|100\n");
    EXPECT_EQ(_effects.FindInfo(EFFECT_LIST::None)->_loadScene, E_GAME_SCENE_TYPE::Scene_Main);
    SceneObject& widget =
        *Make(R"(<Object><Canvas order="40"/><Object name="Widget" size="200 100" layer="3"/></Object>)")
             .Child("Widget");
    const EffectObject& fitted = *_effects.CreateUIEffect(EFFECT_LIST::None, widget, 10);
    // The row gives the effect 100 by 100 and the widget is 200 by 100, so x is doubled and y is
    // kept.
    EXPECT_EQ(fitted.GetTransform().Scale(), Vec2(2, 1));
    EXPECT_EQ(First(fitted).OwnOrder()->order, 40);
    EXPECT_EQ(First(fitted).Object().Layer(), 3);
}

TEST_F(EffectTest, AnEffectReturnsToItsPoolWithItsFirstSystemAndDoesNotGrowWithReuse) {
    const Ref effect = _effects.CreateEffect("Spark", 2, true);
    Wait(0.9);
    EXPECT_TRUE(effect->IsActive());
    Wait(0.3);
    EXPECT_FALSE(effect->IsActive());
    // The same object comes back, and its size factor is 2 again rather than 2 times 2: the factor
    // is applied to the original size, not to what the last use left.
    EXPECT_EQ(_effects.CreateEffect("Spark", 2, true), effect.Get());
    EXPECT_EQ(First(*effect).settings.sizeFactor, 2);

    Step();
    Device::Current().screenSize = {1080, 1920};
    effect->UpdateparticleScreenRateSize();
    // The larger screen multiplies the requested 2 by 1.5. Particles already in flight are resized
    // too, as no frame runs before the next check.
    EXPECT_FLOAT_EQ(First(*effect).settings.sizeFactor, 3);
    EXPECT_FLOAT_EQ(First(*effect).Particles()[0].size, 3 * 32);
}

TEST_F(EffectTest, AnEffectInAListIsDrawnAsAWidgetAndCanBeScaledAndFaded) {
    EffectObject& effect = *_effects.CreateScrollItemUIEffect("Spark", SceneObject::Create("Row"));
    EXPECT_FALSE(First(effect).drawsItself);
    EXPECT_EQ(First(effect).settings.maxParticles, 14000);
    effect.SetUIparticleSystemControl();
    effect.SetParticleAlphaRate(0.5f);
    Step();
    // The result of GetComponent is used unchecked, so the control has to be on the object by now.
    First(effect).GetComponent<UI_ParticleSystemControl>()->scaleRate(2);
    Step();
    EXPECT_EQ(First(effect).Particles()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(First(effect).Particles()[0].size, 64);
}

TEST_F(EffectTest, ATimedEndStopsLoopsAndDoesNotWaitForLongLivedParticles) {
    const auto looping = [](int life) {
        const Ref effect = &MakeWith<EffectObject>(
            fmt::format(R"(<EffectObject/><ParticleSystem loop="true" rate="9" life="{}"/>)", life));
        effect->SetDestroyLoop(2.5f);
        return effect;
    };
    const auto brief = looping(1), lingering = looping(6);
    Wait(2.4);
    EXPECT_TRUE(lingering);
    Wait(0.2);
    // Both stop looping at 2.5. The particles of brief live one second and may finish, so it is
    // gone by 4.2; those of lingering would take six, so it is removed at once.
    EXPECT_TRUE(brief && !lingering);
    Wait(1.6);
    EXPECT_FALSE(brief);
}

TEST_F(EffectTest, ASpriteSequenceShowsItsFramesThenCallsBackAndHides) {
    for (const char* name : {"N1", "N2"}) AddSprite(name);
    auto& sequence = *Make(R"(<Object active="false"><UI_SpriteAnimation img="Picture"/>
        <Object name="Picture"><Image/></Object></Object>)")
                          .GetComponent<UI_SpriteAnimation>();
    bool done = false;
    sequence.PlayAnimation("N", 2, "", 0.1f, 0.5f, true, [&] { done = true; });
    // Two frames of 0.1 and the further 0.5 end at 0.7, between the checks at 0.6 and 0.8.
    Wait(0.6);
    EXPECT_EQ(sequence.Object().GetComponentInChildren<Image>()->sprite, FindAsset<Sprite>("N2"));
    EXPECT_FALSE(done);
    Wait(0.2);
    EXPECT_TRUE(done && !sequence.IsActive());
}

using PackedEffectTest = EngineTest;

TEST_F(PackedEffectTest, TheListedEffectPlaysAndGoes) {
    LoadPackedContent();
    std::string error;
    EffectManager::Instance().LoadDataEffectList(error);
    ASSERT_EQ(error, "");
    const Ref effect = EffectManager::Instance().CreateEffect(EFFECT_LIST::None);
    Wait(0.2);
    EXPECT_TRUE(effect->IsActive());
    Wait(1);
    // The effect is switched off but not destroyed, so the reference can still be followed.
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
}  // namespace mivo
