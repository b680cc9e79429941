/*
 * Decides whether an account may leave a given document behind. CheckWritten tests ownership
 * first, then size and content by collection, and hands back the reason for a refusal or nothing.
 * It may also set the uid on the Account it is given, and later checks against that Account see
 * the new uid.
 */
#include "server/documents/access.h"

#include "base/strings.h"
#include "protocol/layout.h"
#include "protocol/wire.h"

namespace mivo::server {
namespace {

using namespace protocol;

constexpr std::size_t MaxDocumentBytes = 64 * 1024;
// Every player downloads a thousand of these.
constexpr std::size_t MaxRankingRowBytes = 1024;

bool IsUid(const std::string& text) {
    const auto number = ParseNumber<std::int64_t>(text);
    // Printing the number again must give the same text, so that one uid has one spelling: 007
    // parses as 7 and is refused.
    return number && std::to_string(*number) == text;
}

std::optional<std::string> CheckUser(Account& account, const FieldMap& fields) {
    const Value& named = ValueField(fields, AccountKey);
    if (!named.is_null() && named != account.id) return "A user document names its own account.";
    if (!ValueField(fields, UidKey).is_null() && !ValueField(fields, UidKey).is_string())
        return "A uid is a number, as text.";
    const std::string uid = TextField(fields, UidKey);
    // A document that never had a uid reads as uid 0, and is written back so.
    if (uid == account.uid || (account.uid.empty() && uid == "0")) return std::nullopt;
    if (!account.uid.empty()) return "An account keeps its uid.";
    if (!IsUid(uid)) return "A uid is a number, as text.";
    // Set on the caller's account at once, so a ranking row written later in the same commit
    // already counts as owned.
    account.uid = uid;
    return std::nullopt;
}

std::optional<std::string> CheckRankingRow(const Account& account, const FieldMap& fields) {
    if (ValueField(fields, UidKey) != account.uid) return "A ranking row names its own uid.";
    if (Encode(fields).size() > MaxRankingRowBytes) return "The ranking row is too large.";
    return std::nullopt;
}

}  // namespace

bool IsUnderUser(const Account& account, std::string_view path) {
    const std::string user = UserPath(account.id);
    // Without the slash, a user path ending in 12 would also cover one ending in 123.
    return path == user || path.starts_with(user + "/");
}

bool Owns(const Account& account, std::string_view path) {
    return IsUnderUser(account, path) || (!account.uid.empty() && path == RankingPath(account.uid));
}

std::optional<std::string> CheckWritten(Account& account, const Document& document) {
    if (!Owns(account, document.path)) return "A player writes only their own documents.";
    // A deletion has no content to check, but ownership was still required above.
    if (!document.Exists()) return std::nullopt;
    if (document.Collection() == RankingCollection) return CheckRankingRow(account, document.fields);
    if (Encode(document.fields).size() > MaxDocumentBytes) return "The document is too large.";
    return document.Collection() == UsersCollection ? CheckUser(account, document.fields) : std::nullopt;
}

}  // namespace mivo::server
