// Low-gain HF antennas: a fixed gain in dBi per antenna type and variant
// (dipole 2.15 dBi; verticals, tri-band beam and G5RV from their tables; the
// variable antenna keeps the gain the user set). The tri-band beam and the
// G5RV also select their HF band, so the antenna's band sets the frequency.

#include "engine/engine.h"

#include "engine/antennatables.h"
#include "engine/engineconstants.h"

namespace engine {

namespace {

constexpr Control LowGainSelectors[] = {Control::DipoleSelect, Control::VerticalPanelSelect,
                                        Control::TriBandSelect, Control::G5RVselect,
                                        Control::VariableSelect};

} // namespace

void Engine::UpdateLowGainAntenna()
{
    auto &s = m_settings;
    auto &w = m_window;
    if (!s.LowGainSelected)
        return;

    const auto highlight = [&w](Control selected) {
        for (Control selector : LowGainSelectors)
            w.setColor(selector, selector == selected ? NamedColor::clWhite : NamedColor::clSkyBlue);
    };
    // Applies a variant; an index outside its table leaves caption and gain.
    const auto apply = [&](Control selector, const LowGainVariant *variant) {
        if (!variant)
            return;
        w.setCaption(selector, variant->caption);
        s.LowGainGainDbi = variant->gainDbi;
        // Selecting the item applies that band when the item changes, which
        // recalculates from inside this run.
        if (variant->hfBandItem >= 0)
            w.setItemIndex(Control::RadioGroup8, variant->hfBandItem);
    };

    if (s.DipoleSelected) {
        highlight(Control::DipoleSelect);
        s.LowGainGainDbi = DipoleGainDbiValue;
    } else if (s.VerticalSelected) {
        highlight(Control::VerticalPanelSelect);
        apply(Control::VerticalPanelSelect, variantAt(VerticalVariants, s.VerticalTypeIndex));
    } else if (s.TriBandSelected) {
        highlight(Control::TriBandSelect);
        apply(Control::TriBandSelect, variantAt(TriBandVariants, s.TriBandIndex));
    } else if (s.G5rvSelected) {
        highlight(Control::G5RVselect);
        apply(Control::G5RVselect, variantAt(G5rvVariants, s.G5rvBandIndex));
    }

    s.LowGainGainDbd = s.LowGainGainDbi - DipoleGainDbi;
    w.setCaption(Control::Panel81, fixed(s.LowGainGainDbi, 4, 2) + " dBi");
    w.setCaption(Control::Panel73, fixed(s.LowGainGainDbd, 4, 2) + " dBd");
}

} // namespace engine
