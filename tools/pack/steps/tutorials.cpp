// tutorials/: the tutorial list. It ships as it is, once every step of it is known to be one that the game can run.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "data/data_manager.h"
#include "engine/scene/template_compiler.h"
#include "pack/context.h"
#include "stage_ui/tutorial/tutorial_list.h"

namespace mivo::pack {
namespace {

bool Contains(const TemplateNode& node, std::string_view name) {
    return node.name == name ||
           std::ranges::any_of(node.children, [&](const TemplateNode& child) { return Contains(child, name); });
}

// Walks the typed list and the raw JSON side by side: values are judged on the first, member names
// on the second, while _where follows along in the text of the file. Keys are compared within one
// file, as each file gets its own ListCheck.
class ListCheck {
public:
    ListCheck(const SourceFile& file, Context& context) : _file(file), _context(context), _where(file.At()) {
        // Templates are only added here. CheckObject compiles a screen when a step first names an
        // object in it.
        for (const SourceFile& source : context.Files("templates", ".xml")) _templates.Add(source.path, source.text);
    }

    void Run(const nlohmann::json& list) {
        const TutorialObject read = ReadTutorialList(list);
        for (size_t i = 0; const TutorialData& tutorial : read.TutorialList) {
            // The index pairs each tutorial with its JSON object, so ReadTutorialList must keep
            // their number and order.
            const nlohmann::json& source = list["TutorialList"][i++];
            // The position moves only forward, so "Key" has to stand before the steps of its
            // tutorial for the reported lines to match.
            MoveTo("Key");
            CheckMembers(source, TutorialMembers());
            CheckTutorial(tutorial);
            for (size_t s = 0; const TutorialStepData& step : tutorial.StepList) {
                MoveTo("ParentUIName");
                CheckMembers(source["StepList"][s++], TutorialStepMembers());
                CheckStep(tutorial, step);
            }
        }
    }

private:
    /// Mistakes are reported at the next line that has this member.
    void MoveTo(std::string_view member) {
        // The quotes keep "Key" from matching inside "ItemKey", and the + 1 steps past the last
        // match, so the next "Key" is found and not the same one again. When none follows, the
        // last place stays.
        const size_t found = _file.text.find(fmt::format("\"{}\"", member), _offset + 1);
        if (found != std::string::npos) _where = _file.AtOffset(static_cast<std::ptrdiff_t>(_offset = found));
    }

    template <class... Args>
    bool Expect(bool holds, fmt::format_string<Args...> mistake, Args&&... args) {
        if (!holds) _context.Error(_where, fmt::format(mistake, std::forward<Args>(args)...));
        return holds;
    }

    void CheckMembers(const nlohmann::json& object, const nlohmann::json& known) {
        for (const auto& member : object.items())
            Expect(known.contains(member.key()), "unknown member \"{}\"", member.key());
    }

    void CheckTutorial(const TutorialData& tutorial) {
        const DataManager& data = DataManager::Instance();
        Expect(!tutorial.Key.empty() && tutorial.Key.find(',') == std::string::npos,
               "a tutorial needs a Key without a comma");
        // insert tells whether the key is new, so the later of two tutorials with one key is
        // reported.
        Expect(_keys.insert(tutorial.Key).second, "the key \"{}\" is taken", tutorial.Key);
        Expect(!EnumName(tutorial.OpenCondition).empty(), "there is no such OpenCondition");
        Expect(ParseScreenName(tutorial.OpenConditionUIName).has_value(), "there is no screen \"{}\"",
               tutorial.OpenConditionUIName);
        // Only E_OPEN_UI may leave the stage at 0.
        Expect(tutorial.OpenCondition == E_Tutorial_Codition_Type::E_OPEN_UI || tutorial.OpenConditionStage > 0,
               "it needs an OpenConditionStage");
        // Game data that was refused has been reported already, and every key would seem to name nothing.
        if (!data.Load_Complete) return;
        // Key 0 means none. The data was loaded by PackGameData, a Make step, so it is there
        // before this check.
        Expect(tutorial.ItemKey == 0 || data.GetItemInfo(tutorial.ItemKey), "there is no item {}", tutorial.ItemKey);
        Expect(tutorial.RewardKey == 0 || data.GetDataInfo<msDataInfoRewardInfo>(tutorial.RewardKey),
               "there is no reward {}", tutorial.RewardKey);
    }

