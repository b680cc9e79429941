// The sources of the player's country. Construct one, call Init, then read _country.
#pragma once

#include <string>

namespace mivo {

class CheckUserLocale {
public:
    virtual ~CheckUserLocale() = default;
    virtual void Init() = 0;

    std::string _country;
};

/// The device's country code, such as "KR".
class CheckUserLocale_AOS final : public CheckUserLocale {
public:
    void Init() override;
};

/// The name of the player's language.
class CheckUserLocale_Editor final : public CheckUserLocale {
public:
    void Init() override;
};

}  // namespace mivo
