// Spawns effects, by template name or by their id in the effect list, into the world or onto a widget.
#pragma once

#include <array>
#include <optional>

#include "core/components/singleton.h"
#include "core/root/game_scene_type.h"
#include "ui/effects/effect_object.h"

namespace mivo {

class msDataLoader;
class msDataSheet;

MIVO_ENUM(EFFECT_LIST, None, Count);

struct EffectListInfo {
    std::string _fileName;
    E_GAME_SCENE_TYPE _loadScene = E_GAME_SCENE_TYPE::Scene_Title;
    /// The size of widget that the effect was made for; with a 0 it is not fitted.
    float _width = 0;
    float _height = 0;
    float _lifeTime = 0;
};

/// Every spawn gives null when there is no such entry or the pool hands out nothing; an unknown name throws.
/// Positions are in the world, and rotations in degrees.
class EffectManager : public Singleton<EffectManager> {
public:
    static constexpr std::string_view EFFECT_OBJECT_ROOT_NAME = "Root_EffectObject";

    /// Always true: the game runs without the list. A failure is told in `err`.
    bool LoadDataEffectList(std::string& err);
    bool LoadEffect(msDataLoader& loader);
    /// Reads the sheet's current row. False when a column cannot be read.
    bool SetEffectData(const msDataSheet& sheet);
    const EffectListInfo* FindInfo(EFFECT_LIST type) const;
    /// Removes the effects that were placed in the world.
    void Clear();

    /// The only spawn that is not pooled.
    EffectObject* CreateEffect(const AssetPtr<ObjectTemplate>& source, Vec2 position, float rotation, float scale,
                               bool isActive);
    EffectObject* CreateEffect(const std::string& effectName, Vec2 position, float rotation, float fScale,
                               bool isActive);
    EffectObject* CreateEffect(const std::string& effectName, float fScale, bool active);
    EffectObject* CreateEffect(EFFECT_LIST type, Vec2 position = {0, 0}, float rotation = 0, float fScale = 1);
    EffectObject* CreateEffect(EFFECT_LIST type, SceneObject& attachObject, float scale);

    /// Stretched over the widget, and drawn at the order of its canvas.
    EffectObject* CreateUIEffect(EFFECT_LIST type, SceneObject& attachObject, int render_queue);
    EffectObject* CreateUIEffect(const std::string& effectName, SceneObject& attachObject);
    EffectObject* CreateScrollItemUIEffect(EFFECT_LIST type, SceneObject& attachParent);
    EffectObject* CreateScrollItemUIEffect(const std::string& effectname, SceneObject& attachParent);

    static void SetSortingOrderAndRenderQueue(EffectObject* eo, const SceneObject* attachObject, int render_queue);
    static void Changelayer(SceneObject* go, int layer);

private:
    SceneObject& Root();

    Ref<SceneObject> _effectRoot;
    std::array<std::optional<EffectListInfo>, static_cast<size_t>(EFFECT_LIST::Count)> _lstEffectListInfo;
};

}  // namespace mivo
