// The low-gain antennas: the five type selectors, the variant steppers and the
// freely varied gain. The selector of the antenna in use is white, the others
// sky blue; a variant stepper's first click selects its type, later clicks
// step the variant. The tri-band beam and the G5RV also select their HF band.

#include <array>
#include <optional>

#include "engine/antennatables.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

constexpr std::array<Control, 5> Selectors = {Control::DipoleSelect, Control::VerticalPanelSelect,
                                              Control::TriBandSelect, Control::G5RVselect,
                                              Control::VariableSelect};

// Sets the type flag of `selector` and clears the other four.
void setAntennaType(model::StationSettings &s, Control selector)
{
    s.DipoleSelected = selector == Control::DipoleSelect;
    s.VerticalSelected = selector == Control::VerticalPanelSelect;
    s.TriBandSelected = selector == Control::TriBandSelect;
    s.G5rvSelected = selector == Control::G5RVselect;
    s.VariableGainSelected = selector == Control::VariableSelect;
}

void highlight(TForm1 &form, Control selected)
{
    for (Control selector : Selectors)
        form.setColor(selector, selector == selected ? NamedColor::clWhite : NamedColor::clSkyBlue);
}

// A stepper steps only once its type is the highlighted one: the first click
// selects the type and keeps its variant.
bool isHighlighted(const TForm1 &form, Control selector)
{
    return form.controls().at(selector).color() == ControlColor(NamedColor::clWhite);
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
    if (!isHighlighted(form, Control::VerticalPanelSelect)) {
        form.VerticalPanelSelectClick();
    } else {
        s.VerticalTypeIndex = stepVariant(engine::VerticalVariants, s.VerticalTypeIndex, up);
        applyVariant(form, Control::VerticalPanelSelect, engine::VerticalVariants,
                     s.VerticalTypeIndex);
        form.engine().showLowGainGain();
    }
    form.Recalculate();
}

void stepTriBand(TForm1 &form, bool up)
{
    auto &s = form.settings();
    form.SelectLowGainFamily();
    if (!isHighlighted(form, Control::TriBandSelect)) {
        form.TriBandSelectClick();
    } else {
        s.TriBandIndex = stepVariant(engine::TriBandVariants, s.TriBandIndex, up);
        const int band =
            applyVariant(form, Control::TriBandSelect, engine::TriBandVariants, s.TriBandIndex);
        if (band >= 0)
            form.setItemIndex(Control::RadioGroup8, band);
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
    setAntennaType(s, Control::G5RVselect);
    if (isHighlighted(form, Control::G5RVselect)) {
        s.G5rvBandIndex = stepVariant(engine::G5rvVariants, s.G5rvBandIndex, up);
        const int band =
            applyVariant(form, Control::G5RVselect, engine::G5rvVariants, s.G5rvBandIndex);
        if (band >= 0)
            form.setItemIndex(Control::RadioGroup8, band);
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
    setAntennaType(s, Control::VariableSelect);
    highlight(form, Control::VariableSelect);
    form.engine().showLowGainGain();
    form.repaintChart(Control::Chart3);
    form.Recalculate();

    const long double step = s.UseMultiplierX10 ? 0.1L : 0.01L;
    s.LowGainGainDbi += up ? step : -step;
    if (s.LowGainGainDbi < 0.0L)
        s.LowGainGainDbi = 0.0L;
    form.engine().showLowGainGain();
    form.Recalculate();
    form.repaintChart(Control::Chart3);
    form.Recalculate();
}

} // namespace

void TForm1::DipoleSelectClick()
{
    setAntennaType(m_settings, Control::DipoleSelect);
    highlight(*this, Control::DipoleSelect);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::Chart3);
    DrawHfTowerChart();
    Recalculate();
}

void TForm1::VerticalPanelSelectClick()
{
    setAntennaType(m_settings, Control::VerticalPanelSelect);
    highlight(*this, Control::VerticalPanelSelect);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::Chart3);
    DrawHfTowerChart();
    Recalculate();
    Recalculate();
}

void TForm1::TriBandSelectClick()
{
    setAntennaType(m_settings, Control::TriBandSelect);
    highlight(*this, Control::TriBandSelect);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::Chart3);
    Recalculate();
}

void TForm1::G5RVselectClick()
{
    setAntennaType(m_settings, Control::G5RVselect);
    highlight(*this, Control::G5RVselect);
    UpdateLowGainAntenna();
    m_engine.showLowGainGain();
    repaintChart(Control::Chart3);
    Recalculate();
}

void TForm1::VariableSelectClick()
{
    // The variable antenna starts from the gain of the antenna used before.
    setAntennaType(m_settings, Control::VariableSelect);
    SelectLowGainFamily();
    highlight(*this, Control::VariableSelect);
    m_engine.showLowGainGain();
    repaintChart(Control::Chart3);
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
    c.as<Panel>(Control::DipoleSelect).onClick = [this] { DipoleSelectClick(); };
    c.as<Panel>(Control::VerticalPanelSelect).onClick = [this] { VerticalPanelSelectClick(); };
    c.as<Panel>(Control::TriBandSelect).onClick = [this] { TriBandSelectClick(); };
    c.as<Panel>(Control::G5RVselect).onClick = [this] { G5RVselectClick(); };
    c.as<Panel>(Control::VariableSelect).onClick = [this] { VariableSelectClick(); };

    const auto wire = [&c](Control name, auto up, auto down) {
        auto &spin = c.as<SpinButton>(name);
        spin.onUpClick = up;
        spin.onDownClick = down;
    };
    wire(Control::VerticalS, [this] { VerticalSUpClick(); }, [this] { VerticalSDownClick(); });
    wire(Control::BeamS, [this] { BeamSUpClick(); }, [this] { BeamSDownClick(); });
    wire(Control::SpinG5RV, [this] { SpinG5RVUpClick(); }, [this] { SpinG5RVDownClick(); });
    wire(Control::VaryGain, [this] { VaryGainUpClick(); }, [this] { VaryGainDownClick(); });
}

} // namespace ui
