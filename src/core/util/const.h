// The fixed names and numbers of the screen's set-up.
#pragma once

namespace mivo::Const {

// A portrait shape, 9 wide to 16 high.
inline constexpr int DEFAULT_SCREEN_WIDTH = 720;
inline constexpr int DEFAULT_SCREEN_HEIGHT = 1280;
inline constexpr int MAX_NORMAL_BLOCK_COUNT = 55;

// The prefixes are not uniform: some canvas names begin with "UI_Canvas_", others with "Canvas_"
// alone. Use the constant rather than composing a name from a pattern.
inline constexpr char GLOBAL_UI_CAMERA[] = "Global_UI_Camera";
inline constexpr char CANVAS_BACKGROUND[] = "UI_Canvas_Background";
inline constexpr char CANVAS_INGAME_VECTORLINE[] = "Canvas_VectorLine";
inline constexpr char CANVAS_INGAME[] = "Canvas_InGame";
inline constexpr char CANVAS_BASEUI[] = "UI_Canvas_Base";
inline constexpr char CANVAS_DUMMY[] = "UI_Canvas_Dummy";
inline constexpr char CANVAS_TOPUI[] = "UI_Canvas_MainTopUI";
inline constexpr char CANVAS_POPUP[] = "UI_Canvas_MainPopup";
inline constexpr char CANVAS_EFFECT[] = "Canvas_Effect";
inline constexpr char CANVAS_LOADING[] = "UI_Canvas_Loading";
inline constexpr char CANVAS_WAITING_MSG[] = "UI_Canvas_WaitingMessage";
inline constexpr char CANVAS_SYSTEM_MSG[] = "UI_Canvas_SystemMessage";
inline constexpr char CANVAS_TUTORIAL[] = "UI_Canvas_Tutorial";
inline constexpr char CANVAS_COVER[] = "UI_Canvas_Cover";

// These rise from the background at 10 through blocks at 20 to block effects at 100, so a new
// value must be chosen with its neighbours in mind.
inline constexpr int BACKGROUND_SORTING = 10;
inline constexpr int BLOCK_SORTING = 20;
inline constexpr int BLOCK_EFFECT_SORTING = 100;
// Counting from 100 in steps of 10, the sixtieth step reaches 700, still below UI_RESULT_COVER.
inline constexpr int BLOCK_EFFECT_SORTING_GAP = 10;
inline constexpr int UI_RESULT_COVER = 705;
inline constexpr int UI_RESULT_TOP_ADD = 400;

}  // namespace mivo::Const

/// The values that the game gives to SceneObject::SetLayer.
namespace mivo::msLayer {

inline constexpr int UI_Layer = 1;
inline constexpr int InGame_Layer = 2;

}  // namespace mivo::msLayer
