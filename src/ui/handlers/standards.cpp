// Exposure standards, the variable limit, ground reflection and the unit of
// the power-density read-out.

#include "ui/tform1.h"

namespace ui {

void TForm1::wireStandardHandlers()
{
}

} // namespace ui
