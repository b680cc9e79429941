// The kinds of things in the game. Sheets, settings and analytics spell these members out, so none may be renamed.
#pragma once

#include "base/enum_names.h"

namespace mivo {

MIVO_ENUM(E_Mode_Type, Normal, Hard, Bonus, Count);

/// A stage's goal.
MIVO_ENUM(E_Clear_Type, Normal, Totem, Viror, Balloon, Bonus, Count);

/// The kinds before Obstacle are those that a Normal goal counts.
MIVO_ENUM(E_Block_Type, Normal, Question, Blink, Key, Lock, Time, Hint, Number, Fate, Obstacle, Totem, Viror, Balloon,
          Coin, None, Count);

MIVO_ENUM(E_Ability_Type, Hide, Blink, Create, Destroy, Time, Hint, Hammer, Missile, SlingShot, SlingShot_Random,
          Stamina_Unlimited, Viror, Balloon, Coin, Count);

MIVO_ENUM(E_Item_Type, None, Coin, Free_Coin, Stamina, Stamina_Unlimited, Missile, Hint, Hammer, Time, Count);

/// The item armed during play; Count stands for none.
MIVO_ENUM(E_InGameItem_Type, Hammer, Hint, Missile, SlingShot, SlingShot_Random, Count);

MIVO_ENUM(E_RewardType, None, Item, Skin, Character, Ability, Count);
MIVO_ENUM(E_RewardGiveType, None, All, Random, Ad_All, Ad_Random, Count);
MIVO_ENUM(E_EventReward_Type, Normal, Box, Count);

MIVO_ENUM(E_Shop_Type, Cash, Coin, TimeExtension, Stamina, Ingame, Count);
MIVO_ENUM(E_Product_Type, Item, Package, Ad, Count);

/// What an offer costs.
MIVO_ENUM(E_Cash_Type, Cash, Coin, Ad, Count);

MIVO_ENUM(E_Ad_Type, LevelBox, TimeExtension, IngameItem_Hammer, IngameItem_Hint, IngameItem_Missile, Stamina, Count);

/// What a reminder waits for.
MIVO_ENUM(E_Condition_Type, Lastconnection, Stamina, Count);

/// Why goods changed hands, as analytics report it.
MIVO_ENUM(E_Log_RSN, GET_LEVELBOX, GET_ADVERTISEMENT, GET_BUY_ITEM, GET_PURCHASE, GET_REGEN, USE_GAME_PLAY,
          GET_CUMULATIVE_LOGIN, GET_LEVEL_CLEAR, GET_COMBO_CUMULATIVE, GET_REMAIN_TIME_EVENT, Count);

MIVO_ENUM(E_LOGIN_TYPE, NONE, GUEST, GooglePlayGames, Apple, Facebook);

/// Which builds load a row.
MIVO_ENUM(E_SERVICE_TYPE, NONE, DEV, KOR, GLOBAL, Count);

}  // namespace mivo
