#pragma once

#include <cstdint>

// CRC-32/BZIP2: polynomial 0x04C11DB7, MSB first, initial value all ones,
// final complement. Used by the score file, the result packet and Zolm's save.
void BuildCrc32Table();
// 0 for a length below 1, without reading data.
std::uint32_t Crc32Buffer(const void* data, int length);
