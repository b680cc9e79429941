// The tutorial list as values: when each tutorial starts, and what its steps show.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/messages/ui_type.h"

namespace mivo {

/// A stage starts, a screen opens, or the home page offers a stage.
MIVO_ENUM(E_Tutorial_Codition_Type, E_OPEN_STAGE, E_OPEN_UI, E_SELECT_STAGE);
MIVO_ENUM(E_Tutorial_Step_Action_Type, E_OPEN_POPUP, E_INTERACTION);

struct TutorialStepData {
    int Id = 0;
    /// Groups what the step changed, so that its end can undo it.
    int StepOrder = 0;
    E_Tutorial_Step_Action_Type ActionType = E_Tutorial_Step_Action_Type::E_INTERACTION;
    /// The screen that the step works on, or the popup that it opens.
    std::string ParentUIName;
    E_UIType ParentUI = E_UIType::None;
    /// A touch anywhere goes on.
    bool InputAll = false;
    /// The object to highlight, or the one that closes the popup.
    std::string ClickObjectName;
    std::string TextKey;
    /// The object at which the explanation stands.
    std::string TextPosition;
    float BackgroundAlpha = 0;
    /// Seconds for which every touch is swallowed.
    float DelayTime = 0;
};

struct TutorialData {
    std::string Key;
    std::string Name;
    E_Tutorial_Codition_Type OpenCondition = E_Tutorial_Codition_Type::E_OPEN_UI;
    int OpenConditionStage = 0;
    /// Must name a screen, whatever the condition.
    std::string OpenConditionUIName;
    E_UIType OpenConditionUI = E_UIType::None;
    /// The account remembers that it was seen, rather than the device.
    bool SaveAccount = false;
    bool PauseGame = false;
    int SkipTime = 0;
    /// The item that it introduces, and the gift that comes with it.
    int ItemKey = 0;
    int RewardKey = 0;
    std::vector<TutorialStepData> StepList;
};

struct TutorialObject {
    std::vector<TutorialData> TutorialList;
};

/// A missing member keeps its default; one of the wrong type throws a nlohmann::json::exception.
TutorialObject ReadTutorialList(const nlohmann::json& list);
/// Every member that a tutorial, and a step, may have.
nlohmann::json TutorialMembers();
nlohmann::json TutorialStepMembers();

/// From a member's name or its number.
std::optional<E_UIType> ParseScreenName(std::string_view name);

}  // namespace mivo
