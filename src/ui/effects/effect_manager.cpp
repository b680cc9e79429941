#include "ui/effects/effect_manager.h"

#include "core/resources/asset_name.h"
#include "core/resources/resource_manager.h"
#include "core/util/const.h"
#include "data/sheet/data_loader.h"
#include "engine/widgets/canvas.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

EffectObject* Launch(SceneObject& object, EffectObject::Source source, Vec2 position, float rotation, float scale,
                     bool isActive) {
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    auto& effect = object.GetOrAddComponent<EffectObject>();
    effect.Create(std::move(source), scale);
    object.SetActive(isActive);
    return &effect;
}

EffectObject* Attach(EffectObject* effect, SceneObject& parent, Vec2 scale) {
    if (!effect) return nullptr;
    effect->Object().SetParent(&parent, true);
    effect->GetTransform().SetScale(scale);
    return effect;
}

void MatchLayer(const EffectObject* effect, const SceneObject& other) {
    if (!effect || effect->Object().Layer() == other.Layer()) return;
    EffectManager::Changelayer(&effect->Object(), other.Layer());
}

/// An object without a size is no widget, and has nothing to fit to.
Vec2 FittingScale(const EffectListInfo& info, Vec2 widgetSize) {
    if (info._width == 0 || info._height == 0 || widgetSize == Vec2(0)) return Vec2(1);
    return widgetSize / Vec2(info._width, info._height);
}

}  // namespace

bool EffectManager::LoadDataEffectList(std::string& err) {
    msDataLoader loader;
    if (!LoadEffect(loader)) err = "DataLoad  error !!! Load effect failed!!!";
    return true;
}

bool EffectManager::LoadEffect(msDataLoader& loader) {
    const std::string file(AssetName::GameData::EFFECT_LIST);
    msDataSheet* sheet = loader.LoadText(file) ? loader.FindSheet(file) : nullptr;
    if (!sheet) return false;
    for (sheet->Begin(); sheet->Next();) SetEffectData(*sheet);
    return true;
}

bool EffectManager::SetEffectData(const msDataSheet& sheet) {
    std::string name, fileName, scene;
    EffectListInfo info;
    if (!sheet.GetData("Name", name) || !sheet.GetData("FileName", fileName) || !sheet.GetData("LoadScene", scene) ||
        !sheet.GetData("Width", info._width) || !sheet.GetData("Height", info._height)) {
        return false;
    }
    info._fileName = Trim(fileName);
    info._loadScene = ParseEnum<E_GAME_SCENE_TYPE>(Trim(scene)).value_or(info._loadScene);
    const auto slot = static_cast<size_t>(ParseEnum<EFFECT_LIST>(Trim(name)).value_or(EFFECT_LIST::Count));
    if (slot < _lstEffectListInfo.size()) _lstEffectListInfo[slot] = std::move(info);
    return true;
}

const EffectListInfo* EffectManager::FindInfo(EFFECT_LIST type) const {
    const auto slot = static_cast<size_t>(type);
    return slot < _lstEffectListInfo.size() && _lstEffectListInfo[slot] ? &*_lstEffectListInfo[slot] : nullptr;
}

SceneObject& EffectManager::Root() {
    if (!_effectRoot) _effectRoot = &SceneObject::Create(std::string(EFFECT_OBJECT_ROOT_NAME));
    return *_effectRoot;
}

void EffectManager::Clear() {
    UIUtil::DestroyGameObject(std::exchange(_effectRoot, nullptr));
}

EffectObject* EffectManager::CreateEffect(const AssetPtr<ObjectTemplate>& source, Vec2 position, float rotation,
                                          float scale, bool isActive) {
    return source ? Launch(Instantiate(*source, &Root()), source, position, rotation, scale, isActive) : nullptr;
}

EffectObject* EffectManager::CreateEffect(const std::string& effectName, Vec2 position, float rotation, float fScale,
                                          bool isActive) {
    SceneObject* object = ResourceManager::Instance().LoadPrefabWithInstantiatePool(effectName, &Root(), 0, 1, 100);
    return object ? Launch(*object, Ref(object), position, rotation, fScale, isActive) : nullptr;
}

EffectObject* EffectManager::CreateEffect(const std::string& effectName, float fScale, bool active) {
    return CreateEffect(effectName, {0, 0}, 0, fScale, active);
}

EffectObject* EffectManager::CreateEffect(EFFECT_LIST type, Vec2 position, float rotation, float fScale) {
    const EffectListInfo* info = FindInfo(type);
    return info ? CreateEffect(info->_fileName, position, rotation, fScale, true) : nullptr;
}

EffectObject* EffectManager::CreateEffect(EFFECT_LIST type, SceneObject& attachObject, float scale) {
    return Attach(CreateEffect(type, attachObject.GetTransform().Position()), attachObject, Vec2(scale));
}

EffectObject* EffectManager::CreateUIEffect(EFFECT_LIST type, SceneObject& attachObject, int render_queue) {
    EffectObject* effect = CreateEffect(type, attachObject.GetTransform().Position());
    if (!effect) return nullptr;
    Attach(effect, attachObject, FittingScale(*FindInfo(type), attachObject.GetTransform().Size()));
    SetSortingOrderAndRenderQueue(effect, &attachObject, render_queue);
    MatchLayer(effect, attachObject);
    return effect;
}

EffectObject* EffectManager::CreateUIEffect(const std::string& effectName, SceneObject& attachObject) {
    EffectObject* effect = CreateEffect(effectName, attachObject.GetTransform().Position(), 0, 1, true);
    MatchLayer(Attach(effect, attachObject, Vec2(1)), attachObject);
    return effect;
}

EffectObject* EffectManager::CreateScrollItemUIEffect(EFFECT_LIST type, SceneObject& attachParent) {
    const EffectListInfo* info = FindInfo(type);
    return info ? CreateScrollItemUIEffect(info->_fileName, attachParent) : nullptr;
}

EffectObject* EffectManager::CreateScrollItemUIEffect(const std::string& effectname, SceneObject& attachParent) {
    EffectObject* effect = effectname.empty() ? nullptr : CreateUIEffect(effectname, attachParent);
    if (!effect) return nullptr;
    effect->GetTransform().SetLocalPosition({0, 0});
    effect->SetUIParticleSystem();
    Changelayer(&effect->Object(), msLayer::UI_Layer);
    return effect;
}

void EffectManager::SetSortingOrderAndRenderQueue(EffectObject* eo, const SceneObject* attachObject, int render_queue) {
    if (!eo || !attachObject) return;
    eo->renderQueue = 3000 + render_queue;
    const auto* canvas = attachObject->Parent() ? attachObject->Parent()->GetComponentInParents<Canvas>() : nullptr;
    if (!canvas) return;
    for (Drawable* drawn : eo->Object().GetComponentsInChildren<Drawable>(true)) {
        drawn->SetOwnOrder(DrawOrder{drawn->EffectiveOrder().layer, canvas->Order()});
    }
}

void EffectManager::Changelayer(SceneObject* go, int layer) {
    UIUtil::SetLayerRecursively(go, layer);
}

}  // namespace mivo
