// The components that govern a whole branch of widgets: its drawing order, its opacity and its clipping.
#pragma once

#include "engine/render/drawable.h"

namespace mivo {

/// A root canvas, one with no other above it, is as large as the view and draws its branch at its order.
/// A nested one draws with its parent unless it overrides the order.
class Canvas : public DrawNode {
public:
    void Describe(Fields& fields) override;
    void PassDown(DrawState& state) const override;

    /// The outermost canvas on or above this one's object.
    Canvas& Root();
    bool IsRoot() const { return !Enclosing(); }

    bool OverridesOrder() const { return _overrides.value_or(_order || _layer); }
    void SetOverridesOrder(bool overrides) { _overrides = overrides; }

    /// What its branch is drawn with: its own values, or the inherited ones while it does not override.
    int Order() const { return EffectiveOrder().order; }
    DrawLayer Layer() const { return EffectiveOrder().layer; }
    DrawOrder EffectiveOrder() const;

    /// Giving an order or a layer overrides, unless SetOverridesOrder has said otherwise.
    void SetOrder(int order) { _order = order; }
    void SetLayer(DrawLayer layer) { _layer = layer; }

protected:
    void OnEnable() override { FitView(); }
    void OnFrame() override { FitView(); }

private:
    Canvas* Enclosing() const;
    void FitView();

    std::optional<int> _order;
    std::optional<DrawLayer> _layer;
    std::optional<bool> _overrides;
};

/// Fades its branch, locks the controls in it, or lets touches fall through it.
class CanvasGroup : public DrawNode {
public:
    float alpha = 1;
    bool blocksTouches = true;

    void Describe(Fields& fields) override;
    void PassDown(DrawState& state) const override { state.alpha *= alpha; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

private:
    bool _interactable = true;
};

/// Nothing of its branch is drawn or touched outside its object's rectangle.
class RectMask : public DrawNode {
public:
    void PassDown(DrawState& state) const override { state.ClipTo(GetTransform().WorldRect()); }
};

}  // namespace mivo
