// Where the three files of the game text come from.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mivo {

/// A flag rises once its file is in the table.
class msControl_GameText {
public:
    virtual ~msControl_GameText() = default;

    /// Lowers the flags and empties the table.
    virtual void Init();
    virtual void LoadStartText();
    virtual void LoadGameText();
    virtual void LoadSpriteText();

    bool StartTextLoadComplete = false;
    bool GameTextLoadComplete = false;
    bool SpriteTextLoadComplete = false;

protected:
    /// Takes a fetched text; false when it is unreadable.
    using Take = std::function<bool(const std::string& text)>;

    virtual void Fetch(const std::string& fileName, Take take) = 0;

private:
    void Load(const std::string& fileName, bool& flag);

    /// Fetches outlive a source that is replaced.
    std::shared_ptr<void> _alive = std::make_shared<char>();
};

/// From the device's cache or the content host.
class msSettingControl_GameText_WebDown final : public msControl_GameText {
    void Fetch(const std::string& fileName, Take take) override;
};

/// From the built-in data folder, with no cache.
class msSettingControl_GameText_Editor final : public msControl_GameText {
    void Fetch(const std::string& fileName, Take take) override;
};

}  // namespace mivo
