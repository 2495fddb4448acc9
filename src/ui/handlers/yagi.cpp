// The Yagi array's inputs: the single antenna's gain (stepped, set by the
// dipole and vertical element options, or taken from the catalogue), its
// unit, and the number of stacked antennas. They act only in the Yagi family;
// outside it every handler but the vertical list's opener still recalculates.

#include "engine/antennatables.h"
#include "engine/yagicatalogue.h"
#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

constexpr int MinStackIndex = 1;
constexpr int MaxStackIndex = static_cast<int>(engine::YagiStackTable.size());

void showGainUnit(TForm1 &form, bool inDbd)
{
    form.setColor(Control::YagiGainUnitToggle,
                  inDbd ? NamedColor::clMoneyGreen : NamedColor::clGreen);
    form.setCaption(Control::SingleYagiGainLabel,
                    inDbd ? "Single Yagi-Uda Gain in dBd" : "Single Yagi-Uda Gain in dBi");
}

// The catalogue gives its gains in dBd. Opening the list converts a dBi gain;
// a row click replaces the gain anyway, so it only sets the unit.
void putSingleGainInDbd(TForm1 &form, bool convert)
{
    auto &s = form.settings();
    if (convert && !s.YagiGainInDbd)
        s.SingleYagiGain -= engine::DipoleGainDbi;
    s.YagiGainInDbd = true;
    showGainUnit(form, true);
}

} // namespace

void TForm1::SpinButton7UpClick()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain += s.UseMultiplierX10 ? 0.1L : 0.01L;
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::SpinButton7DownClick()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain -= s.UseMultiplierX10 ? 0.1L : 0.01L;
        // A negative gain (a ¼ wave vertical) steps down to 0, not below.
        if (s.SingleYagiGain < 0.0L)
            s.SingleYagiGain = 0.0L;
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::SpinButton8UpClick()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        if (s.YagiStackIndex < MaxStackIndex)
            ++s.YagiStackIndex;
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::SpinButton8DownClick()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        if (s.YagiStackIndex > MinStackIndex)
            --s.YagiStackIndex;
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::Panel135Click()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        // The same antenna in the other unit: the array gain does not move.
        s.YagiGainInDbd = !s.YagiGainInDbd;
        s.SingleYagiGain += s.YagiGainInDbd ? -engine::DipoleGainDbi : engine::DipoleGainDbi;
        showGainUnit(*this, s.YagiGainInDbd);
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::showYagiGainUnit()
{
    showGainUnit(*this, m_settings.YagiGainInDbd);
}

void TForm1::Panel21Click()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        s.SingleYagiGain = engine::DipoleGainDbi;
        setVisible(Control::YagiVerticalChoices, false);
        setColor(Control::YagiDipoleOption, NamedColor::clBlue);
        setColor(Control::YagiVerticalOption, NamedColor::clSkyBlue);
        setColor(Control::YagiCatalogueOption, NamedColor::clSkyBlue);
        m_engine.UpdateYagiArray();
    }
    Recalculate();
}

void TForm1::Panel24Click()
{
    if (!m_settings.YagiSelected)
        return;
    setVisible(Control::YagiVerticalChoices, true);
    setColor(Control::YagiVerticalOption, NamedColor::clBlue);
    setColor(Control::YagiDipoleOption, NamedColor::clSkyBlue);
    setColor(Control::YagiCatalogueOption, NamedColor::clSkyBlue);
}

void TForm1::RadioGroup9Click()
{
    auto &s = m_settings;
    if (s.YagiSelected) {
        const int item = itemIndex(Control::YagiVerticalChoices);
        if (item >= 0 && static_cast<std::size_t>(item) < engine::YagiVerticalElementGain.size())
            s.SingleYagiGain = engine::YagiVerticalElementGain[static_cast<std::size_t>(item)];
        m_engine.UpdateYagiArray();
    }
    setVisible(Control::YagiVerticalChoices, false);
    Recalculate();
}

void TForm1::Panel140Click()
{
    if (m_settings.YagiSelected) {
        setColor(Control::YagiCatalogueOption, NamedColor::clBlue);
        setColor(Control::YagiDipoleOption, NamedColor::clSkyBlue);
        setColor(Control::YagiVerticalOption, NamedColor::clSkyBlue);
        setVisible(Control::YagiCatalogueList, true);
        bringToFront(Control::YagiCatalogueList);
        putSingleGainInDbd(*this, true);
    }
    Recalculate();
}

void TForm1::ListBox1Click()
{
    auto &s = m_settings;
    const int row = itemIndex(Control::YagiCatalogueList);
    long double gainDbd = engine::CatalogueHeadingGainDbd;
    if (row >= 0 && static_cast<std::size_t>(row) < engine::YagiCatalogue.size()) {
        const engine::YagiCatalogueRow &antenna =
            engine::YagiCatalogue[static_cast<std::size_t>(row)];
        if (antenna.bandItem >= 0) {
            // Runs the band's handler when the item changes, as a band click.
            setItemIndex(Control::VhfShfBands, antenna.bandItem);
            gainDbd = antenna.gainDbd;
        }
    }
    s.SingleYagiGain = gainDbd;
    putSingleGainInDbd(*this, false);
    setVisible(Control::YagiCatalogueList, false);
    setItemIndex(Control::YagiCatalogueList, -1);
    m_engine.UpdateYagiArray();
    Recalculate();
}

void TForm1::wireYagiHandlers()
{
    auto &c = m_controls;
    auto &gain = c.as<SpinButton>(Control::SingleYagiGainStepper);
    gain.onUpClick = [this] { SpinButton7UpClick(); };
    gain.onDownClick = [this] { SpinButton7DownClick(); };
    auto &count = c.as<SpinButton>(Control::YagiCountStepper);
    count.onUpClick = [this] { SpinButton8UpClick(); };
    count.onDownClick = [this] { SpinButton8DownClick(); };
    c.as<Panel>(Control::YagiGainUnitToggle).onClick = [this] { Panel135Click(); };
    c.as<Panel>(Control::YagiDipoleOption).onClick = [this] { Panel21Click(); };
    c.as<Panel>(Control::YagiVerticalOption).onClick = [this] { Panel24Click(); };
    c.as<RadioGroup>(Control::YagiVerticalChoices).onClick = [this] { RadioGroup9Click(); };
    c.as<Panel>(Control::YagiCatalogueOption).onClick = [this] { Panel140Click(); };
    c.as<ListBox>(Control::YagiCatalogueList).onClick = [this] { ListBox1Click(); };
}

} // namespace ui
