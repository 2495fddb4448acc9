/*
 * Colours the controls of the antenna families according to the one chosen. The control groups are
 * split by position into selectors and read-outs, held as spans in one constant table, and the
 * paint functions walk those spans and call setColor on the window. paintFamily does the selectors
 * first, then the read-outs its case names, and keeps nothing between calls.
 */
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
        // Both spans only point into a group array, which has to outlive the table that holds
        // them.
        std::span<const Control> selectors;
        std::span<const Control> readouts;
    };

    // Each family's group names its selector arrow, panel and aperture caption first, then its
    // read-outs.
    constexpr std::size_t SelectorCount = 3;
    // The split goes by position alone, so reordering the start of a group stops the build here
    // instead of colouring a read-out as a selector.
    static_assert(DishFamilyPanels[0] == Control::DishSelector
        && DishFamilyPanels[1] == Control::DishPanel
        && DishFamilyPanels[2] == Control::DishApertureCaption);
    static_assert(YagiFamilyPanels[0] == Control::YagiSelector
        && YagiFamilyPanels[1] == Control::YagiPanel
        && YagiFamilyPanels[2] == Control::YagiApertureCaption);
    static_assert(LowGainFamilyPanels[0] == Control::LowGainSelector
        && LowGainFamilyPanels[1] == Control::LowGainPanel
        && LowGainFamilyPanels[2] == Control::LowGainApertureCaption);

    template <std::size_t N>
    constexpr FamilyControls familyOf(AntennaFamily family, const std::array<Control, N> &group)
    {
        // The group comes in by reference because the spans refer to its elements; a by-value
        // parameter would leave them dangling.
        const std::span<const Control> all(group);
        return { family, all.first(SelectorCount), all.subspan(SelectorCount) };
    }

    // paintFamily picks its entries by index, 0 dish, 1 Yagi, 2 low-gain, so the order here must
    // match it.
    const std::array<FamilyControls, 3> Families = {
        familyOf(AntennaFamily::Parabolic, DishFamilyPanels),
        familyOf(AntennaFamily::Yagi, YagiFamilyPanels),
        familyOf(AntennaFamily::LowGain, LowGainFamilyPanels),
    };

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
    // A control outside this group matches nothing, and then every selector turns sky blue with
    // none highlighted.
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
        // Greys the antenna in use as well; lowGainInUse counts only in the low-gain case.
        paint(w, LowGainSelectors, FamilyOtherColor);
        break;
    case AntennaFamily::LowGain:
        paint(w, lowGain.readouts, FamilyChosenColor);
        paintLowGainSelectors(w, lowGainInUse);
        // The Yagi array's read-outs in the info colour, its single gain grey.
        paint(w, YagiArrayReadouts, NamedColor::clInfoBk);
        // Comes after the group paint, so grey is the colour that stays even if the group holds
        // this control.
        w.setColor(Control::SingleYagiGainReadout, FamilyOtherColor);
        break;
    }
}

} // namespace engine
