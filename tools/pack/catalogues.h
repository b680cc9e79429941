// The names that the content declares ("sprite", "sound", "text", ...) and those it refers to, for cross-checks.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "pack/report.h"

namespace mivo::pack {

/// Safe to use from any thread. As in the game, letter case counts in every name but an asset's.
class Catalogues {
public:
    explicit Catalogues(Report& report) : _report(report) {}

    /// A name declared twice in one catalogue is a mistake.
    void Declare(std::string_view catalogue, std::string_view name, const Where& where);
    /// Notes a reference. It is judged at the end, so the order of the steps does not matter.
    void Require(std::string_view catalogue, std::string_view name, const Where& where);
    bool Has(std::string_view catalogue, std::string_view name) const;
    /// Reports every reference to a name that nothing declared.
    void CheckReferences() const;

private:
    struct Reference {
        std::string catalogue;
        std::string name;
        Where where;
    };

    Report& _report;
    mutable std::mutex _mutex;
    std::map<std::string, Where> _declared;
    std::vector<Reference> _references;
};

}  // namespace mivo::pack
