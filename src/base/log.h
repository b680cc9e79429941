// The log: any thread may raise a notice, and whoever listens hears it on that thread. Nothing else is written.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace mivo {

/// Error and Exception are for our own mistakes, never for bad input or a lost network: tests fail on them.
enum class LogLevel { Info, Warning, Error, Exception };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every notice for as long as it lives. Notices are delivered one at a time.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler _handler;
};

}  // namespace mivo
