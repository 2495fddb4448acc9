// The two frequency ranges and the range tabs: each range shows its own band list, antenna
// families and tower chart, and moves the family off the one it does not offer. The third tab
// is the circular-aperture page, which opens for the parabolic reflector alone.

#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

void StationController::chooseRangeTab()
{
    auto &s = m_settings;
    const int tab = itemIndex(Control::RangeTabs);
    if (tab == 0 || tab == 1) {
        setVisible(Control::UnitButton, true);
        setVisible(Control::AperturePage, false);
        sendToBack(Control::AperturePage);
        const bool vhf = tab == 0;
        if (vhf)
            showVhfShfRange();
        else
            showHfRange();
        for (Control c :
            { Control::YagiDipoleOption, Control::YagiVerticalOption, Control::YagiDipoleLabel,
                Control::YagiVerticalLabel, Control::YagiCatalogueOption })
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
                selectItem(Control::VhfShfBands, 0);
        } else {
            setCaption(Control::YagiTitle, "Yagi-Uda");
            if (s.FrequencyMHz > 30.0L)
                selectItem(Control::HfBands, 4);
        }
    } else if (tab == 2) {
        setVisible(Control::UnitButton, false);
        setVisible(Control::AperturePage, true);
        bringToFront(Control::AperturePage);
        setVisible(Control::FrequencyEntryButton, false);
        showAperturePage();
    }
}

void StationController::showVhfShfRange()
{
    auto &s = m_settings;
    s.VhfRangeSelected = true;
    s.HfRangeSelected = false;
    if (s.LowGainSelected)
        selectParabolicFamily();
    else if (s.YagiSelected)
        selectYagiFamily();
    setVisible(Control::VhfShfBands, true);
    for (Control c : { Control::HfBands, Control::LowGainPanel, Control::LowGainSelector,
             Control::HfChartPanel })
        setVisible(c, false);
    applyVhfShfBand();

    setVisible(Control::AperturePage, false);
    s.ApertureChartShown = false;
    setVisible(Control::VhfChartPanel, true);
    vhfTowerHeightChanged(m_vhfTowerHeightM);
    focus(Control::VhfTowerHeightBar);
    repaintChart(Control::VhfTowerChart);
    requestVhfTowerChart();

    setVisible(Control::DishPanel, true);
    bringToFront(Control::DishPanel);
    setVisible(Control::DishSelector, true);
    setVisible(Control::LowGainSelector, false);
    requestRecalculation();
}

void StationController::showHfRange()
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
    applyHfBand();
    keepDishHalfBeamWidth();

    paintHeadToggle(Control::HfHeadToggle, Control::HfHeadCaption);

    setVisible(Control::AperturePage, false);
    s.ApertureChartShown = false;
    setVisible(Control::DishSelector, false);
    setVisible(Control::LowGainSelector, true);

    setVisible(Control::HfChartPanel, true);
    // Whatever family was chosen, the range chooses the low-gain antennas, and paints them.
    selectLowGainFamily();

    vhfTowerHeightChanged(m_vhfTowerHeightM);
    hfTowerHeightChanged(m_hfTowerHeightM);
    focus(Control::HfTowerHeightBar);
    repaintChart(Control::HfTowerChart);
    requestHfTowerChart();
    requestRecalculation();
}

void StationController::showAperturePage()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.ApertureChartShown = true;
        setVisible(Control::AperturePage, true);
    } else {
        inform({ "The Circular Aperature Graph is only valid for a Parabolic Reflector.\n\n Please "
                 "select the Parabolic Reflector option first from VHF-UHF.",
            250, 250 });
        showVhfShfRange();
        // Runs the range tabs' handler for the first tab, which shows UnitButton and the
        // frequency entry again.
        selectItem(Control::RangeTabs, 0);
    }
    requestRecalculation();
}

} // namespace station
