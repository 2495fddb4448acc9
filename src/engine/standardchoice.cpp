// The standard in force from the settings, its names, and the limit the window's calculation is
// given under a standard worked out by checks (standardchoice.h says why the one limit gives the
// binding check's distance).

#include "engine/standardchoice.h"

#include <array>
#include <cmath>

#include "model/standardedition.h"

namespace engine
{

namespace
{

    using core::StandardId;
    using model::StandardEdition;

    struct StandardNames {
        StandardId standard;
        std::string_view name;
        std::string_view title;
    };

    constexpr std::array<StandardNames, 7> Names { {
        { StandardId::Arpansa2002, "arpansa-rps3", "ARPANSA RPS 3 (2002), superseded" },
        { StandardId::ArpansaRpsS1, "arpansa-rps-s1", "ARPANSA RPS S-1 (2021)" },
        { StandardId::Icnirp1998Ceu, "icnirp-1998", "ICNIRP 1998 (EU), superseded" },
        { StandardId::Icnirp2020, "icnirp-2020", "ICNIRP 2020" },
        { StandardId::Fcc, "fcc", "FCC 47 CFR 1.1310" },
        { StandardId::SafetyCode6, "sc6", "Safety Code 6 (2015)" },
        { StandardId::Variable, "variable", "Variable limit" },
    } };

    const StandardNames *namesOf(StandardId standard)
    {
        for (const StandardNames &n : Names) {
            if (n.standard == standard)
                return &n;
        }
        return nullptr;
    }

    StandardEdition editionOf(const model::StationSettings &s)
    {
        return static_cast<StandardEdition>(s.StandardEdition);
    }

    // E and H of a check: its own levels, or the plane-wave fields of its S where it has only S.
    ExposureLimit levelsOf(const core::ReferenceLevels &l)
    {
        const ExposureLimit plane = planeWaveFields(l.bindingDensityWm2);
        return { l.bindingDensityWm2, l.eFieldVm.value_or(plane.eFieldVm),
            l.hFieldAm.value_or(plane.hFieldAm) };
    }

    core::Category categoryOf(const model::StationSettings &s)
    {
        return s.IsGeneralPublic ? core::Category::GeneralPublic : core::Category::Occupational;
    }

} // namespace

std::optional<StandardId> standardInForce(const model::StationSettings &s)
{
    const StandardEdition edition = editionOf(s);
    if (s.StandardArpansa)
        return edition == StandardEdition::ArpansaRpsS1 ? StandardId::ArpansaRpsS1
                                                        : StandardId::Arpansa2002;
    if (s.StandardCeu)
        return edition == StandardEdition::Icnirp2020 ? StandardId::Icnirp2020
                                                      : StandardId::Icnirp1998Ceu;
    if (s.StandardFcc)
        return StandardId::Fcc;
    if (s.StandardVariable)
        return StandardId::Variable;
    if (edition == StandardEdition::SafetyCode6)
        return StandardId::SafetyCode6;
    return std::nullopt;
}

std::string_view standardName(StandardId standard)
{
    const StandardNames *n = namesOf(standard);
    return n ? n->name : std::string_view();
}

std::optional<StandardId> standardNamed(std::string_view name)
{
    for (const StandardNames &n : Names) {
        if (n.name == name)
            return n.standard;
    }
    return std::nullopt;
}

std::string_view standardTitle(StandardId standard)
{
    const StandardNames *n = namesOf(standard);
    return n ? n->title : std::string_view();
}

core::TransmitPattern transmitPattern(const model::StationSettings &s)
{
    if (s.TransmitMinutesOn > 0.0L)
        return core::TransmitPattern::onOff(s.TransmitMinutesOn, s.TransmitMinutesOff);
    return core::TransmitPattern::share(s.AveragePeriodPercent / 100.0L);
}

std::optional<WindowLimit> windowLimit(
    StandardId standard, const model::StationSettings &s, long double frequencyMHz)
{
    if (!worksByChecks(standard))
        return std::nullopt;
    // A station of 1 W EIRP: each check's EIRP is then its power factor, and the binding check
    // is the one with the largest factor / density, whatever the real antenna and power.
    core::StationInput unit;
    unit.frequencyMHz = frequencyMHz;
    unit.peakEnvelopePowerW = 1.0L;
    unit.modeFormFactor = s.ModeFormFactor;
    unit.pattern = transmitPattern(s);
    const core::StationChecks checks = core::evaluateChecks(standard, categoryOf(s), unit);
    if (checks.status != core::StationStatus::Ok || checks.count == 0)
        return std::nullopt;
    const core::CheckResult &binding = checks.checks[checks.bindingIndex];
    WindowLimit w;
    w.binding = binding.limit;
    w.share = binding.share;
    w.levels = levelsOf(binding.limit.levels);
    w.calculationLimit = w.levels;
    const long double factor = binding.eirpW;
    const long double otf = s.OverallTransmissionFactor;
    // Without a power factor (a form factor of zero) or an average power, every check is met
    // at the antenna; the levels are then the limit as they stand.
    if (factor > 0.0L && otf > 0.0L && std::isfinite(otf))
        w.calculationLimit.densityWm2 = w.levels.densityWm2 * otf / factor;
    return w;
}

core::StationInput checksInput(const model::StationSettings &s, const StationFigures &f)
{
    core::StationInput in;
    in.frequencyMHz = s.FrequencyMHz;
    // The peak envelope power at the feed as the power chain worked it out: feed loss and
    // ground reflection are in it already.
    in.peakEnvelopePowerW = f.power.powerAtFeedW;
    in.gainDbi = f.antennaGainDbi;
    in.modeFormFactor = s.ModeFormFactor;
    in.pattern = transmitPattern(s);
    if (s.ParabolicSelected) {
        in.apertureM = s.DishDiameterCm / 100.0L;
    } else if (s.YagiSelected) {
        in.apertureM = f.aperture.equivalentApertureM;
        in.farFieldBoundaryM = f.farFieldBoundaryM;
    }
    return in;
}

} // namespace engine
