/*
 * Returns ZOLM_SITE_URL as a string view, the base of the movie's web links.
 */
#include "Site.h"

namespace movie {

std::string_view SiteUrl() { return ZOLM_SITE_URL; }

}  // namespace movie
