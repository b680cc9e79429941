// Fails the running test whenever the game logs an error.
#pragma once

#include <gtest/gtest.h>

#include "base/log.h"

namespace mivo {

class FailOnLoggedError {
    LogListener _listener{[](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) ADD_FAILURE() << "The game logged an error: " << message;
    }};
};

}  // namespace mivo
