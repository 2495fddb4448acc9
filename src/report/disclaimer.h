#pragma once

// The disclaimer, as the window's Disclaimer button shows it (seventeen lines, an empty line
// between paragraphs) and as every report ends.

#include <array>
#include <string_view>

namespace report
{

inline constexpr std::array<std::string_view, 17> DisclaimerLines = {
    "",
    "The accuracy of this software is in accordance with the calculation",
    "methods of the selected standard.",
    "",
    "The safety exclusion zone is the limit for the general public",
    "(uncontrolled environment).",
    "",
    "The calculated exclusion zone is only a guide and must not be",
    "relied upon as safe for human exposure.",
    "",
    "External influences can cause significant variations that",
    "software cannot predict.",
    "",
    "The exclusion zone should be measured in the prescribed manner",
    "and the measured readings treated as absolute for all",
    "safety matters.",
    "",
};

} // namespace report
