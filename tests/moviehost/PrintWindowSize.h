/*
 * Lets gtest print a TWindowSize as Width x Height, e.g. 640x480.
 */
#pragma once

#include <ostream>

#include "WindowSizes.h"

inline void PrintTo(const TWindowSize& size, std::ostream* os) { *os << size.Width << "x" << size.Height; }
