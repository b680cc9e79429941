// Diagnostics for development builds. In any other build each call compiles to nothing.
#pragma once

#include <exception>
#include <source_location>

#include "base/log.h"
#include "engine/scene/geometry.h"

namespace mivo {
class SceneObject;
}

namespace mivo::Debug {

inline constexpr bool isDebugBuild = MIVO_DEVELOPMENT;

/// Such as "(0.02sec) ": the real time since the last call, marked when it is half a second or more.
std::string TimeTaken();
/// The message, followed by the path of the object it is about.
std::string InContext(std::string_view message, const SceneObject* context);
/// Shows a line in the world, over everything, for so many seconds and at least one frame.
void ShowLine(Vec2 start, Vec2 end, Color color, float duration);

inline void Log(std::string_view message, const SceneObject* context = nullptr) {
    if constexpr (isDebugBuild) mivo::Log(LogLevel::Info, TimeTaken() + InContext(message, context));
}

inline void LogWarning(std::string_view message, const SceneObject* context = nullptr) {
    if constexpr (isDebugBuild) mivo::Log(LogLevel::Warning, InContext(message, context));
}

inline void LogError(std::string_view message, const SceneObject* context = nullptr) {
    if constexpr (isDebugBuild) mivo::Log(LogLevel::Error, InContext(message, context));
}

inline void LogException(const std::exception& exception) {
    if constexpr (isDebugBuild) mivo::Log(LogLevel::Exception, exception.what());
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if constexpr (isDebugBuild) LogInfo(format, std::forward<Args>(args)...);
}

inline void Assert(bool condition, std::source_location at = std::source_location::current()) {
    if constexpr (isDebugBuild) {
        if (!condition) mivo::LogError("Assertion failed at {}:{}", at.file_name(), at.line());
    }
}

/// The world is flat, so there is no depth to test.
inline void DrawLine(Vec2 start, Vec2 end, Color color = {}, float duration = 0, bool /*depthTest*/ = true) {
    if constexpr (isDebugBuild) ShowLine(start, end, color, duration);
}

inline void DrawRay(Vec2 start, Vec2 dir, Color color = {}, float duration = 0, bool depthTest = true) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

}  // namespace mivo::Debug
