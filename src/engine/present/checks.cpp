// The standard in force, and under a standard worked out by the exposure checks the binding
// check's levels, which check binds and what the field region means for the result.

#include <string>

#include "engine/present/presenters.h"

namespace engine
{

namespace
{

    using core::CheckKind;

    std::string quantityOf(const core::ReferenceLevels &levels)
    {
        if (!levels.bothFieldsMustPass)
            return "S";
        return levels.binding == core::Quantity::ElectricField ? "E" : "H";
    }

    ReadoutText bindingText(const Readouts &r, const core::CheckLimit &check)
    {
        const std::string quantity = ", " + quantityOf(check.levels);
        switch (check.kind) {
        case CheckKind::WholeBody:
            return "Binds: whole body, 30 min" + quantity;
        case CheckKind::Local:
            return "Binds: local, 6 min" + quantity;
        case CheckKind::Peak:
            return "Binds: peak on PEP" + quantity;
        case CheckKind::BriefExposure:
            return "Binds: brief exposure" + quantity;
        case CheckKind::Averaged:
            break;
        }
        return "Binds: " + r.number(check.averagingMinutes, 4, 1) + " min average" + quantity;
    }

    // What the region of the check distances means, the most restrictive first; empty where every
    // distance lies outside the reactive near field.
    const char *nearFieldText(const core::StationChecks &checks)
    {
        core::RegionNotes any;
        for (std::size_t i = 0; i < checks.count; ++i) {
            const core::RegionNotes &n = checks.checks[i].notes;
            any.insideReactiveNearField = any.insideReactiveNearField || n.insideReactiveNearField;
            any.eAndHMustBeAssessed = any.eAndHMustBeAssessed || n.eAndHMustBeAssessed;
            any.referenceLevelsDoNotApply
                = any.referenceLevelsDoNotApply || n.referenceLevelsDoNotApply;
            any.estimateOnly = any.estimateOnly || n.estimateOnly;
        }
        if (any.referenceLevelsDoNotApply)
            return "Near field: levels do not apply";
        if (any.eAndHMustBeAssessed)
            return "Near field: E and H must be assessed";
        if (any.estimateOnly)
            return "Near field: E, H estimate only";
        if (any.insideReactiveNearField)
            return "Inside the reactive near field";
        return "";
    }

} // namespace

void showStandardChecks(const Readouts &r, const StandardChecksView &view)
{
    Window &w = r.window();
    w.setCaption(Control::StandardInForceLabel,
        view.standard ? standardTitle(*view.standard) : std::string_view());
    // The two stretches of a dish's near field cover these lines.
    w.setVisible(Control::StandardInForceLabel, !view.twoStretchesShown);
    const bool checked = view.limit && view.checks != nullptr && !view.twoStretchesShown;
    w.setVisible(Control::BindingCheckLabel, checked);
    if (!view.limit) {
        w.setVisible(Control::NearFieldNote, false);
        return;
    }
    showLimitFields(r, view.limit->levels);
    showRadiationLimit(r, view.limit->levels.densityWm2);
    r.show(Control::BindingCheckLabel, bindingText(r, view.limit->binding));
    const char *note = view.checks ? nearFieldText(*view.checks) : "";
    w.setCaption(Control::NearFieldNote, note);
    w.setVisible(Control::NearFieldNote, checked && *note != '\0');
}

} // namespace engine
