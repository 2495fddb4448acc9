// The shell of the window: About, Help, Exit, the information panels, the
// hint option and printing.

#include "ui/tform1.h"

namespace ui {

void TForm1::wireShellHandlers()
{
}

} // namespace ui
