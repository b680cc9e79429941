/*
 * Renders a few fixed pages: a path is looked up in a small table, and the title and body found
 * there are set into one shared HTML frame. Nothing is kept between calls, so each hit builds a
 * new string.
 */
#include "server/site/pages.h"

#include <fmt/format.h>

namespace mivo::server {
namespace {

// The views point at string literals, which last as long as the program, so the table needs no
// storage of its own.
struct Page {
    std::string_view path;
    std::string_view title;
    // Goes out as HTML without any escaping, so a special character must be written as an entity.
    std::string_view body;
};

// The front page links to the other two by their full paths, so a path changed here must change in
// that body too.
constexpr Page Pages[] = {
    {"/", "Mivo Journey", R"(
<p>Join two equal blocks by a path of at most two turns, before the clock runs out.</p>
<p>This server keeps the players' progress and the ranking. Whoever runs it can tell you where to get the newest game.</p>
<p><a href="/terms-of-service_corvel_eng_final">Terms of service</a> &middot;
<a href="/privacy-policy_corvel_eng_final">Privacy policy</a></p>)"},
    {"/terms-of-service_corvel_eng_final", "Terms of service", R"(
<p>Mivo Journey is yours to play as it is, with no warranty of any kind.</p>
<p>Coins, hearts and items exist only in the game and have no value outside it. The shop and the ads are tests: nothing
is ever charged.</p>
<p>Your nickname is shown to other players in the ranking, so choose one that is kind. Whoever runs this server may
remove a name or an account that is used to harm others.</p>
<p>A guest's progress is tied to one device. Link an account to take it to another.</p>)"},
    {"/privacy-policy_corvel_eng_final", "Privacy policy", R"(
<p>This server stores your progress and items; your nickname and picture; your device's model, operating system,
country, language and identifier; and events of play, such as logins, finished stages and coins gained or spent.</p>
<p>If you link a test account it also stores that account's name and a salted hash of its password. Do not use a
password that you use anywhere else.</p>
<p>Other players see your player number, nickname, picture, stage and the time of your last entry in the ranking.
The game sends nothing to anyone but this server.</p>
<p>When the game runs its own server, all of this stays in the game's folder on your device; delete the folder and it is
gone. Otherwise ask whoever runs the server.</p>)"},
};

// A fmt pattern, with the title as {0}, used twice, and the body as {1}. A literal brace added
// here must be doubled; braces in a body need not be, as arguments are not parsed.
constexpr const char* Frame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="font:18px/1.5 sans-serif;max-width:36em;margin:2em auto;padding:0 1em"><h1>{0}</h1>{1}
</body></html>
)";

}  // namespace

std::optional<std::string> FindPage(std::string_view path) {
    for (const Page& page : Pages) {
        // The match is exact, so a trailing slash or another letter case finds nothing.
        if (page.path == path) return fmt::format(Frame, page.title, page.body);
    }
    return std::nullopt;
}

}  // namespace mivo::server
