// A console for testers, which waits above the screen until three fingers have been held down for ten seconds.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mivo {

/// The base of what a tab shows.
class DebugConsoleLayer : public Component {
public:
    /// Runs when the console sets up its tabs, while the layer is hidden.
    virtual void Initialize(SceneObject& /*tab*/) {}
};

/// Marks a tab's button.
class DebugConsoleTab : public Component {};

/// Each active child of "safeArea/root/tabs" opens its namesake in "safeArea/root/layers".
class DebugConsole : public Component {
public:
    struct Tab {
        Ref<SceneObject> tab;
        Ref<SceneObject> layer;
        Ref<DebugConsoleLayer> comp;
        /// How far the panel comes down to show the layer.
        float height = 0;
    };

    void Describe(Fields& fields) override;

    /// Opens the tab's layer, or closes it if it is open.
    void OnClickTab(SceneObject* go);

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void SetUpTab(SceneObject& tab);
    const Tab* FindTab(const SceneObject* tab) const;
    void Select(const SceneObject* go);
    Tween Slide(float y, float seconds);

    /// How far above its resting place the panel starts.
    int leadHeight = 100;
    Ref<Transform> root;
    Ref<SceneObject> selectedTab;
    std::vector<Tab> tabs;
    /// How long three fingers have been down; negative once the console has been revealed.
    float t = 0;
    Tween _slide;
};

}  // namespace mivo
