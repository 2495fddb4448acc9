// Antenna families: exactly one of the parabolic reflector, the Yagi array and
// the low-gain antennas is selected, shown by the colour of its panels.

#include "ui/tform1.h"

namespace ui {

void TForm1::wireAntennaHandlers()
{
}

} // namespace ui
