#pragma once

// The colours that show which antenna family is chosen, for every place that paints one: the
// chosen family's selector arrow and panels sky blue, the other two families' grey; among the
// low-gain antennas' selectors the one in use white, the others sky blue. The range plays no
// part in them: it shows or hides a family's panels, their colours stay.

#include "engine/controlid.h"
#include "engine/namedcolor.h"
#include "engine/window.h"

namespace engine
{

enum class AntennaFamily { Parabolic, Yagi, LowGain };

inline constexpr NamedColor FamilyChosenColor = NamedColor::clSkyBlue;
inline constexpr NamedColor FamilyOtherColor = NamedColor::clBtnFace;
inline constexpr NamedColor LowGainInUseColor = NamedColor::clWhite;

inline constexpr NamedColor familyColor(bool chosen)
{
    return chosen ? FamilyChosenColor : FamilyOtherColor;
}

// The three families' selector arrows and panels.
void paintFamilySelectors(Window &w, AntennaFamily chosen);
// The low-gain antennas' selectors, `inUse` highlighted.
void paintLowGainSelectors(Window &w, Control inUse);
// Everything a family's choice paints: the selector arrows and panels, then the read-outs of
// the families (the chosen family's sky blue, the others' grey), and for the low-gain family
// its antennas' selectors with `lowGainInUse` highlighted. A read-out a family does not name
// keeps its colour: the parabolic family leaves the low-gain antennas' selectors and gains, the
// low-gain family the dish's read-outs and the Yagi array's options.
void paintFamily(Window &w, AntennaFamily chosen, Control lowGainInUse = Control::DipoleSelector);

} // namespace engine
