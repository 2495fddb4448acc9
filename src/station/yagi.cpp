// The Yagi array's inputs: the single antenna's gain (stepped, set by the dipole and vertical
// element options, or taken from the catalogue), its unit, and the number of stacked antennas.
// They act only in the Yagi family; outside it every handler but the vertical list's opener
// still recalculates.

#include "engine/antennatables.h"
#include "engine/yagicatalogue.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

namespace
{

    constexpr int MinStackIndex = 1;
    constexpr int MaxStackIndex = static_cast<int>(engine::YagiStackTable.size());

    void showGainUnit(StationController &form, bool inDbd)
    {
        form.setColor(
            Control::YagiGainUnitToggle, inDbd ? NamedColor::clMoneyGreen : NamedColor::clGreen);
        form.setCaption(Control::SingleYagiGainLabel,
            inDbd ? "Single Yagi-Uda Gain in dBd" : "Single Yagi-Uda Gain in dBi");
    }

    // The catalogue gives its gains in dBd. Opening the list converts a dBi gain;
    // a row click replaces the gain anyway, so it only sets the unit.
    void putSingleGainInDbd(StationController &form, bool convert)
    {
        auto &s = form.settings();
        if (convert && !s.YagiGainInDbd)
            s.SingleYagiGain -= engine::DipoleGainDbi;
        s.YagiGainInDbd = true;
        showGainUnit(form, true);
    }

} // namespace

void StationController::stepYagiGainUp()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain += s.UseMultiplierX10 ? 0.1L : 0.01L;
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::stepYagiGainDown()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain -= s.UseMultiplierX10 ? 0.1L : 0.01L;
        // A negative gain (a ¼ wave vertical) steps down to 0, not below.
        if (s.SingleYagiGain < 0.0L)
            s.SingleYagiGain = 0.0L;
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::stepYagiCountUp()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        if (s.YagiStackIndex < MaxStackIndex)
            ++s.YagiStackIndex;
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::stepYagiCountDown()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        if (s.YagiStackIndex > MinStackIndex)
            --s.YagiStackIndex;
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::toggleYagiGainUnit()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        // The same antenna in the other unit: the array gain does not move.
        s.YagiGainInDbd = !s.YagiGainInDbd;
        s.SingleYagiGain += s.YagiGainInDbd ? -engine::DipoleGainDbi : engine::DipoleGainDbi;
        showGainUnit(*this, s.YagiGainInDbd);
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::showYagiGainUnit()
{
    showGainUnit(*this, m_settings.YagiGainInDbd);
}

void StationController::chooseYagiDipoleElement()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain = engine::DipoleGainDbi;
        setVisible(Control::YagiVerticalChoices, false);
        setColor(Control::YagiDipoleOption, NamedColor::clBlue);
        setColor(Control::YagiVerticalOption, NamedColor::clSkyBlue);
        setColor(Control::YagiCatalogueOption, NamedColor::clSkyBlue);
        m_engine.UpdateYagiArray();
    }
    requestRecalculation();
}

void StationController::openYagiVerticalChoices()
{
    if (!m_settings.YagiSelected)
        return;
    setVisible(Control::YagiVerticalChoices, true);
    setColor(Control::YagiVerticalOption, NamedColor::clBlue);
    setColor(Control::YagiDipoleOption, NamedColor::clSkyBlue);
    setColor(Control::YagiCatalogueOption, NamedColor::clSkyBlue);
}

void StationController::applyYagiVerticalChoice()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        const int item = itemIndex(Control::YagiVerticalChoices);
        if (item >= 0 && static_cast<std::size_t>(item) < engine::YagiVerticalElementGain.size())
            s.SingleYagiGain = engine::YagiVerticalElementGain[static_cast<std::size_t>(item)];
        m_engine.UpdateYagiArray();
    }
    setVisible(Control::YagiVerticalChoices, false);
    requestRecalculation();
}

void StationController::openYagiCatalogue()
{
    if (m_settings.YagiSelected) {
        setColor(Control::YagiCatalogueOption, NamedColor::clBlue);
        setColor(Control::YagiDipoleOption, NamedColor::clSkyBlue);
        setColor(Control::YagiVerticalOption, NamedColor::clSkyBlue);
        setVisible(Control::YagiCatalogueList, true);
        bringToFront(Control::YagiCatalogueList);
        putSingleGainInDbd(*this, true);
    }
    requestRecalculation();
}

void StationController::applyYagiCatalogueRow()
{
    auto &s = m_settings;
    const int row = itemIndex(Control::YagiCatalogueList);
    long double gainDbd = engine::CatalogueHeadingGainDbd;
    if (row >= 0 && static_cast<std::size_t>(row) < engine::YagiCatalogue.size()) {
        const engine::YagiCatalogueRow &antenna
            = engine::YagiCatalogue[static_cast<std::size_t>(row)];
        if (antenna.bandItem >= 0) {
            // Runs the band's handler when the item changes, as a band click.
            selectItem(Control::VhfShfBands, antenna.bandItem);
            gainDbd = antenna.gainDbd;
        }
    }
    s.SingleYagiGain = gainDbd;
    putSingleGainInDbd(*this, false);
    setVisible(Control::YagiCatalogueList, false);
    selectItem(Control::YagiCatalogueList, -1);
    m_engine.UpdateYagiArray();
    requestRecalculation();
}

} // namespace station
