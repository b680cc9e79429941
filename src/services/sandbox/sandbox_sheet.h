// A sheet that stands in for one of the platform's own: it covers the game, and takes the back key while it does.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

namespace mivo {

class SandboxSheet : public Component {
public:
    /// Shows the template, whose root holds a Sheet.
    template <class Sheet>
    static Sheet& Open(std::string_view templateName) {
        return *Show(templateName).GetComponentRef<Sheet>();
    }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// The player has pressed the cross or the back key.
    virtual void Dismiss() = 0;
    /// The action is not run once the sheet is closing.
    void OnClick(Button& button, std::function<void()> action);
    /// Shrinks away, and is then destroyed.
    void Close();
    bool IsClosing() const { return _closing; }

private:
    static SceneObject& Show(std::string_view templateName);

    Ref<Button> _cross;
    Ref<Transform> _frame;
    bool _closing = false;
};

}  // namespace mivo
