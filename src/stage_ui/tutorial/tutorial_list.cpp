/*
 * Ties the tutorial structs to JSON and turns screen names into enum values.
 */
#include "stage_ui/tutorial/tutorial_list.h"

#include <nlohmann/json.hpp>

#include "base/strings.h"

namespace mivo {

// The JSON keys are the member names themselves, so renaming a member here and in the struct
// changes the format of the list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialStepData, Id, StepOrder, ActionType, ParentUIName, ParentUI,
                                                InputAll, ClickObjectName, TextKey, TextPosition, BackgroundAlpha,
                                                DelayTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialData, Key, Name, OpenCondition, OpenConditionStage,
                                                OpenConditionUIName, OpenConditionUI, SaveAccount, PauseGame, SkipTime,
                                                ItemKey, RewardKey, StepList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialObject, TutorialList)

TutorialObject ReadTutorialList(const nlohmann::json& list) {
    return list.get<TutorialObject>();
}

nlohmann::json TutorialMembers() {
    // Converting a default value yields all the listed members; StepList comes out as an empty
    // array, hence the separate function for steps.
    return TutorialData();
}

nlohmann::json TutorialStepMembers() {
    return TutorialStepData();
}

// Text that reads as a number, such as "12", is taken as the enum's value; other text must match a
// member's name.
std::optional<E_UIType> ParseScreenName(std::string_view name) {
    const std::optional<int> number = ParseNumber<int>(name);
    return number ? EnumFromInt<E_UIType>(*number) : ParseEnum<E_UIType>(name);
}

}  // namespace mivo
