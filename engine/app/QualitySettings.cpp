/*
 * Keeps one process-wide level, 0 until set; the setter stores the number as given and logs it.
 */
#include "engine/app/QualitySettings.h"

#include <string>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
int g_level = 0;
}

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) {
    g_level = level;
    Debug::Log("Graphics quality level: " + std::to_string(level));
}

}  // namespace Engine
