#pragma once

#include <string>
#include <string_view>

#include "TopTable.h"

// Publishing a level's best result: the site's score script receives it in
// the browser, coded with Crypto.
namespace zolm {

// Two check sums and the text, each character code XOR the code before it
// (the first XOR a key byte), in decimal digits: three a code, more for a
// value above 999. st is UTF-8 and is taken as its characters' codes.
std::string Crypto(std::string_view st);

// score TAB level TAB name TAB "mrb" TAB "exe", in UTF-8.
std::string BestScoreText(const TTopEntry& best, int level);
// The site's "/cgi-bin/gameres.pl?e=" and the coded best entry of the level,
// the empty entry of a level without results too.
std::string PublishAddress(const TTopTable& top, int level);

}  // namespace zolm
