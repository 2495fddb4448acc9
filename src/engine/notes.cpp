// Category captions and regulatory notes: the averaging-period captions of the
// selected standard and exposure category, the FCC routine-evaluation note and
// the controlled, instantaneous and ACMA Level 2 notes.
//
// The FCC thresholds are the amateur-station power thresholds for routine
// evaluation (FCC OET Bulletin 65, Supplement B, Table 1), looked up by the
// exact band frequency the band buttons set. The ACMA Level 2 rules follow the
// amateur licence conditions: compliance is needed when the average EIRP
// reaches 3200 W, and for an antenna below 10 m that either carries 100 W or
// more or can be reached by the public.
//
// Units in: FrequencyMHz in MHz, AveragePowerAtFeedW (P) in W, AntennaGainDbi
// in dBi, AntennaHeightM in m. The average EIRP E = P × 10^(gain / 10) is in W.
// Out: captions and colours only; nothing is stored.

#include "engine/engine.h"

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

namespace {

struct FccThreshold {
    long double bandMHz; // exactly as the band buttons set it
    int thresholdW;
};

constexpr FccThreshold FccThresholds[] = {
    {1.8L, 500},     {3.5L, 500},     {7.2L, 500},     {10.3L, 425},    {14.2L, 225},
    {18.3L, 125},    {21.2L, 100},    {24.6L, 75},     {28.5L, 50},     {50.0L, 50},
    {144.0L, 50},    {220.0L, 50},    {432.0L, 70},    {900.0L, 150},   {1296.0L, 200},
    {2304.0L, 250},  {3456.0L, 250},  {5760.0L, 250},  {10368.0L, 250}, {24000.0L, 250},
    {47000.0L, 250},
};

// Label59 is centred and word-wrapped; the leading blanks place the texts.
constexpr std::string_view InstantaneousBanner =
    "+++++++++++++ Instantaneous Exposure +++++++++++++";
constexpr std::string_view FccRequired = "FCC Evaluation is required";
constexpr std::string_view FccNotRequired =
    "                            FCC Evaluation is NOT required";
constexpr std::string_view FccControlledBanner = "+++++++++++++ Controlled Exposure +++++++++++++";
constexpr std::string_view ControlledNote =
    "                           +++++++++++++ Controlled Exposure +++++++++++++";
constexpr std::string_view InstantaneousNote =
    "                          +++++++++++++ Instantaneous Exposure +++++++++++++";
constexpr std::string_view AcmaNotRequired =
    "                     ACMA Level 2 compliance is NOT required.";
constexpr std::string_view AcmaAccessible = "ACMA Level 2 compliance is required. Antennae must be "
                                            "inaccessible to the general public.";
constexpr std::string_view AcmaBelow10m =
    "ACMA Level 2 compliance is required as the Ant height is less than 10 meters.";
constexpr std::string_view AcmaEirp =
    "                     ACMA Level 2 compliance is required as the EIRP exceeds 3200 W";

constexpr long double AcmaPowerW = 100.0L;
constexpr long double AcmaEirpW = 3200.0L;
constexpr long double AcmaHeightM = 10.0L;

} // namespace

void Engine::showCategoryCaptions()
{
    auto &s = m_settings;
    auto &w = m_window;

    const auto averaging = [&](std::string_view group, std::string_view period,
                               std::string_view zone, NamedColor font) {
        w.setCaption(Control::RadioGroup3, group);
        w.setCaption(Control::Panel51, period);
        w.setCaption(Control::Label9, zone);
        w.setFontColor(Control::RadioGroup3, font);
        w.setFontColor(Control::Panel51, font);
    };
    const auto instantaneous = [&](std::string_view group) {
        w.setCaption(Control::RadioGroup3, group);
        w.setCaption(Control::Panel51, "Instantaneous RMS 1uS period");
        w.setCaption(Control::Label9, "Instantaneous Exclusion Zone");
        for (Control c : {Control::RadioGroup3, Control::Panel14, Control::Panel50,
                          Control::Panel51, Control::Panel59, Control::Label59})
            w.setFontColor(c, NamedColor::clPurple);
        w.setCaption(Control::Label59, InstantaneousBanner);
    };

    // The FCC rows ignore the instantaneous switch: choosing FCC turns it off.
    // CEU and the variable limit keep what the category switches last wrote.
    if (s.StandardFcc && s.IsGeneralPublic)
        averaging(" 30 Minute Period Average         General Public ", "30 Minute Average",
                  "On Axis Exclusion Zone", NamedColor::clBlack);
    if (s.StandardFcc && !s.IsGeneralPublic)
        averaging(" Six Minute Period Average               Controlled ", "Six Minute Average",
                  "Controlled Exclusion Zone", NamedColor::clRed);
    if (s.StandardArpansa && s.IsGeneralPublic && !s.InstantaneousSelected)
        averaging(" Six Minute Period Average         General Public ", "Six Minute Average",
                  "On Axis Exclusion Zone", NamedColor::clBlack);
    if (s.StandardArpansa && !s.IsGeneralPublic && !s.InstantaneousSelected)
        averaging(" Six Minute Period Average               Controlled ", "Six Minute Average",
                  "Controlled Exclusion Zone", NamedColor::clRed);
    if (s.StandardArpansa && s.IsGeneralPublic && s.InstantaneousSelected)
        instantaneous(" General Public                Instantaneous RMS ");
    if (s.StandardArpansa && !s.IsGeneralPublic && s.InstantaneousSelected)
        instantaneous(" Controlled environment        Instantaneous RMS ");
}

