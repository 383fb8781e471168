/*
 * Hands both severities to the engine's log; the header's templates convert non-text values first.
 */
#include "core/Logger.h"

#include "engine/log/Debug.h"

namespace Kovra::Verivi {

void Logger::Log(std::string_view message) { Engine::Debug::Log(message); }

void Logger::LogError(std::string_view message) { Engine::Debug::LogError(message); }

}  // namespace Kovra::Verivi
