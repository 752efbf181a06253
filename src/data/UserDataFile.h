#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/UserData.h"

namespace bingo::data {

// The user data file holds one UserData record as a binary object-serialisation stream
// (MS-NRBF): header, library, class with members and types, the eight values, end.
inline constexpr std::string_view kUserDataClassName = "GameDataController+UserData";
// Our module's name in the library record; readers accept any name here.
inline constexpr std::string_view kUserDataLibraryName =
    "ZibboBingo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

[[nodiscard]] std::vector<std::uint8_t> encodeUserData(const UserData& data);

// Reads exactly the stream encodeUserData writes (any library id and name). Anything
// else - short, padded, another class, other members - gives nullopt.
[[nodiscard]] std::optional<UserData> decodeUserData(std::span<const std::uint8_t> bytes);

// The whole file, or nullopt when it cannot be read (then `errnum`, when given, says why).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readWholeFile(
    const std::filesystem::path& path, int* errnum = nullptr);

// Writes "<path>.tmp", syncs it to the disk and renames it over path, so a crash or a
// full disk leaves either the old file or the new one, never half of one. On failure
// the old file is untouched, one line is logged and `errnum`, when given, says why.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path,
                                       std::span<const std::uint8_t> bytes, int* errnum = nullptr);

}  // namespace bingo::data