    void CheckStep(const TutorialData& tutorial, const TutorialStepData& step) {
        const std::optional<E_UIType> screen = ParseScreenName(step.ParentUIName);
        // A name known to the game isn't enough: its template must also have been packed, which
        // PackTemplates did earlier. Without a screen the checks below have nothing to look in,
        // hence the return.
        const bool exists = screen && _context.catalogues.Has("template", EnumName(*screen));
        if (!Expect(exists, "there is no screen \"{}\"", step.ParentUIName)) return;
        if (!Expect(!EnumName(step.ActionType).empty(), "there is no such ActionType")) return;

        if (*screen == E_UIType::UI_TutorialPopup_NewItem) {
            Expect(tutorial.ItemKey != 0 && tutorial.RewardKey != 0, "this popup needs an ItemKey and a RewardKey");
        } else {
            // Only an E_INTERACTION with InputAll can do without a ClickObjectName. With another
            // action type InputAll doesn't count here.
            const bool goesOnAnywhere = step.ActionType == E_Tutorial_Step_Action_Type::E_INTERACTION && step.InputAll;
            Expect(goesOnAnywhere || !step.ClickObjectName.empty(), "the player has nothing to tap");
        }
        if (!step.TextKey.empty()) _context.catalogues.Require("text", step.TextKey, _where);
        Expect(step.TextKey.empty() == step.TextPosition.empty(), "TextKey and TextPosition go together");
        for (const std::string& name : {step.ClickObjectName, step.TextPosition}) CheckObject(*screen, name);
    }

    void CheckObject(E_UIType screen, const std::string& name) {
        if (name.empty()) return;
        // Each screen is compiled once. The entry stays even when the result is null, so a broken
        // template isn't compiled again for the next step.
        const auto [entry, isNew] = _screens.try_emplace(screen);
        if (isNew) entry->second = _templates.Compile(EnumName(screen)).result;
        // A template with mistakes of its own has been reported already.
        Expect(!entry->second || Contains(entry->second->Root(), name), "{} has no object \"{}\"", EnumName(screen),
               name);
    }

    const SourceFile& _file;
    Context& _context;
    Where _where;
    size_t _offset = 0;
    TemplateCompiler _templates;
    std::map<E_UIType, std::shared_ptr<ObjectTemplate>> _screens;
    std::set<std::string> _keys;
};

// Steps run by name: this one comes after the templates.
void PackTutorials(Context& context) {
    for (const SourceFile& file : context.Files("tutorials", ".json")) {
        try {
            const nlohmann::json list = nlohmann::json::parse(file.text);
            // Added before the check, so mistakes found there don't keep it out. What ships is the
            // parsed list written out again, while places are looked up in file.text.
            context.AddAsset(file, "tutorials",
                             {AssetKind::Text, file.path.filename(), list.dump(), "Text/" + file.Name()});
            ListCheck(file, context).Run(list);
        } catch (const nlohmann::json::parse_error& mistake) {
            // byte counts from 1 and offsets from 0, so byte 25 is offset 24. This catch must come
            // first, as parse_error derives from exception.
            context.Error(file.AtOffset(static_cast<std::ptrdiff_t>(mistake.byte) - 1), mistake.what());
        } catch (const nlohmann::json::exception& mistake) {
            // Wrong types and missing members end up here without a position, so the file as a
            // whole is reported.
            context.Error(file.At(), mistake.what());
        }
    }
}

}  // namespace

MIVO_PACK_STEP(Check, PackTutorials);

}  // namespace mivo::pack
