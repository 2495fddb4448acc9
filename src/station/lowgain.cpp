// The low-gain antennas: the five type selectors, the variant steppers and the freely varied
// gain. The selector of the antenna in use is white, the others sky blue; a variant stepper's
// first click selects its type, later clicks step the variant. The tri-band beam and the G5RV
// also select their HF band.

#include "engine/antennatables.h"
#include "engine/controlgroups.h"
#include "engine/familycolours.h"
#include "station/stationcontroller.h"
#include <array>
#include <optional>

namespace station
{

using engine::Control;

namespace
{

    // Sets the type flag of `selector` and clears the other four.
    void setAntennaType(model::StationSettings &s, Control selector)
    {
        s.DipoleSelected = selector == Control::DipoleSelector;
        s.VerticalSelected = selector == Control::VerticalSelector;
        s.TriBandSelected = selector == Control::TriBandSelector;
        s.G5rvSelected = selector == Control::G5rvSelector;
        s.VariableGainSelected = selector == Control::VariableGainSelector;
    }

    // A stepper steps only once its type is the highlighted one: the first click
    // selects the type and keeps its variant.
    bool isHighlighted(const StationController &form, Control selector)
    {
        return form.state().at(selector).color == engine::LowGainInUseColor;
    }

    // The next variant, wrapping round. An index outside the table (from a
    // station file) comes back into it: Up gives the first variant, Down the last.
    template <std::size_t N>
    int stepVariant(const std::array<engine::LowGainVariant, N> &, int index, bool up)
    {
        constexpr int count = static_cast<int>(N);
        if (index < 0 || index >= count)
            return up ? 0 : count - 1;
        return up ? (index + 1) % count : (index + count - 1) % count;
    }

    // Caption and gain of a variant; returns its HF band item (−1: none).
    template <std::size_t N>
    int applyVariant(StationController &form, Control selector,
        const std::array<engine::LowGainVariant, N> &table, int index)
    {
        const std::optional<engine::LowGainVariant> variant = engine::variantAt(table, index);
        if (!variant)
            return -1;
        form.setCaption(selector, variant->caption);
        form.settings().LowGainGainDbi = variant->gainDbi;
        return variant->hfBandItem;
    }

    void stepVertical(StationController &form, bool up)
    {
        auto &s = form.settings();
        form.selectLowGainFamily();
        if (!isHighlighted(form, Control::VerticalSelector)) {
            form.chooseVertical();
        } else {
            s.VerticalTypeIndex = stepVariant(engine::VerticalVariants, s.VerticalTypeIndex, up);
            applyVariant(
                form, Control::VerticalSelector, engine::VerticalVariants, s.VerticalTypeIndex);
            form.engine().showLowGainGain();
        }
        form.requestRecalculation();
    }

    void stepTriBand(StationController &form, bool up)
    {
        auto &s = form.settings();
        form.selectLowGainFamily();
        if (!isHighlighted(form, Control::TriBandSelector)) {
            form.chooseTriBand();
        } else {
            s.TriBandIndex = stepVariant(engine::TriBandVariants, s.TriBandIndex, up);
            const int band = applyVariant(
                form, Control::TriBandSelector, engine::TriBandVariants, s.TriBandIndex);
            if (band >= 0)
                form.selectItem(Control::HfBands, band);
            form.engine().showLowGainGain();
            // Applied again even when the band item was already selected.
            form.applyHfBand();
        }
        form.requestRecalculation();
    }

    void stepG5rv(StationController &form, bool up)
    {
        auto &s = form.settings();
        // Unlike the other steppers, the G5RV's does not select the family.
        setAntennaType(s, Control::G5rvSelector);
        if (isHighlighted(form, Control::G5rvSelector)) {
            s.G5rvBandIndex = stepVariant(engine::G5rvVariants, s.G5rvBandIndex, up);
            const int band
                = applyVariant(form, Control::G5rvSelector, engine::G5rvVariants, s.G5rvBandIndex);
            if (band >= 0)
                form.selectItem(Control::HfBands, band);
            form.engine().showLowGainGain();
            form.applyHfBand();
        } else {
            form.chooseG5rv();
        }
        form.requestRecalculation();
    }

    void stepVariableGain(StationController &form, bool up)
    {
        auto &s = form.settings();
        setAntennaType(s, Control::VariableGainSelector);
        engine::paintLowGainSelectors(form, Control::VariableGainSelector);
        form.engine().showLowGainGain();
        form.repaintChart(Control::HfTowerChart);
        form.requestRecalculation();

        const long double step = s.UseMultiplierX10 ? 0.1L : 0.01L;
        s.LowGainGainDbi += up ? step : -step;
        if (s.LowGainGainDbi < 0.0L)
            s.LowGainGainDbi = 0.0L;
        form.engine().showLowGainGain();
        form.requestRecalculation();
        form.repaintChart(Control::HfTowerChart);
        form.requestRecalculation();
    }

} // namespace

void StationController::chooseDipole()
{
    setAntennaType(m_settings, Control::DipoleSelector);
    engine::paintLowGainSelectors(*this, Control::DipoleSelector);
    updateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    requestHfTowerChart();
    requestRecalculation();
}

void StationController::chooseVertical()
{
    setAntennaType(m_settings, Control::VerticalSelector);
    engine::paintLowGainSelectors(*this, Control::VerticalSelector);
    updateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    requestHfTowerChart();
    requestRecalculation();
    requestRecalculation();
}

void StationController::chooseTriBand()
{
    setAntennaType(m_settings, Control::TriBandSelector);
    engine::paintLowGainSelectors(*this, Control::TriBandSelector);
    updateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::chooseG5rv()
{
    setAntennaType(m_settings, Control::G5rvSelector);
    engine::paintLowGainSelectors(*this, Control::G5rvSelector);
    updateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::chooseVariableGain()
{
    // The variable antenna starts from the gain of the antenna used before.
    setAntennaType(m_settings, Control::VariableGainSelector);
    selectLowGainFamily();
    engine::paintLowGainSelectors(*this, Control::VariableGainSelector);
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::stepLowGainVariant(Control stepper, bool up)
{
    switch (stepper) {
    case Control::VerticalStepper:
        stepVertical(*this, up);
        break;
    case Control::TriBandStepper:
        stepTriBand(*this, up);
        break;
    case Control::G5rvStepper:
        stepG5rv(*this, up);
        break;
    case Control::VariableGainStepper:
        stepVariableGain(*this, up);
        break;
    default:
        break;
    }
}

} // namespace station
