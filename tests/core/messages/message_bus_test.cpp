/*
 * Checks the order and the bookkeeping of message delivery through two binders, one for screens
 * and one for the stage. The listeners write a letter each into one shared string, so the string
 * shows who heard a message, how often and in what order. Send empties that string after each
 * delivery, so an expectation covers one message.
 */
#include "core/messages/game_messanger.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

constexpr E_SyncMessage Goods = E_SyncMessage::UI_UpdateGoods;

// Adds nothing but a type of its own, which is what a handler is matched by.
struct SpecialInfo : MessageSendInfo_Basic {
    using MessageSendInfo_Basic::MessageSendInfo_Basic;
};

struct Listener : Tracked {
    Listener(std::string& into, char as) : heard(into), letter(as) {}

    void Hear(const MessageSendInfo_Basic&) {
        heard += letter;
        // The callback is taken out before it is called, so it runs during one delivery and not in
        // the next.
        if (then) std::exchange(then, nullptr)();
    }
    void Shout(const MessageSendInfo_Basic&) { heard += '!'; }
    void HearSpecial(const SpecialInfo&) { heard += '*'; }
    void HearOrder(const MessageSendInGameInfo_Basic& order) { heard += std::to_string(order._data_int1); }

    std::string& heard;
    char letter;
    Callback then;
};

class MessageBus : public EngineTest {
protected:
    std::string Send(const MessageSendInfoBase& info = MessageSendInfo_Basic(Goods)) {
        SendMessage(info);
        return std::exchange(heard, "");
    }

    MessageBinder& ui = *GameMessanger::Instance().TryGetBinder(E_MessageBindType::UI);
    MessageBinder& stage = *GameMessanger::Instance().TryGetBinder(E_MessageBindType::InGame);
    // Stands before the listeners, which hold a reference to it, and so outlives them.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
};

TEST_F(MessageBus, DeliversToScreensThenStageOncePerBinding) {
    // The stage is bound first and still hears last, and binding b twice makes it hear twice.
    stage.MessageBind(Goods, &a, &Listener::Hear);
    ui.MessageBind(Goods, &b, &Listener::Hear);
    ui.MessageBind(Goods, &b, &Listener::Hear);
    EXPECT_EQ(Send(), "bba");

    // Neither removal matches a binding of this binder: one names another handler, the other a
    // listener bound to the stage. So nothing changes, while a matching removal takes away one
    // binding of the two.
    ui.MessageUnBind(Goods, &b, &Listener::Shout);
    ui.MessageUnBind(Goods, &a, &Listener::Hear);
    EXPECT_EQ(Send(), "bba");
    ui.MessageUnBind(Goods, &b, &Listener::Hear);
    EXPECT_EQ(Send(), "ba");
    EXPECT_FALSE(GameMessanger::Instance().TryGetBinder(E_MessageBindType::Count));
}

TEST_F(MessageBus, AHandlerGetsOnlyItsOwnKindOfPayloadAndNeverOneWithoutAKey) {
    ui.MessageBind(Goods, &a, &Listener::HearSpecial);
    ui.MessageBind(Goods, &a, &Listener::Hear);
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(SpecialInfo(Goods)), "*a");

    for (const auto key : {E_SyncMessage::None, static_cast<E_SyncMessage>(99)}) {
        ui.MessageBind(key, &a, &Listener::Hear);
        EXPECT_EQ(Send(MessageSendInfo_Basic(key)), "");
    }
}

TEST_F(MessageBus, WhoeverIsBoundUnboundOrDestroyedDuringADeliveryMissesIt) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    for (Listener* listener : {&a, &b, doomed.get()}) ui.MessageBind(Goods, listener, &Listener::Hear);
    // The stage is served after the screens, yet b's new binding there stays silent until the next
    // message, where it adds the '!'.
    a.then = [&] {
        ui.MessageUnBind(Goods, &b, &Listener::Hear);
        stage.MessageBind(Goods, &b, &Listener::Shout);
        doomed.reset();
    };
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "a!");
}

TEST_F(MessageBus, AStageOrderIsResetAfterItsDelivery) {
    SetSignedInUidSource([] { return 42; });
    stage.MessageBind(E_InGameType::InGame_SetBush, &a, &Listener::HearOrder);
    MessageSendInGameInfo_Basic order(E_InGameType::InGame_SetBush);
    order._data_int1 = order._data_int2 = 5;
    // The first delivery leaves the 5 in place, the second hears it and then resets it, and the
    // third hears 0. The second number isn't touched by the reset.
    for (const bool isReset : {false, true, true}) SendMessage(order, isReset);
    EXPECT_EQ(heard, "550");
    EXPECT_EQ(order._data_int2, 5);
    EXPECT_EQ(order._data_uid, 42);
}

}  // namespace
}  // namespace mivo
