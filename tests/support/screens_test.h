// The screens' framework on the game's own content and data, with the local player-data service and no server.
#pragma once

#include "core/net/net_manager.h"
#include "core/root/global_object.h"
#include "data/player/local_data_stream.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"
#include "support/game_data.h"
#include "support/packed_content.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

class ScreensTest : public ContentTest {
protected:
    ScreensTest() {
        LoadPackedContent();
        msGameText::Instance().Init();
        LoadShippedGameData();
        GlobalObject::p_Instance().UpdateServerTime(Clock::UtcNow());
        NetManager::SetPlayerDataStreamFactory([] { return std::make_shared<msPlayerDataStream_Client>(); });
        PlayerData().Login("", {});
        Screens().Init();
        Screens().LoadSceneUI();
        Step();
    }

    static UIManager& Screens() { return UIManager::Instance(); }

    /// The active object of that name below the screen; throws when there is none.
    static SceneObject& Shown(E_UIType screen, std::string_view name) {
        SceneObject* object = Ref(Screens().GetUI(screen))->Object().Find(name);
        if (!object || !object->IsActive()) throw std::runtime_error(fmt::format("{} is not shown", name));
        return *object;
    }
    static std::string TextOf(E_UIType screen, std::string_view name) {
        return Shown(screen, name).GetComponentRef<Text>()->GetText();
    }

    /// Lets the screen settle first, as a player does.
    void Press(E_UIType screen, std::string_view name) {
        Wait(0.6);
        Tap(Shown(screen, name).GetTransform().WorldRect().Center());
        Step(2);
    }
};

}  // namespace mivo
