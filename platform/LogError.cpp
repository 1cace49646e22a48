/*
 * Throws away every context and message it is given, so a call has no effect.
 */
#include "LogError.h"

void LogError(std::string_view, std::string_view) {}
