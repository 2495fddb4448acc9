#include "engine/familycolours.h"

#include <array>
#include <span>

#include "engine/controlgroups.h"

namespace engine
{

namespace
{

    // A family's selector arrow, panel and aperture caption, and the rest of what shows it.
    struct FamilyControls {
        AntennaFamily family;
        std::array<Control, 3> selectors;
        std::span<const Control> readouts;
    };

    // The groups name the selector arrow, the panel and the aperture caption first.
    static_assert(DishFamilyPanels[0] == Control::DishSelector
        && DishFamilyPanels[1] == Control::DishPanel
        && DishFamilyPanels[2] == Control::DishApertureCaption);
    static_assert(YagiFamilyPanels[0] == Control::YagiSelector
        && YagiFamilyPanels[1] == Control::YagiPanel
        && YagiFamilyPanels[2] == Control::YagiApertureCaption);
    static_assert(LowGainFamilyPanels[0] == Control::LowGainSelector
        && LowGainFamilyPanels[1] == Control::LowGainPanel
        && LowGainFamilyPanels[2] == Control::LowGainApertureCaption);

    const std::array<FamilyControls, 3> Families = { {
        { AntennaFamily::Parabolic,
            { Control::DishSelector, Control::DishPanel, Control::DishApertureCaption },
            std::span(DishFamilyPanels).subspan(3) },
        { AntennaFamily::Yagi,
            { Control::YagiSelector, Control::YagiPanel, Control::YagiApertureCaption },
            std::span(YagiFamilyPanels).subspan(3) },
        { AntennaFamily::LowGain,
            { Control::LowGainSelector, Control::LowGainPanel, Control::LowGainApertureCaption },
            std::span(LowGainFamilyPanels).subspan(3) },
    } };

    void paint(Window &w, std::span<const Control> controls, NamedColor color)
    {
        for (Control c : controls)
            w.setColor(c, color);
    }

} // namespace

void paintFamilySelectors(Window &w, AntennaFamily chosen)
{
    for (const FamilyControls &f : Families)
        paint(w, f.selectors, familyColor(f.family == chosen));
}

void paintLowGainSelectors(Window &w, Control inUse)
{
    for (Control selector : LowGainSelectors)
        w.setColor(selector, selector == inUse ? LowGainInUseColor : FamilyChosenColor);
}

void paintFamily(Window &w, AntennaFamily chosen, Control lowGainInUse)
{
    paintFamilySelectors(w, chosen);
    const FamilyControls &dish = Families[0];
    const FamilyControls &yagi = Families[1];
    const FamilyControls &lowGain = Families[2];
    switch (chosen) {
    case AntennaFamily::Parabolic:
        paint(w, dish.readouts, FamilyChosenColor);
        paint(w, yagi.readouts, FamilyOtherColor);
        break;
    case AntennaFamily::Yagi:
        paint(w, yagi.readouts, FamilyChosenColor);
        paint(w, dish.readouts, FamilyOtherColor);
        paint(w, lowGain.readouts, FamilyOtherColor);
        paint(w, LowGainSelectors, FamilyOtherColor);
        break;
    case AntennaFamily::LowGain:
        paint(w, lowGain.readouts, FamilyChosenColor);
        paintLowGainSelectors(w, lowGainInUse);
        // The Yagi array's read-outs in the info colour, its single gain grey.
        paint(w, YagiArrayReadouts, NamedColor::clInfoBk);
        w.setColor(Control::SingleYagiGainReadout, FamilyOtherColor);
        break;
    }
}

} // namespace engine
