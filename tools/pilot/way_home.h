// From wherever the game is to the home page, by touch.
#pragma once

#include "pilot/pilot.h"

namespace mivo::pilot {

/// The home page is in view, its arrival is over, and nothing covers it.
bool IsHomeUsable();

/// Answers the screen on top as a player would who wants to get on. False when there is nothing to answer.
bool AnswerTopScreen(Pilot& pilot);

/// Answers screens until the home page is usable. Throws a Failure after five minutes of game time.
void GoHome(Pilot& pilot);

}  // namespace mivo::pilot
