// Exposure standards and their editions, the variable limit, ground reflection
// and the unit of the power-density read-out. Exactly one of the four standard
// flags is set, or none under Safety Code 6; the panel of the chosen one is
// green. StandardEdition says which edition of ARPANSA or CEU is chosen.

#include <cmath>
#include <cstdint>

#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "model/standardedition.h"
#include "ui/controls/button.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

using model::StandardEdition;

struct StandardPanel {
    Control panel;
    bool model::StationSettings::*flag;
};

constexpr StandardPanel StandardPanels[] = {
    {Control::CeuIndicator, &model::StationSettings::StandardCeu},
    {Control::ArpansaIndicator, &model::StationSettings::StandardArpansa},
    {Control::FccIndicator, &model::StationSettings::StandardFcc},
    {Control::VariableLimitIndicator, &model::StationSettings::StandardVariable},
};

// The variable limit is stepped by 0.01 W/m² while it is shown with two
// decimals and by 0.001 W/m² with three; it never goes below 0.001 W/m².
constexpr long double CoarseLimitStepWm2 = 0.01L;
constexpr long double FineLimitStepWm2 = 0.001L;
constexpr long double LowestLimitWm2 = 0.001L;
// The step count recorded once the floor is hit.
constexpr std::int32_t FloorStepOffset = -19;

// The edition the chosen indicator brings with it.
StandardEdition editionFor(Control chosen, bool arpansaRpsS1, bool ceuIcnirp2020)
{
    if (chosen == Control::ArpansaIndicator && arpansaRpsS1)
        return StandardEdition::ArpansaRpsS1;
    if (chosen == Control::CeuIndicator && ceuIcnirp2020)
        return StandardEdition::Icnirp2020;
    if (chosen == Control::SafetyCode6Indicator)
        return StandardEdition::SafetyCode6;
    return StandardEdition::AsFlags;
}

void markStandard(TForm1 &form, Control chosen, StandardEdition edition)
{
    auto &s = form.settings();
    for (const StandardPanel &p : StandardPanels) {
        const bool on = p.panel == chosen;
        s.*(p.flag) = on;
        form.setColor(p.panel, on ? NamedColor::clGreen : NamedColor::clBtnFace);
    }
    s.StandardEdition = static_cast<std::int32_t>(edition);
    form.setColor(Control::SafetyCode6Indicator,
                  chosen == Control::SafetyCode6Indicator ? NamedColor::clGreen
                                                          : NamedColor::clBtnFace);
}

void paintEditions(TForm1 &form, bool arpansaRpsS1, bool ceuIcnirp2020)
{
    form.setCaption(Control::ArpansaEditionToggle, arpansaRpsS1 ? "2021" : "2002");
    form.setCaption(Control::CeuEditionToggle, ceuIcnirp2020 ? "2020" : "1998");
}

// ARPANSA, CEU, FCC and Safety Code 6: the limit is the standard's own again.
// Ground reflection is set to the opposite of what each standard wants and then
// toggled, so that it ends on for FCC and off for the others.
void selectTableStandard(TForm1 &form, Control chosen, StandardEdition edition)
{
    auto &s = form.settings();
    form.setFontColor(Control::RadiationLimitReadout, NamedColor::clRed);
    markStandard(form, chosen, edition);
    const bool fcc = chosen == Control::FccIndicator;
    s.UseGroundReflection = !fcc;
    // Only RPS 3 has instantaneous levels (CEU keeps the option as it always has).
    const bool noInstantaneous = fcc || edition != StandardEdition::AsFlags;
    if (noInstantaneous && s.InstantaneousSelected) {
        // The option goes off and the category handler restores the averaging
        // factors (and says why).
        s.InstantaneousSelected = false;
        form.InstentaneousSelectClick();
    }
    form.GroundGainSelectClick();
    form.engine().UpdateRadiationLimits();
    form.Recalculate();
}

void paintLimitStepState(TForm1 &form)
{
    // Red: the standard's own value; green: a value the user stepped.
    form.setFontColor(Control::RadiationLimitReadout, form.settings().LimitStepOffset == 0
                                                          ? NamedColor::clRed
                                                          : NamedColor::clGreen);
}

long double limitStepWm2(const model::StationSettings &s)
{
    return s.LimitDisplayDecimals == 2 ? CoarseLimitStepWm2 : FineLimitStepWm2;
}

} // namespace

void TForm1::Panel77Click()
{
    selectTableStandard(*this, Control::ArpansaIndicator,
                        editionFor(Control::ArpansaIndicator, m_arpansaRpsS1, m_ceuIcnirp2020));
}

void TForm1::Panel75Click()
{
    selectTableStandard(*this, Control::CeuIndicator,
                        editionFor(Control::CeuIndicator, m_arpansaRpsS1, m_ceuIcnirp2020));
}

void TForm1::Panel78Click()
{
    selectTableStandard(*this, Control::FccIndicator, StandardEdition::AsFlags);
}

void TForm1::Panel79Click()
{
    // The limit, ground reflection and the instantaneous option stay as the
    // previous standard left them; from now on only LimitStepper changes the limit.
    markStandard(*this, Control::VariableLimitIndicator, StandardEdition::AsFlags);
    Recalculate();
}

void TForm1::Sc6SelectClick()
{
    selectTableStandard(*this, Control::SafetyCode6Indicator, StandardEdition::SafetyCode6);
}

