#pragma once

#include <string_view>

// The silent error hook: catch blocks hand caught failures here, with the class
// and operation as context ("scores::SaveToFile"). It deliberately does nothing.
void LogError(std::string_view context, std::string_view message);
