// Exposure category: general public or controlled (designated RF workers),
// and the instantaneous 1 µs RMS option, which only the ARPANSA standard
// provides. Both options are meant for RF workers, so choosing one shows the
// warning memo. Recalculate rewrites the category captions afterwards for
// ARPANSA and FCC; under CEU and the variable limit the captions written here
// stay.

#include "ui/controls/panel.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

// The averaging read-outs that take the colour of the category.
constexpr Control AveragingReadouts[] = {Control::Panel14, Control::Panel50, Control::Panel51,
                                         Control::Panel59};

void paintFonts(TForm1 &form, NamedColor color)
{
    for (Control c : AveragingReadouts)
        form.setFontColor(c, color);
}

void showWarning(TForm1 &form)
{
    form.setVisible(Control::Memo1, true);
    form.bringToFront(Control::Memo1);
}

void hideWarning(TForm1 &form)
{
    form.setVisible(Control::Memo1, false);
    form.sendToBack(Control::Memo1);
}

} // namespace

void TForm1::EMRLimitClick()
{
    auto &s = m_settings;
    s.IsGeneralPublic = !s.IsGeneralPublic;
    setColor(Control::EMRLimit, s.IsGeneralPublic ? NamedColor::clMoneyGreen : NamedColor::clRed);

    // CEU and the variable limit leave the memo and the fonts as they are.
    if (!s.InstantaneousSelected && (s.StandardArpansa || s.StandardFcc)) {
        if (s.IsGeneralPublic) {
            hideWarning(*this);
            paintFonts(*this, NamedColor::clBlack);
        } else {
            showWarning(*this);
            paintFonts(*this, NamedColor::clRed);
        }
    }

    // The averaging factors again from the current item; RadioGroup3Click
    // keeps the factor at 1.0 while the instantaneous option is on.
    RadioGroup3Click();

    TowerHeightChange();
    Recalculate();
    repaintChart(Control::Chart3);
    repaintChart(Control::Chart2);
}

void TForm1::InstentaneousSelectClick()
{
    auto &s = m_settings;
    if (!s.StandardArpansa) {
        // Refused: the option keeps its state, whatever it is.
        m_dialogs->message(this, MessageKind::Information,
                           QStringLiteral("Instantaneous RMS calculations are only provided for "
                                          "the ARPNSA Standard."),
                           MessageButtons::Ok, messageAt(350, 160));
    } else {
        s.InstantaneousSelected = !s.InstantaneousSelected;
        if (s.InstantaneousSelected) {
            showWarning(*this);
            paintFonts(*this, NamedColor::clPurple);
            setCaption(Control::Panel51, "Instantaneous RMS 1uS period");
            setFontColor(Control::RadioGroup3, NamedColor::clPurple);
            setCaption(Control::RadioGroup3,
                       s.IsGeneralPublic ? " General Public                Instantaneous RMS "
                                         : " Controlled Environment        Instantaneous RMS ");
            setCaption(Control::Label9, "Instantaneous Exclusion Zone");
            setFontColor(Control::Label59, NamedColor::clPurple);
            setCaption(Control::Label59, "+++++++++++++ Instantaneous Exposure +++++++++++++");
            // The form factor plays no part in an instantaneous limit.
            sendToBack(Control::Panel60);
            sendToBack(Control::Panel30);
        }
    }
    setColor(Control::InstentaneousSelect,
             s.InstantaneousSelected ? NamedColor::clPurple : NamedColor::clSkyBlue);

    // The averaging choices have no effect while the option is on.
    setEnabled(Control::RadioGroup2, !s.InstantaneousSelected);
    setEnabled(Control::RadioGroup3, !s.InstantaneousSelected);
    s.OverallTransmissionFactor = s.InstantaneousSelected
                                      ? 1.0L
                                      : s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;

    // In the controlled category the memo and the purple fonts stay.
    if (!s.InstantaneousSelected && s.IsGeneralPublic) {
        hideWarning(*this);
        paintFonts(*this, NamedColor::clBlack);
        setCaption(Control::Panel51, " 30 Minute Period Average");
        setFontColor(Control::RadioGroup3, NamedColor::clBlack);
        setCaption(Control::RadioGroup3, " Six Minute Period Average         General Public  ");
        setCaption(Control::Label9, "On Axis Exclusion Zone");
        bringToFront(Control::Panel60);
        bringToFront(Control::Panel30);
    }

    m_engine.UpdateRadiationLimits();
    Recalculate();
}

void TForm1::wireCategoryHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::EMRLimit).onClick = [this] { EMRLimitClick(); };
    c.as<Panel>(Control::InstentaneousSelect).onClick = [this] { InstentaneousSelectClick(); };
}

} // namespace ui