// An edition toggle changes its standard's edition and chooses that standard with it.
void TForm1::ArpansaEditionClick()
{
    m_arpansaRpsS1 = !m_arpansaRpsS1;
    paintEditions(*this, m_arpansaRpsS1, m_ceuIcnirp2020);
    Panel77Click();
}

void TForm1::CeuEditionClick()
{
    m_ceuIcnirp2020 = !m_ceuIcnirp2020;
    paintEditions(*this, m_arpansaRpsS1, m_ceuIcnirp2020);
    Panel75Click();
}

void TForm1::paintStandardChoice()
{
    const auto standard = engine::standardInForce(m_settings);
    using core::StandardId;
    if (m_settings.StandardArpansa)
        m_arpansaRpsS1 = standard == StandardId::ArpansaRpsS1;
    else if (m_settings.StandardCeu)
        m_ceuIcnirp2020 = standard == StandardId::Icnirp2020;
    paintEditions(*this, m_arpansaRpsS1, m_ceuIcnirp2020);
    const bool sc6 = standard == StandardId::SafetyCode6;
    if (sc6) {
        for (const StandardPanel &p : StandardPanels)
            setColor(p.panel, NamedColor::clBtnFace);
    }
    setColor(Control::SafetyCode6Indicator, sc6 ? NamedColor::clGreen : NamedColor::clBtnFace);
}

void TForm1::GroundGainSelectClick()
{
    auto &s = m_settings;
    if (s.UseGroundReflection) {
        s.UseGroundReflection = false;
        s.GroundReflectionFactor = 1.0L;
        setColor(Control::GroundReflectionToggle, NamedColor::clBtnFace);
    } else {
        s.UseGroundReflection = true;
        s.GroundReflectionFactor = engine::GroundReflectionPowerFactor;
        setColor(Control::GroundReflectionToggle, NamedColor::clRed);
    }
    Recalculate();
}

void TForm1::RadUpDnUpClick()
{
    auto &s = m_settings;
    if (s.StandardVariable) {
        s.RadiationLimitWm2 += limitStepWm2(s);
        s.LimitStepOffset += 1;
        paintLimitStepState(*this);
    }
    Recalculate();
}

void TForm1::RadUpDnDownClick()
{
    auto &s = m_settings;
    if (s.StandardVariable) {
        s.RadiationLimitWm2 -= limitStepWm2(s);
        s.LimitStepOffset -= 1;
        // A limit of zero would put the exclusion zone at infinity; a NaN
        // limit is floored too.
        if (!(s.RadiationLimitWm2 >= LowestLimitWm2)) {
            s.RadiationLimitWm2 = LowestLimitWm2;
            s.LimitStepOffset = FloorStepOffset;
        }
        paintLimitStepState(*this);
    }
    Recalculate();
}

void TForm1::Panel9DblClick()
{
    auto &s = m_settings;
    s.LimitDisplayDecimals = s.LimitDisplayDecimals == 2 ? 3 : 2;
    Recalculate();
}

void TForm1::Panel32Click()
{
    setVisible(Control::DensityUnitPanel, !isVisible(Control::DensityUnitPanel));
    // The unit index is held as a real; a value that names no unit (from a
    // damaged station file) selects no item rather than a wrong one.
    const long double unit = std::round(m_settings.SDesignatorIndex);
    const int item = unit >= 0.0L && unit <= 2.0L ? static_cast<int>(unit) : -1;
    setItemIndex(Control::DensityUnitChoices, item);
}

void TForm1::RadioGroup111Click()
{
    const int item = itemIndex(Control::DensityUnitChoices);
    if (item >= 0 && item <= 2)
        m_settings.SDesignatorIndex = static_cast<long double>(item);
    Recalculate();
}

void TForm1::Button2Click()
{
    setVisible(Control::DensityUnitPanel, false);
}

void TForm1::wireStandardHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::ArpansaIndicator).onClick = [this] { Panel77Click(); };
    c.as<Panel>(Control::CeuIndicator).onClick = [this] { Panel75Click(); };
    c.as<Panel>(Control::FccIndicator).onClick = [this] { Panel78Click(); };
    c.as<Panel>(Control::VariableLimitIndicator).onClick = [this] { Panel79Click(); };
    c.as<Panel>(Control::SafetyCode6Indicator).onClick = [this] { Sc6SelectClick(); };
    c.as<Panel>(Control::ArpansaEditionToggle).onClick = [this] { ArpansaEditionClick(); };
    c.as<Panel>(Control::CeuEditionToggle).onClick = [this] { CeuEditionClick(); };
    c.as<Panel>(Control::GroundReflectionToggle).onClick = [this] { GroundGainSelectClick(); };
    auto &stepper = c.as<SpinButton>(Control::LimitStepper);
    stepper.onUpClick = [this] { RadUpDnUpClick(); };
    stepper.onDownClick = [this] { RadUpDnDownClick(); };
    c.as<Panel>(Control::RadiationLimitReadout).onDoubleClick = [this] { Panel9DblClick(); };
    c.as<Panel>(Control::DensityUnitButton).onClick = [this] { Panel32Click(); };
    c.as<RadioGroup>(Control::DensityUnitChoices).onClick = [this] { RadioGroup111Click(); };
    c.as<Button>(Control::DensityUnitCloseButton).onClick = [this] { Button2Click(); };
    wireCategoryHandlers();
}

} // namespace ui
