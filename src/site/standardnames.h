#pragma once

// The exposure standards as the command line and the site file name them.

#include <optional>
#include <string_view>

#include "core/exposurechecks.h"

namespace site
{

// "arpansa-rps3", "arpansa-rps-s1", "icnirp-1998", "icnirp-2020", "fcc", "sc6"; nothing for
// any other text (the variable limit has no name: a site has no limit set by hand).
std::optional<core::StandardId> standardFromName(std::string_view name);
std::string_view standardName(core::StandardId standard);
// As a report heads it: "ICNIRP 2020".
std::string_view standardTitle(core::StandardId standard);
// The names, for a message that lists them: "arpansa-rps3, arpansa-rps-s1, …".
std::string_view standardNameList();

} // namespace site
