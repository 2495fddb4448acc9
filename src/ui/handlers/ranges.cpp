// The two frequency ranges and the range tabs: each range shows its own band
// list, antenna families and tower chart, and moves the family off the one it
// does not offer.

#include "ui/controls/tabset.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::TabSet2Click()
{
    auto &s = m_settings;
    const int tab = itemIndex(Control::RangeTabs);
    if (tab == 0 || tab == 1) {
        setVisible(Control::UnitButton, true);
        setVisible(Control::AperturePage, false);
        sendToBack(Control::AperturePage);
        const bool vhf = tab == 0;
        if (vhf)
            ShowVhfShfRange();
        else
            ShowHfRange();
        for (Control c :
             {Control::YagiDipoleOption, Control::YagiVerticalOption, Control::YagiDipoleLabel,
              Control::YagiVerticalLabel, Control::YagiCatalogueOption})
            setVisible(c, vhf);
        // The catalogue and the vertical list close with their openers: a row
        // click would otherwise set a VHF-SHF band in the HF range.
        if (!vhf) {
            setVisible(Control::YagiCatalogueList, false);
            setVisible(Control::YagiVerticalChoices, false);
        }
        setColor(Control::FrequencyReadout, vhf ? NamedColor::clInfoBk : NamedColor::clBtnFace);
        setVisible(Control::FrequencyEntryButton, true);
        if (vhf) {
            if (s.FrequencyMHz < 30.0L)
                setItemIndex(Control::VhfShfBands, 0);
        } else {
            setCaption(Control::YagiTitle, "Yagi-Uda");
            if (s.FrequencyMHz > 30.0L)
                setItemIndex(Control::HfBands, 4);
        }
    } else if (tab == 2) {
        setVisible(Control::UnitButton, false);
        setVisible(Control::AperturePage, true);
        bringToFront(Control::AperturePage);
        setVisible(Control::FrequencyEntryButton, false);
        ShowApertureChartPage();
    }
}

void TForm1::ShowVhfShfRange()
{
    auto &s = m_settings;
    s.VhfRangeSelected = true;
    s.HfRangeSelected = false;
    if (s.LowGainSelected)
        SelectParabolicFamily();
    else if (s.YagiSelected)
        SelectYagiFamily();
    setVisible(Control::VhfShfBands, true);
    for (Control c :
         {Control::HfBands, Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel})
        setVisible(c, false);
    ApplyVhfShfBand();

    setVisible(Control::AperturePage, false);
    s.ApertureChartShown = false;
    setVisible(Control::VhfChartPanel, true);
    UpdateVhfTowerHeight();
    focusControl(Control::VhfTowerHeightBar);
    repaintChart(Control::VhfTowerChart);
    DrawVhfTowerChart();

    setVisible(Control::DishPanel, true);
    bringToFront(Control::DishPanel);
    setVisible(Control::DishSelector, true);
    setVisible(Control::LowGainSelector, false);
    Recalculate();
}

void TForm1::ShowHfRange()
{
    auto &s = m_settings;
    setVisible(Control::VhfChartPanel, false);
    s.HfRangeSelected = true;
    s.VhfRangeSelected = false;

    setVisible(Control::HfBands, true);
    setVisible(Control::VhfShfBands, false);
    setVisible(Control::VhfChartPanel, false);
    setVisible(Control::LowGainPanel, true);
    setVisible(Control::DishPanel, false);
    setVisible(Control::LowGainSelector, true);
    setVisible(Control::HfChartPanel, true);
    ApplyHfBand();
    m_station.keepDishHalfBeamWidth();

    paintHeadToggle(Control::HfHeadToggle, Control::HfHeadCaption);

    setVisible(Control::AperturePage, false);
    s.ApertureChartShown = false;
    setVisible(Control::DishSelector, false);
    setVisible(Control::LowGainSelector, true);

    if (s.ParabolicSelected) {
        s.ParabolicSelected = false;
        s.YagiSelected = false;
        s.LowGainSelected = true;
        for (Control c : {Control::LowGainSelector, Control::LowGainPanel, Control::DipoleSelector,
                          Control::LowGainGainDbdReadout, Control::LowGainGainDbiReadout,
                          Control::LowGainApertureCaption, Control::VerticalSelector,
                          Control::TriBandSelector, Control::VariableGainSelector})
            setColor(c, NamedColor::clSkyBlue);
    }
    setVisible(Control::HfChartPanel, true);
    SelectLowGainFamily();

    UpdateVhfTowerHeight();
    UpdateHfTowerHeight();
    focusControl(Control::HfTowerHeightBar);
    repaintChart(Control::HfTowerChart);
    DrawHfTowerChart();
    Recalculate();
}

void TForm1::wireRangeHandlers()
{
    m_controls.as<TabSet>(Control::RangeTabs).onClick = [this] { TabSet2Click(); };
}

} // namespace ui
