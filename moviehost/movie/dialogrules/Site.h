#pragma once

#include <string_view>

namespace zolm {

// Zolm's site (a build setting): the game's web pages and the receiver of published scores.
std::string_view SiteUrl();

}  // namespace zolm
