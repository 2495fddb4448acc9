// The tower-height track bars: a move redraws its chart and recalculates.

#include "ui/tform1.h"

namespace ui {

void TForm1::UpdateVhfTowerHeight()
{
    m_engine.DrawVhfTowerChart();
    m_engine.Recalculate();
}

void TForm1::UpdateHfTowerHeight()
{
    m_engine.DrawHfTowerChart();
    m_engine.Recalculate();
}

void TForm1::TowerHeightChange()
{
    UpdateVhfTowerHeight();
}

void TForm1::HFTowerHeightChange()
{
    UpdateHfTowerHeight();
}

} // namespace ui
