// Exposure category: general public or controlled (designated RF workers), and the
// instantaneous 1 µs RMS option, which only the ARPANSA standard provides. Both options are meant
// for RF workers, so choosing one shows the warning memo. A run rewrites the category captions
// afterwards for ARPANSA and FCC; under CEU and the variable limit the captions written here
// stay.

#include "model/standardedition.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // The averaging read-outs that take the colour of the category.
    constexpr Control AveragingReadouts[]
        = { Control::OverallFactorReadout, Control::AveragePeriodReadout,
              Control::AveragingPeriodCaption, Control::OverallFactorCaption };

    void paintFonts(StationController &form, NamedColor color)
    {
        for (Control c : AveragingReadouts)
            form.setFontColor(c, color);
    }

    void showWarning(StationController &form)
    {
        form.setVisible(Control::ExposureWarningMemo, true);
        form.bringToFront(Control::ExposureWarningMemo);
    }

    void hideWarning(StationController &form)
    {
        form.setVisible(Control::ExposureWarningMemo, false);
        form.sendToBack(Control::ExposureWarningMemo);
    }

} // namespace

void StationController::toggleCategory()
{
    auto &s = m_settings;
    s.IsGeneralPublic = !s.IsGeneralPublic;
    setColor(
        Control::CategoryToggle, s.IsGeneralPublic ? NamedColor::clMoneyGreen : NamedColor::clRed);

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

    // The averaging factors again from the current item; the averaging choice
    // keeps the factor at 1.0 while the instantaneous option is on.
    applyAveragingChoice();

    vhfTowerHeightChanged(m_vhfTowerHeightM);
    requestRecalculation();
    repaintChart(Control::HfTowerChart);
    repaintChart(Control::VhfTowerChart);
}

void StationController::toggleInstantaneous()
{
    auto &s = m_settings;
    const bool rps3 = s.StandardArpansa
        && s.StandardEdition == static_cast<std::int32_t>(model::StandardEdition::AsFlags);
    if (!rps3) {
        // Refused: the option keeps its state, whatever it is. Its levels are those of RPS 3.
        inform({ s.StandardArpansa || s.StandardEdition != 0
                ? "Instantaneous RMS calculations are only provided for ARPANSA RPS 3 (2002)."
                : "Instantaneous RMS calculations are only provided for the ARPNSA Standard.",
            350, 160 });
    } else {
        s.InstantaneousSelected = !s.InstantaneousSelected;
        if (s.InstantaneousSelected) {
            showWarning(*this);
            paintFonts(*this, NamedColor::clPurple);
            setCaption(Control::AveragingPeriodCaption, "Instantaneous RMS 1uS period");
            setFontColor(Control::AveragingChoices, NamedColor::clPurple);
            setCaption(Control::AveragingChoices,
                s.IsGeneralPublic ? " General Public                Instantaneous RMS "
                                  : " Controlled Environment        Instantaneous RMS ");
            setCaption(Control::ExclusionZoneLabel, "Instantaneous Exclusion Zone");
            setFontColor(Control::RegulatoryNote, NamedColor::clPurple);
            setCaption(
                Control::RegulatoryNote, "+++++++++++++ Instantaneous Exposure +++++++++++++");
            // The form factor plays no part in an instantaneous limit.
            sendToBack(Control::FormFactorCaption);
            sendToBack(Control::FormFactorReadout);
        }
    }
    setColor(Control::InstantaneousToggle,
        s.InstantaneousSelected ? NamedColor::clPurple : NamedColor::clSkyBlue);

    // The averaging choices have no effect while the option is on.
    setEnabled(Control::ModeChoices, !s.InstantaneousSelected);
    setEnabled(Control::AveragingChoices, !s.InstantaneousSelected);
    s.OverallTransmissionFactor
        = s.InstantaneousSelected ? 1.0L : s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;

    // In the controlled category the memo and the purple fonts stay.
    if (!s.InstantaneousSelected && s.IsGeneralPublic)
        showInstantaneousOffForThePublic();

    m_engine.UpdateRadiationLimits();
    requestRecalculation();
}

// The instantaneous option gone off in the general-public category: the warning goes, and the
// averaging captions are the averaged ones again.
void StationController::showInstantaneousOffForThePublic()
{
    hideWarning(*this);
    paintFonts(*this, NamedColor::clBlack);
    setCaption(Control::AveragingPeriodCaption, " 30 Minute Period Average");
    setFontColor(Control::AveragingChoices, NamedColor::clBlack);
    setCaption(Control::AveragingChoices, " Six Minute Period Average         General Public  ");
    setCaption(Control::ExclusionZoneLabel, "On Axis Exclusion Zone");
    bringToFront(Control::FormFactorCaption);
    bringToFront(Control::FormFactorReadout);
}

} // namespace station
