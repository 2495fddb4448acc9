// Station data files: Get Data.

#include "ui/tform1.h"

namespace ui {

void TForm1::Get_FileClick()
{
    // Loading Default.zrd at start-up and from the data panel comes with the
    // station file commands; until then the start-up defaults stay in force.
    m_settings.LoadDefaultFileNext = false;
    m_settings.DefaultFileMissing = false;
    m_engine.Recalculate();
}

void TForm1::wireDataHandlers()
{
}

} // namespace ui
