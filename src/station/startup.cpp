// Start-up: the first screen's station, set up with the controls it goes with.

#include "engine/defaultstation.h"
#include "engine/familycolours.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

std::string unitsCaption(bool metric)
{
    return metric ? "Metric" : "Imperial";
}

// The defaults in the order their handlers need them: apart, the order would be spread over
// several functions that only make sense called one after the other.
// NOLINTNEXTLINE(readability-function-size)
void StationController::setUpDefaults()
{
    auto &s = m_settings;
    // The defaults, with the controls they go with, in order: selecting an item runs its
    // handler, which recalculates with the settings as far as they are set.
    const model::StationSettings &d = engine::defaultStation();
    s.FrequencyMHz = d.FrequencyMHz;
    s.DishEfficiency = d.DishEfficiency;
    s.TransmitterPowerW = d.TransmitterPowerW;

    s.PowerThousandsW = d.PowerThousandsW;
    s.PowerHundredsW = d.PowerHundredsW;
    s.PowerTensW = d.PowerTensW;
    s.PowerUnitsW = d.PowerUnitsW;
    selectItem(Control::PowerThousands, 1);
    selectItem(Control::PowerHundreds, 5);
    selectItem(Control::PowerTens, 0);
    selectItem(Control::PowerUnits, 0);

    s.DishDiameterCm = d.DishDiameterCm;
    s.TransmissionLossDefaultDb = d.TransmissionLossDefaultDb;
    s.TransmissionLossVhfDb = d.TransmissionLossVhfDb;
    s.TransmissionLossHfDb = d.TransmissionLossHfDb;
    s.WavelengthM = d.WavelengthM;

    s.VerticalTypeIndex = d.VerticalTypeIndex;
    s.TriBandIndex = d.TriBandIndex;
    s.G5rvBandIndex = d.G5rvBandIndex;
    s.UseGroundReflection = d.UseGroundReflection;
    s.GroundReflectionFactor = d.GroundReflectionFactor;
    setColor(Control::GroundReflectionToggle, NamedColor::clBtnFace);

    s.ParabolicSelected = d.ParabolicSelected;
    s.YagiGainInDbd = d.YagiGainInDbd;
    setVisible(Control::LowGainPanel, false);
    setVisible(Control::LowGainSelector, false);

    // The selector arrows and panels as the parabolic family shows them, the read-outs as the
    // layout made them. The first screen shows the dish's panel and aperture caption in the info
    // colour of the power and limit panels, until a station file's family or the user's choice
    // paints them sky blue.
    engine::paintFamilySelectors(*this, engine::AntennaFamily::Parabolic);
    for (Control name : { Control::DishPanel, Control::DishApertureCaption,
             Control::PowerReadoutsPanel, Control::FormFactorCaption,
             Control::AveragingPeriodCaption, Control::OverallFactorCaption, Control::LimitsPanel })
        setColor(name, NamedColor::clInfoBk);
    setVisible(Control::HfChartPanel, false);

    s.IsMetric = d.IsMetric;
    // The caption alone: the button keeps the colours it has.
    setCaption(Control::UnitButton, unitsCaption(s.IsMetric));

    s.DipoleSelected = d.DipoleSelected;
    s.VerticalSelected = d.VerticalSelected;
    s.TriBandSelected = d.TriBandSelected;
    s.G5rvSelected = d.G5rvSelected;
    s.VariableGainSelected = d.VariableGainSelected;

    setVisible(Control::VhfShfBands, true);
    setVisible(Control::HfBands, false);

    s.StandardCeu = d.StandardCeu;
    setColor(Control::CeuIndicator, NamedColor::clBtnFace);
    s.StandardArpansa = d.StandardArpansa;
    setColor(Control::ArpansaIndicator, NamedColor::clGreen);
    s.StandardFcc = d.StandardFcc;
    setColor(Control::FccIndicator, NamedColor::clBtnFace);
    s.StandardVariable = d.StandardVariable;
    setColor(Control::VariableLimitIndicator, NamedColor::clBtnFace);
    s.StandardEdition = d.StandardEdition;
    setColor(Control::SafetyCode6Indicator, NamedColor::clBtnFace);
    setCaption(Control::ArpansaEditionToggle, ("2002"));
    setCaption(Control::CeuEditionToggle, ("1998"));

    s.DefaultFileMissing = d.DefaultFileMissing;
    s.SingleYagiGain = d.SingleYagiGain;
    s.YagiCount = d.YagiCount;
    s.YagiStackIndex = d.YagiStackIndex;
    s.LowGainGainDbi = d.LowGainGainDbi;
    s.LimitStepOffset = d.LimitStepOffset;
    s.ScanAboveLimit = d.ScanAboveLimit;
    s.InstantaneousSelected = d.InstantaneousSelected;
    s.UseMultiplierX10 = d.UseMultiplierX10;
    s.HfRangeSelected = d.HfRangeSelected;
    s.SpareFlag2 = d.SpareFlag2;
    s.SpareFlag1 = d.SpareFlag1;
    s.SpareFlag3 = d.SpareFlag3;
    s.SpareFlag4 = d.SpareFlag4;

    s.IsGeneralPublic = d.IsGeneralPublic;
    setVisible(Control::DensityUnitPanel, false);

    s.UseSafeHeadHeight = d.UseSafeHeadHeight;
    setCaption(Control::VhfHeadCaption, ("Un-safe Head height"));

    vhfTowerHeightChanged(m_vhfTowerHeightM);
    hfTowerHeightChanged(m_hfTowerHeightM);
    // Worked out once with the defaults as far as they are set (no transmission mode yet): the
    // notes this run leaves stand where the station's own runs write none.
    runDue();

    s.ApertureChartShown = d.ApertureChartShown;
    s.LoadDefaultFileNext = d.LoadDefaultFileNext;
    setVisible(Control::DishSelector, true);
    setVisible(Control::LowGainSelector, false);
    s.LimitDisplayDecimals = d.LimitDisplayDecimals;
    s.UserFrequencyEntered = d.UserFrequencyEntered;

    // Without a range, band, mode and averaging choice a first start with no
    // station file would switch to the HF range and read 0 W average power:
    // start in the VHF-SHF range at 432 MHz with SSB (non proc), Conversational.
    s.VhfRangeSelected = d.VhfRangeSelected;
    s.HfRangeSelected = d.HfRangeSelected;
    s.VhfBandIndex = d.VhfBandIndex;
    s.HfBandIndex = d.HfBandIndex;
    s.ModeIndex = d.ModeIndex;
    s.AveragingOptionIndex = d.AveragingOptionIndex;
    // Cleared first, so that each selection runs its handler even when the
    // item was already selected (as after &Cancel).
    for (Control group :
        { Control::HfBands, Control::VhfShfBands, Control::ModeChoices, Control::AveragingChoices })
        selectItem(group, -1);
    selectItem(Control::HfBands, s.HfBandIndex);
    selectItem(Control::VhfShfBands, s.VhfBandIndex);
    selectItem(Control::ModeChoices, s.ModeIndex);
    selectItem(Control::AveragingChoices, s.AveragingOptionIndex);
}

} // namespace station
