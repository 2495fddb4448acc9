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
    const int tab = m_controls.at(Control::TabSet2).itemIndex();
    if (tab == 0 || tab == 1) {
        setVisible(Control::MetricButton, true);
        setVisible(Control::Panel107, false);
        sendToBack(Control::Panel107);
        const bool vhf = tab == 0;
        if (vhf)
            ShowVhfShfRange();
        else
            ShowHfRange();
        for (Control c : {Control::Panel21, Control::Panel24, Control::Label11, Control::Label20,
                          Control::Panel140})
            setVisible(c, vhf);
        // The catalogue and the vertical list close with their openers: a row
        // click would otherwise set a VHF-SHF band in the HF range.
        if (!vhf) {
            setVisible(Control::ListBox1, false);
            setVisible(Control::RadioGroup9, false);
        }
        setColor(Control::Panel29, vhf ? NamedColor::clInfoBk : NamedColor::clBtnFace);
        setVisible(Control::Panel148, true);
        if (vhf) {
            if (s.FrequencyMHz < 30.0L)
                setItemIndex(Control::RadioGroup1, 0);
        } else {
            setCaption(Control::Label19, "Yagi-Uda");
            if (s.FrequencyMHz > 30.0L)
                setItemIndex(Control::RadioGroup8, 4);
        }
    } else if (tab == 2) {
        setVisible(Control::MetricButton, false);
        setVisible(Control::Panel107, true);
        bringToFront(Control::Panel107);
        setVisible(Control::Panel148, false);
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
    setVisible(Control::RadioGroup1, true);
    for (Control c : {Control::RadioGroup8, Control::Panel66, Control::Panel85, Control::Panel8})
        setVisible(c, false);
    ApplyVhfShfBand();

    setVisible(Control::Panel107, false);
    s.ApertureChartShown = false;
    setVisible(Control::VHFChartDisplay, true);
    UpdateVhfTowerHeight();
    m_controls.at(Control::TowerHeight).widget()->setFocus();
    repaintChart(Control::Chart2);
    DrawVhfTowerChart();

    setVisible(Control::Panel2, true);
    bringToFront(Control::Panel2);
    setVisible(Control::Panel45, true);
    setVisible(Control::Panel85, false);
    Recalculate();
}

void TForm1::ShowHfRange()
{
    auto &s = m_settings;
    setVisible(Control::VHFChartDisplay, false);
    s.HfRangeSelected = true;
    s.VhfRangeSelected = false;

    setVisible(Control::RadioGroup8, true);
    setVisible(Control::RadioGroup1, false);
    setVisible(Control::VHFChartDisplay, false);
    setVisible(Control::Panel66, true);
    setVisible(Control::Panel2, false);
    setVisible(Control::Panel85, true);
    setVisible(Control::Panel8, true);
    ApplyHfBand();

    paintHeadToggle(Control::Panel87, Control::StaticText13);

    setVisible(Control::Panel107, false);
    s.ApertureChartShown = false;
    setVisible(Control::Panel45, false);
    setVisible(Control::Panel85, true);

    if (s.ParabolicSelected) {
        s.ParabolicSelected = false;
        s.YagiSelected = false;
        s.LowGainSelected = true;
        for (Control c : {Control::Panel85, Control::Panel66, Control::DipoleSelect,
                          Control::Panel73, Control::Panel81, Control::Panel82,
                          Control::VerticalPanelSelect, Control::TriBandSelect,
                          Control::VariableSelect})
            setColor(c, NamedColor::clSkyBlue);
    }
    setVisible(Control::Panel8, true);
    SelectLowGainFamily();

    UpdateVhfTowerHeight();
    UpdateHfTowerHeight();
    m_controls.at(Control::HFTowerHeight).widget()->setFocus();
    repaintChart(Control::Chart3);
    DrawHfTowerChart();
    Recalculate();
}

void TForm1::wireRangeHandlers()
{
    m_controls.as<TabSet>(Control::TabSet2).onClick = [this] { TabSet2Click(); };
}

} // namespace ui
