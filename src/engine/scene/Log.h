#pragma once

#include <functional>
#include <string_view>

namespace soulstride {

enum class LogLevel { INFO, WARNING, ERROR };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes a line to the standard error stream: the sink unless the engine is given another.
void LogToConsole(LogLevel level, std::string_view message);

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
}  // namespace Log

}  // namespace soulstride
