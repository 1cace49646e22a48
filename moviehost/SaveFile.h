#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Des.h"

// Zolm's save file "Zolm.sav": the eleven saved movie variables, each as a
// 32-bit little-endian byte length and its UTF-16LE text, behind the CRC-32 of
// those records, enciphered with DES-CBC under the save-file key of the build.

constexpr int SavedVariableCount = 11;
using SavedValues = std::array<std::string, SavedVariableCount>;  // UTF-8 texts

// Larger files are refused, both when writing and when reading.
constexpr std::size_t MaxSaveFileSize = 1 << 20;

// The movie variable of record k; std::out_of_range outside 0 to 10.
std::string SavedVariableName(int k);
// The movie timeline on which the host calls the start label.
std::string StartLabelTarget();

// Empty when the values do not fit in MaxSaveFileSize.
std::vector<std::uint8_t> EncodeSaveFile(const SavedValues& values);
// nullopt when the file is damaged or was written with another key: restore nothing.
std::optional<SavedValues> DecodeSaveFile(const std::vector<std::uint8_t>& file);

// The same under a given key.
std::vector<std::uint8_t> EncodeSaveFile(const SavedValues& values, const DesKey& key);
std::optional<SavedValues> DecodeSaveFile(const std::vector<std::uint8_t>& file, const DesKey& key);

// "Zolm.sav" in the data folder.
std::string SaveFilePath();

// Replaces the file only once the new contents are complete, so a failed save
// keeps the previous one. False when the file cannot be written, or the data is
// empty or exceeds MaxSaveFileSize (neither can be a save).
bool WriteSaveFile(const std::string& path, const std::vector<std::uint8_t>& data);
// nullopt when the file is missing, unreadable or larger than MaxSaveFileSize.
std::optional<std::vector<std::uint8_t>> ReadSaveFile(const std::string& path);
