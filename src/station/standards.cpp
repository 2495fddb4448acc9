// The exposure standards and their editions, the variable limit and its stepper, the ground
// reflection and the power density unit.

#include <cmath>
#include <cstdint>

#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "model/standardedition.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

namespace
{

    using model::StandardEdition;

    struct StandardPanel {
        Control panel;
        bool model::StationSettings::*flag;
    };

    constexpr StandardPanel StandardPanels[] = {
        { Control::CeuIndicator, &model::StationSettings::StandardCeu },
        { Control::ArpansaIndicator, &model::StationSettings::StandardArpansa },
        { Control::FccIndicator, &model::StationSettings::StandardFcc },
        { Control::VariableLimitIndicator, &model::StationSettings::StandardVariable },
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

    void markStandard(StationController &form, Control chosen, StandardEdition edition)
    {
        auto &s = form.settings();
        for (const StandardPanel &p : StandardPanels) {
            const bool on = p.panel == chosen;
            s.*(p.flag) = on;
            form.setColor(p.panel, on ? NamedColor::clGreen : NamedColor::clBtnFace);
        }
        s.StandardEdition = static_cast<std::int32_t>(edition);
        form.setColor(Control::SafetyCode6Indicator,
            chosen == Control::SafetyCode6Indicator ? NamedColor::clGreen : NamedColor::clBtnFace);
    }

    void paintEditions(StationController &form, bool arpansaRpsS1, bool ceuIcnirp2020)
    {
        form.setCaption(Control::ArpansaEditionToggle, arpansaRpsS1 ? "2021" : "2002");
        form.setCaption(Control::CeuEditionToggle, ceuIcnirp2020 ? "2020" : "1998");
    }

    // ARPANSA, CEU, FCC and Safety Code 6: the limit is the standard's own again.
    // Ground reflection is set to the opposite of what each standard wants and then
    // toggled, so that it ends on for FCC and off for the others.
    void selectTableStandard(StationController &form, Control chosen, StandardEdition edition)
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
            form.toggleInstantaneous();
        }
        form.toggleGroundReflection();
        form.engine().UpdateRadiationLimits();
        form.requestRecalculation();
    }

    void paintLimitStepState(StationController &form)
    {
        // Red: the standard's own value; green: a value the user stepped.
        form.setFontColor(Control::RadiationLimitReadout,
            form.settings().LimitStepOffset == 0 ? NamedColor::clRed : NamedColor::clGreen);
    }

    long double limitStepWm2(const model::StationSettings &s)
    {
        return s.LimitDisplayDecimals == 2 ? CoarseLimitStepWm2 : FineLimitStepWm2;
    }

} // namespace

void StationController::chooseArpansa()
{
    selectTableStandard(*this, Control::ArpansaIndicator,
        editionFor(Control::ArpansaIndicator, m_arpansaRpsS1, m_ceuIcnirp2020));
}

void StationController::chooseCeu()
{
    selectTableStandard(*this, Control::CeuIndicator,
        editionFor(Control::CeuIndicator, m_arpansaRpsS1, m_ceuIcnirp2020));
}

void StationController::chooseFcc()
{
    selectTableStandard(*this, Control::FccIndicator, StandardEdition::AsFlags);
}

void StationController::chooseVariableLimit()
{
    // The limit, ground reflection and the instantaneous option stay as the
    // previous standard left them; from now on only LimitStepper changes the limit.
    markStandard(*this, Control::VariableLimitIndicator, StandardEdition::AsFlags);
    requestRecalculation();
}

void StationController::chooseSafetyCode6()
{
    selectTableStandard(*this, Control::SafetyCode6Indicator, StandardEdition::SafetyCode6);
}

// An edition toggle changes its standard's edition and chooses that standard with it.
void StationController::toggleArpansaEdition()
{
    m_arpansaRpsS1 = !m_arpansaRpsS1;
    paintEditions(*this, m_arpansaRpsS1, m_ceuIcnirp2020);
    chooseArpansa();
}

void StationController::toggleCeuEdition()
{
    m_ceuIcnirp2020 = !m_ceuIcnirp2020;
    paintEditions(*this, m_arpansaRpsS1, m_ceuIcnirp2020);
    chooseCeu();
}

void StationController::paintStandardChoice()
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

void StationController::toggleGroundReflection()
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
    requestRecalculation();
}

void StationController::stepLimitUp()
{
    auto &s = m_settings;
    if (s.StandardVariable) {
        s.RadiationLimitWm2 += limitStepWm2(s);
        s.LimitStepOffset += 1;
        paintLimitStepState(*this);
    }
    requestRecalculation();
}

void StationController::stepLimitDown()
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
    requestRecalculation();
}

void StationController::toggleLimitDecimals()
{
    auto &s = m_settings;
    s.LimitDisplayDecimals = s.LimitDisplayDecimals == 2 ? 3 : 2;
    requestRecalculation();
}

void StationController::openDensityUnits()
{
    setVisible(Control::DensityUnitPanel, !isVisible(Control::DensityUnitPanel));
    // The unit index is held as a real; a value that names no unit (from a
    // damaged station file) selects no item rather than a wrong one.
    const long double unit = std::round(m_settings.SDesignatorIndex);
    const int item = unit >= 0.0L && unit <= 2.0L ? static_cast<int>(unit) : -1;
    selectItem(Control::DensityUnitChoices, item);
}

void StationController::applyDensityUnitChoice()
{
    const int item = itemIndex(Control::DensityUnitChoices);
    if (item >= 0 && item <= 2)
        m_settings.SDesignatorIndex = static_cast<long double>(item);
    requestRecalculation();
}

void StationController::closeDensityUnits()
{
    setVisible(Control::DensityUnitPanel, false);
}

} // namespace station
