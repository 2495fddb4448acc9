// The decisions behind the regulatory notes: the FCC routine-evaluation thresholds of the
// amateur bands (OET Bulletin 65, Supplement B, Table 1) and the ACMA Level 2 rules (3200 W
// EIRP; below 10 m with 100 W or more, or accessible).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/calculation.h"

namespace
{

using engine::ExposureBanner;
using engine::RegulatoryInput;
using engine::Standard;
using engine::StandardSelection;

TEST(FccEvaluation, ThresholdByExactBandFrequency)
{
    struct Case {
        long double frequencyMHz;
        int thresholdW;
    };
    // The frequencies carry the L suffix because the lookup goes by exact value: where long double
    // is wider than double, 14.2 and 14.2L differ, and a double could miss its band.
    const Case bands[] = { { 1.8L, 500 }, { 3.5L, 500 }, { 7.2L, 500 }, { 10.3L, 425 },
        { 14.2L, 225 }, { 18.3L, 125 }, { 21.2L, 100 }, { 24.6L, 75 }, { 28.5L, 50 }, { 50.0L, 50 },
        { 144.0L, 50 }, { 220.0L, 50 }, { 432.0L, 70 }, { 900.0L, 150 }, { 1296.0L, 200 },
        { 2304.0L, 250 }, { 3456.0L, 250 }, { 5760.0L, 250 }, { 10368.0L, 250 }, { 24000.0L, 250 },
        { 47000.0L, 250 } };
    for (const Case &c : bands) {
        SCOPED_TRACE(static_cast<double>(c.frequencyMHz));
        // The threshold is inclusive: evaluation is required at exactly the listed power and no
        // longer 0.1 W below it, so 14.2 MHz needs it at 225 W but not at 224.9 W.
        const auto atThreshold = engine::fccEvaluation(c.frequencyMHz, c.thresholdW);
        EXPECT_TRUE(atThreshold.bandFrequency);
        EXPECT_EQ(atThreshold.thresholdW, c.thresholdW);
        EXPECT_TRUE(atThreshold.required);
        EXPECT_FALSE(engine::fccEvaluation(c.frequencyMHz, c.thresholdW - 0.1L).required);
    }
    // A typed frequency has no threshold, however much power and however close to a band.
    const auto typed = engine::fccEvaluation(14.1L, 5000.0L);
    EXPECT_FALSE(typed.bandFrequency);
    EXPECT_FALSE(typed.required);
}

TEST(RegulatoryNotes, BannersAndAcmaRules)
{
    struct Case {
        const char *name;
        Standard standard;
        bool generalPublic;
        bool instantaneous;
        long double averagePowerW;
        long double gainDbi; // EIRP = power × 10^(gain / 10)
        long double heightM;
        bool inaccessible;
        ExposureBanner banner;
        // The rules that hold, in their order: A ≤100 W up or inaccessible, B ≤100 W low and
        // accessible, C ≥100 W low, D ≥100 W inaccessible and up, F ≥100 W up, G EIRP ≥3200 W.
        const char *rules;
        bool eirpExceeded;
    };
    // Rows sit on or near the edges of the rules. Exactly 100 W meets both the "≤100 W" and the
    // "≥100 W" side, so a low, accessible antenna gets B and C together; 9.9 m is still low, 10 m
    // is already up. Gains written as 10·log10(n) make the EIRP n times the power: 400 W × 12.5 =
    // 5000 W. The row at the EIRP limit uses a plain 10 dBi, 320 W × 10 = 3200 W, to land on it
    // without a rounded logarithm. The controlled and instantaneous rows expect no rule at all,
    // even at 5000 W with 20 dBi, and instantaneous wins over controlled when both apply.
    const Case cases[] = {
        { "A: 50 W, 5 m, inaccessible", Standard::Arpansa, true, false, 50.0L, 0.0L, 5.0L, true,
            ExposureBanner::None, "A", false },
        { "B and C at exactly 100 W", Standard::Arpansa, true, false, 100.0L, 3.0L, 5.0L, false,
            ExposureBanner::None, "BC", false },
        { "B: 60 W, 9.9 m, accessible", Standard::Arpansa, true, false, 60.0L, 6.0L, 9.9L, false,
            ExposureBanner::None, "B", false },
        { "F: 400 W at 10 m, EIRP below 3200 W", Standard::Arpansa, true, false, 400.0L, 6.0L,
            10.0L, false, ExposureBanner::None, "F", false },
        { "D and G: 400 W, 12 m, inaccessible, EIRP 5000 W", Standard::Arpansa, true, false, 400.0L,
            10.0L * std::log10(12.5L), 12.0L, true, ExposureBanner::None, "DG", true },
        { "A and G: 50 W into a dish, EIRP 3500 W", Standard::Arpansa, true, false, 50.0L,
            10.0L * std::log10(70.0L), 12.0L, false, ExposureBanner::None, "AG", true },
        { "G at exactly 3200 W EIRP", Standard::Arpansa, true, false, 320.0L, 10.0L, 12.0L, false,
            ExposureBanner::None, "G", true },
        { "ARPANSA controlled", Standard::Arpansa, false, false, 5000.0L, 20.0L, 5.0L, false,
            ExposureBanner::Controlled, "", false },
        { "CEU controlled", Standard::Ceu, false, false, 50.0L, 0.0L, 5.0L, true,
            ExposureBanner::Controlled, "", false },
        { "ARPANSA instantaneous", Standard::Arpansa, true, true, 50.0L, 0.0L, 5.0L, true,
            ExposureBanner::Instantaneous, "", false },
        { "variable, controlled and instantaneous", Standard::Variable, false, true, 50.0L, 0.0L,
            5.0L, true, ExposureBanner::Instantaneous, "", false },
        { "CEU general public: no rule", Standard::Ceu, true, false, 5000.0L, 20.0L, 5.0L, false,
            ExposureBanner::None, "", false },
        { "FCC: no ACMA rule", Standard::Fcc, true, false, 5000.0L, 20.0L, 5.0L, false,
            ExposureBanner::None, "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The frequency is the same in each row, since the banner and the ACMA rules are told
        // apart here by standard, category, power, gain, height and access. This initialiser is
        // positional too and must follow the member order of RegulatoryInput.
        const engine::RegulatoryNotes notes
            = engine::regulatoryNotes({ StandardSelection::of(c.standard), c.generalPublic,
                c.instantaneous, 14.2L, c.averagePowerW, c.gainDbi, c.heightM, c.inaccessible });
        EXPECT_EQ(notes.banner, c.banner);
        const engine::AcmaRules &r = notes.acma;
        // The letters of the rules that hold are joined in a fixed order and compared as one
        // string, so an unexpected extra rule fails the row just as a missing one does.
        std::string held;
        // Only the first element spells out std::pair; the type of the whole list is deduced from
        // it, and the bare braces after it convert to that type.
        for (auto [rule, name] :
            { std::pair { r.notRequiredLowPower, 'A' }, { r.requiredAccessible, 'B' },
                { r.requiredBelow10m, 'C' }, { r.notRequiredInaccessible, 'D' },
                { r.notRequiredHigh, 'F' }, { r.requiredEirp, 'G' } }) {
            if (rule)
                held += name;
        }
        EXPECT_EQ(held, c.rules);
        // The flag agrees with rule G in each row, so it also stays false where the EIRP is far
        // above 3200 W but no ACMA rule applies, as under CEU or FCC.
        EXPECT_EQ(notes.acmaEirpExceeded, c.eirpExceeded);
        EXPECT_EQ(notes.fcc.has_value(), c.standard == Standard::Fcc);
    }
}

} // namespace