void Engine::showFccEvaluationNote()
{
    auto &s = m_settings;
    auto &w = m_window;
    if (!s.StandardFcc)
        return;

    // A typed frequency has no threshold even when it is close to a band.
    int thresholdW = 0;
    bool bandFrequency = false;
    for (const FccThreshold &band : FccThresholds) {
        if (s.FrequencyMHz == band.bandMHz) {
            thresholdW = band.thresholdW;
            bandFrequency = true;
        }
    }

    w.setVisible(Control::Label59, true);
    if (bandFrequency && s.AveragePowerAtFeedW >= static_cast<long double>(thresholdW)) {
        w.setFontColor(Control::Panel10, NamedColor::clRed);
        w.setFontColor(Control::Label59, NamedColor::clRed);
        w.setCaption(Control::Label59, FccRequired);
        w.setCaption(Control::Label21, "Max " + std::to_string(thresholdW) + " W PEP");
    } else {
        w.setFontColor(Control::Panel10, NamedColor::clBlack);
        w.setFontColor(Control::Label59, NamedColor::clNavy);
        w.setCaption(Control::Label59, FccNotRequired);
        w.setCaption(Control::Label21, "");
    }
    if (!s.IsGeneralPublic) {
        w.setFontColor(Control::Label59, NamedColor::clRed);
        w.setCaption(Control::Label59, FccControlledBanner);
    }
}

void Engine::showExposureNotes()
{
    auto &s = m_settings;
    auto &w = m_window;
    const bool otherStandard = s.StandardArpansa || s.StandardCeu || s.StandardVariable;

    const auto banner = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::Label59, true);
        w.setFontColor(Control::Panel68, NamedColor::clRed);
        w.setFontColor(Control::Label59, font);
        w.setCaption(Control::Label59, text);
        w.setCaption(Control::Label21, "");
    };
    if (otherStandard && !s.IsGeneralPublic && !s.InstantaneousSelected) {
        banner(ControlledNote, NamedColor::clRed);
        return;
    }
    if (otherStandard && s.InstantaneousSelected) {
        banner(InstantaneousNote, NamedColor::clPurple);
        return;
    }

    const long double powerW = s.AveragePowerAtFeedW;
    const long double eirpW = powerW * std::pow(10.0L, s.AntennaGainDbi / 10.0L);
    const long double heightM = s.AntennaHeightM;
    const bool inaccessible = s.AntennaInaccessible;

    const auto note = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::Label59, true);
        w.setFontColor(Control::Label59, font);
        w.setCaption(Control::Label59, text);
    };
    const auto powerFontsBlack = [&] {
        w.setFontColor(Control::Panel10, NamedColor::clBlack);
        w.setFontColor(Control::Panel68, NamedColor::clBlack);
    };
    const auto notRequired = [&] {
        note(AcmaNotRequired, NamedColor::clNavy);
        powerFontsBlack();
        w.setCaption(Control::Label21, "");
    };

    // Every rule that holds is applied in turn, so the last one decides the
    // texts; the conditions overlap at exactly 100 W on purpose.
    if (s.StandardArpansa) {
        if (powerW <= AcmaPowerW && (heightM >= AcmaHeightM || inaccessible))
            notRequired();
        if (powerW <= AcmaPowerW && heightM < AcmaHeightM && !inaccessible) {
            note(AcmaAccessible, NamedColor::clRed);
            powerFontsBlack();
            w.setCaption(Control::Label21, "");
        }
        if (powerW >= AcmaPowerW && eirpW < AcmaEirpW && heightM < AcmaHeightM) {
            note(AcmaBelow10m, NamedColor::clRed);
            w.setCaption(Control::Label21, "");
        }
        if (powerW >= AcmaPowerW && inaccessible && heightM >= AcmaHeightM)
            notRequired();
        if (powerW >= AcmaPowerW && eirpW < AcmaEirpW && heightM >= AcmaHeightM)
            notRequired();
        if (eirpW >= AcmaEirpW) {
            note(AcmaEirp, NamedColor::clRed);
            w.setFontColor(Control::Panel68, NamedColor::clRed);
        }
    }
    w.setColor(Control::Panel84, s.StandardArpansa && eirpW >= AcmaEirpW ? NamedColor::clRed
                                                                          : NamedColor::clBtnFace);
}

} // namespace engine
