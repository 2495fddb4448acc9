// The low-gain antennas: the five type selectors, the variant steppers and the
// freely varied gain. The selector of the antenna in use is white, the others
// sky blue; a variant stepper's first click selects its type, later clicks
// step the variant. The tri-band beam and the G5RV also select their HF band.

#include <array>
#include <optional>

#include "engine/antennatables.h"
#include "engine/controlgroups.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

// Sets the type flag of `selector` and clears the other four.
void setAntennaType(model::StationSettings &s, Control selector)
{
    s.DipoleSelected = selector == Control::DipoleSelector;
    s.VerticalSelected = selector == Control::VerticalSelector;
    s.TriBandSelected = selector == Control::TriBandSelector;
    s.G5rvSelected = selector == Control::G5rvSelector;
    s.VariableGainSelected = selector == Control::VariableGainSelector;
}

void highlight(TForm1 &form, Control selected)
{
    for (Control selector : engine::LowGainSelectors)
        form.setColor(selector, selector == selected ? NamedColor::clWhite : NamedColor::clSkyBlue);
}

// A stepper steps only once its type is the highlighted one: the first click
// selects the type and keeps its variant.
bool isHighlighted(const TForm1 &form, Control selector)
{
    return form.station().state().at(selector).color == NamedColor::clWhite;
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
int applyVariant(TForm1 &form, Control selector, const std::array<engine::LowGainVariant, N> &table,
                 int index)
{
    const std::optional<engine::LowGainVariant> variant = engine::variantAt(table, index);
    if (!variant)
        return -1;
    form.setCaption(selector, variant->caption);
    form.settings().LowGainGainDbi = variant->gainDbi;
    return variant->hfBandItem;
}

void stepVertical(TForm1 &form, bool up)
{
    auto &s = form.settings();
    form.SelectLowGainFamily();
    if (!isHighlighted(form, Control::VerticalSelector)) {
        form.VerticalPanelSelectClick();
    } else {
        s.VerticalTypeIndex = stepVariant(engine::VerticalVariants, s.VerticalTypeIndex, up);
        applyVariant(form, Control::VerticalSelector, engine::VerticalVariants,
                     s.VerticalTypeIndex);
        form.engine().showLowGainGain();
    }
    form.Recalculate();
}

void stepTriBand(TForm1 &form, bool up)
{
    auto &s = form.settings();
    form.SelectLowGainFamily();
    if (!isHighlighted(form, Control::TriBandSelector)) {
        form.TriBandSelectClick();
    } else {
        s.TriBandIndex = stepVariant(engine::TriBandVariants, s.TriBandIndex, up);
        const int band =
            applyVariant(form, Control::TriBandSelector, engine::TriBandVariants, s.TriBandIndex);
        if (band >= 0)
            form.setItemIndex(Control::HfBands, band);
        form.engine().showLowGainGain();
        // Applied again even when the band item was already selected.
        form.ApplyHfBand();
    }
    form.Recalculate();
}

void stepG5rv(TForm1 &form, bool up)
{
    auto &s = form.settings();
    // Unlike the other steppers, the G5RV's does not select the family.
    setAntennaType(s, Control::G5rvSelector);
    if (isHighlighted(form, Control::G5rvSelector)) {
        s.G5rvBandIndex = stepVariant(engine::G5rvVariants, s.G5rvBandIndex, up);
        const int band =
            applyVariant(form, Control::G5rvSelector, engine::G5rvVariants, s.G5rvBandIndex);
        if (band >= 0)
            form.setItemIndex(Control::HfBands, band);
        form.engine().showLowGainGain();
        form.ApplyHfBand();
    } else {
        form.G5RVselectClick();
    }
    form.Recalculate();
}

void stepVariableGain(TForm1 &form, bool up)
{
    auto &s = form.settings();
    setAntennaType(s, Control::VariableGainSelector);
    highlight(form, Control::VariableGainSelector);
    form.engine().showLowGainGain();
    form.repaintChart(Control::HfTowerChart);
    form.Recalculate();

    const long double step = s.UseMultiplierX10 ? 0.1L : 0.01L;
    s.LowGainGainDbi += up ? step : -step;
    if (s.LowGainGainDbi < 0.0L)
        s.LowGainGainDbi = 0.0L;
    form.engine().showLowGainGain();
    form.Recalculate();
    form.repaintChart(Control::HfTowerChart);
    form.Recalculate();
}

} // namespace

void TForm1::DipoleSelectClick()
{
    setAntennaType(m_settings, Control::DipoleSelector);
    highlight(*this, Control::DipoleSelector);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    DrawHfTowerChart();
    Recalculate();
}

void TForm1::VerticalPanelSelectClick()
{
    setAntennaType(m_settings, Control::VerticalSelector);
    highlight(*this, Control::VerticalSelector);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    DrawHfTowerChart();
    Recalculate();
    Recalculate();
}

void TForm1::TriBandSelectClick()
{
    setAntennaType(m_settings, Control::TriBandSelector);
    highlight(*this, Control::TriBandSelector);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::G5RVselectClick()
{
    setAntennaType(m_settings, Control::G5rvSelector);
    highlight(*this, Control::G5rvSelector);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::VariableSelectClick()
{
    // The variable antenna starts from the gain of the antenna used before.
    setAntennaType(m_settings, Control::VariableGainSelector);
    SelectLowGainFamily();
    highlight(*this, Control::VariableGainSelector);
    m_engine.showLowGainGain();
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::VerticalSUpClick()
{
    stepVertical(*this, true);
}

void TForm1::VerticalSDownClick()
{
    stepVertical(*this, false);
}

void TForm1::BeamSUpClick()
{
    stepTriBand(*this, true);
}

void TForm1::BeamSDownClick()
{
    stepTriBand(*this, false);
}

void TForm1::SpinG5RVUpClick()
{
    stepG5rv(*this, true);
}

void TForm1::SpinG5RVDownClick()
{
    stepG5rv(*this, false);
}

void TForm1::VaryGainUpClick()
{
    stepVariableGain(*this, true);
}

void TForm1::VaryGainDownClick()
{
    stepVariableGain(*this, false);
}

void TForm1::wireLowGainHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DipoleSelector).onClick = [this] { DipoleSelectClick(); };
    c.as<Panel>(Control::VerticalSelector).onClick = [this] { VerticalPanelSelectClick(); };
    c.as<Panel>(Control::TriBandSelector).onClick = [this] { TriBandSelectClick(); };
    c.as<Panel>(Control::G5rvSelector).onClick = [this] { G5RVselectClick(); };
    c.as<Panel>(Control::VariableGainSelector).onClick = [this] { VariableSelectClick(); };

    const auto wire = [&c](Control name, auto up, auto down) {
        auto &spin = c.as<SpinButton>(name);
        spin.onUpClick = up;
        spin.onDownClick = down;
    };
    wire(
        Control::VerticalStepper, [this] { VerticalSUpClick(); }, [this] { VerticalSDownClick(); });
    wire(
        Control::TriBandStepper, [this] { BeamSUpClick(); }, [this] { BeamSDownClick(); });
    wire(
        Control::G5rvStepper, [this] { SpinG5RVUpClick(); }, [this] { SpinG5RVDownClick(); });
    wire(
        Control::VariableGainStepper, [this] { VaryGainUpClick(); },
        [this] { VaryGainDownClick(); });
}

} // namespace ui
