#pragma once

// What must hold after every action, whatever was done: read-outs that are
// numbers (no NaN or infinity shown anywhere), a usable frequency and limit,
// exactly one antenna family, range, standard and low-gain type, the
// standard's indicator on the standard in force, and a window wholly on its
// screen.

#include <string>
#include <vector>

namespace ui
{
class MainWindow;
}

namespace randomactions
{

// Each broken rule, in words; empty when all hold.
std::vector<std::string> brokenInvariants(const ui::MainWindow &form);

} // namespace randomactions
