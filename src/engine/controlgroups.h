#pragma once

// Controls that go together, named by what they are: the panels of each antenna family, the
// low-gain antenna selectors, the power digits, the zone read-outs of the circular-aperture page.

#include <array>

#include "engine/controlid.h"

namespace engine
{

// The selector of each low-gain antenna, in the order of LowGainType.
inline constexpr std::array<Control, 5> LowGainSelectors
    = { Control::DipoleSelector, Control::VerticalSelector, Control::TriBandSelector,
          Control::G5rvSelector, Control::VariableGainSelector };

// What shows the parabolic reflector is the family in use (sky blue) or not.
inline constexpr std::array<Control, 9> DishFamilyPanels = { Control::DishSelector,
    Control::DishPanel, Control::DishApertureCaption, Control::DishDiameterReadout,
    Control::DishEfficiencyReadout, Control::DishBeamWidthReadout, Control::DishLinearGainReadout,
    Control::DishGainDbdReadout, Control::DishGainDbiReadout };

// The same for the stacked Yagi arrays.
inline constexpr std::array<Control, 13> YagiFamilyPanels = { Control::YagiSelector,
    Control::YagiPanel, Control::YagiApertureCaption, Control::SingleYagiGainReadout,
    Control::YagiCountReadout, Control::YagiArrayGainDbiReadout, Control::YagiArrayGainDbdReadout,
    Control::YagiEBeamWidthReadout, Control::YagiHBeamWidthReadout, Control::YagiLinearGainReadout,
    Control::YagiCatalogueOption, Control::YagiDipoleOption, Control::YagiVerticalOption };

// The Yagi array's read-outs, which the low-gain family greys out.
inline constexpr std::array<Control, 6> YagiArrayReadouts
    = { Control::YagiCountReadout, Control::YagiArrayGainDbiReadout,
          Control::YagiArrayGainDbdReadout, Control::YagiEBeamWidthReadout,
          Control::YagiHBeamWidthReadout, Control::YagiLinearGainReadout };

// The same for the low-gain antennas (their selectors apart).
inline constexpr std::array<Control, 5> LowGainFamilyPanels
    = { Control::LowGainSelector, Control::LowGainPanel, Control::LowGainApertureCaption,
          Control::LowGainGainDbiReadout, Control::LowGainGainDbdReadout };

// What the x10 multiplier colours yellow whatever the family.
inline constexpr std::array<Control, 4> MultiplierIndicators = { Control::MultiplierToggle,
    Control::AntennaHeightReadout, Control::PagePowerReadout, Control::PageDishDiameterReadout };

// The transmitter power's four digit groups, thousands first.
inline constexpr std::array<Control, 4> PowerDigitGroups
    = { Control::PowerThousands, Control::PowerHundreds, Control::PowerTens, Control::PowerUnits };

// The circular-aperture page's zone read-outs, zone 1 (outermost) first.
inline constexpr std::array<Control, 6> ApertureZoneReadouts = { Control::ApertureZone1Readout,
    Control::ApertureZone2Readout, Control::ApertureZone3Readout, Control::ApertureZone4Readout,
    Control::ApertureZone5Readout, Control::ApertureZone6Readout };

} // namespace engine
