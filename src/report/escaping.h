#pragma once

// A text made inert for the format it goes into: HTML with its markup characters as entities,
// a CSV field quoted (quotes doubled) when it holds a comma, a quote or a line break. Shared by
// the station report and the site report.

#include <string>

namespace report
{

std::string htmlEscaped(const std::string &text);
std::string csvField(const std::string &text);

} // namespace report
