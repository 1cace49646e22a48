#include "Site.h"

namespace zolm {

std::string_view SiteUrl() { return ZOLM_SITE_URL; }

}  // namespace zolm
