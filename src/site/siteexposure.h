#pragma once

// The exposure over a site: the power density of each antenna at a point, from its station and
// a pattern for its family, and the exposure quotient summed over the transmitters, for each
// exposure category under the site's standard.
//
// Density of one antenna at a point at distance d from its centre (W/m²):
//     S = P · G · g(direction) / (4π d²)
// with P the station's power at the feed, ground reflection included (averaged: × the mode's
// form factor and the averaging share; peak: the peak envelope power), G its main-beam gain and
// g ≤ 1 the pattern relative to the main beam:
//  - half-wave dipole and G5RV: [cos(π/2 · cos θ) / sin θ]², θ from the wire, which runs
//    horizontally across the azimuth;
//  - verticals: omnidirectional; in elevation a monopole of length h over ground,
//    [(cos(kh cos θ) − cos kh) / sin θ]², θ from the vertical, scaled to 1 at its largest;
//  - Yagi stacks and the tri-band beam (horizontal elements, so the E plane is horizontal):
//    2^−[(φE / ½θE)² + (φH / ½θH)²] with θE, θH the window's beam widths, never below the
//    front-to-back floor 10^(−F/B / 10);
//  - dish: the ITU-R F.699 reference envelope from its gain and D/λ, never above the main beam;
//  - the variable-gain antenna, a station with no antenna family, and every antenna of a site
//    with patterns off: g = 1.
// Closer than the antenna's far-field distance (the larger of λ/2π and its far-field boundary)
// the pattern is not yet formed and g = 1 in every direction; a dish there gives its on-axis
// near-field density PDff · C(d / boundary) as the window works it out (engine/calculation.h).
// Closer than MinimumDistanceM the density is taken at MinimumDistanceM.
//
// Quotient: Σ over transmitters of the largest, over that transmitter's antennas, of S ÷ the
// binding density of the check at that antenna's frequency (core::limitsAt), S on the power
// the check compares (under the 2020 standards and Safety Code 6 the form factor and the
// worst-case share of that check's own averaging period, as core::evaluateChecks takes them;
// under the older ones the station's overall transmission factor): the time-averaged
// check (whole body under ICNIRP 2020 and RPS S-1; the one averaged check otherwise), the local
// check, and the peak check (100 kHz–10 MHz, on the peak envelope power), each a quotient of its
// own. Below 30 MHz under the 2020 standards the binding density is the S-equivalent of the
// tighter of E and H. Compliant where every quotient is at most 1.
//
// Reported figures are worked out in long double; the plan grid, a shading, in double.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/exposurechecks.h"
#include "site/site.h"

namespace site
{

inline constexpr long double MinimumDistanceM = 0.1L;

enum class QuotientKind {
    Averaged, // the time-averaged check: whole body under the 2020 standards
    Local, // the 2020 standards' local check, averaged over 6 minutes
    Peak, // the peak check, 100 kHz–10 MHz, on the peak envelope power
};
inline constexpr std::size_t QuotientKindCount = 3;
inline constexpr std::size_t CategoryCount = 2;

inline constexpr std::size_t categoryIndex(core::Category category)
{
    return category == core::Category::GeneralPublic ? 0 : 1;
}

enum class PatternModel {
    MainBeam, // the main-beam figure toward every point
    HalfWaveDipole,
    Vertical,
    GaussianLobe, // Yagi stacks and the tri-band beam
    DishEnvelope, // ITU-R F.699
};

// Why an antenna adds nothing to the sums.
enum class AntennaStatus {
    Counted,
    // The frequency is not positive, or the station could not be calculated.
    NotCalculated,
    // The site's standard has no levels at the antenna's frequency.
    OutsideStandard,
    // Its station file is missing or holds no station (SiteAntenna::stationProblem).
    StationMissing,
};

// An antenna as the calculation takes it, worked out once from its station and placement.
struct AntennaModel {
    std::string name;
    AntennaStatus status = AntennaStatus::Counted;
    PatternModel pattern = PatternModel::MainBeam;
    std::size_t transmitterGroup = 0;
    long double frequencyMHz = 0.0L;
    long double wavelengthM = 0.0L;
    long double gainDbi = 0.0L;
    long double gainLinear = 0.0L;
    long double powerAtFeedW = 0.0L; // peak envelope, ground reflection included
    long double overallTransmissionFactor = 0.0L;
    // Where the pattern starts to apply: the larger of λ/2π and the far-field boundary.
    long double farFieldDistanceM = 0.0L;
    long double farFieldBoundaryM = 0.0L;
    // A dish inside its far-field boundary: the averaged density at the boundary, as the window
    // works it out.
    bool dishNearField = false;
    long double boundaryDensityWm2 = 0.0L;
    long double eBeamwidthDeg = 0.0L;
    long double hBeamwidthDeg = 0.0L;
    long double frontToBackDb = DefaultFrontToBackDb;
    long double diameterOverWavelength = 0.0L;
    long double verticalLengthWavelengths = 0.0L;
    // A vertical: 1 over the largest of its elevation pattern, which scales it to 1.
    long double verticalScale = 0.0L;
    // Position of the centre and the main beam's direction.
    long double xM = 0.0L, yM = 0.0L, zM = 0.0L;
    long double azimuthDeg = 0.0L, tiltDeg = 0.0L;
    // 1 / binding density (m²/W) per category and quotient kind; 0 where the check does not
    // apply.
    std::array<std::array<long double, QuotientKindCount>, CategoryCount> inverseLimit {};
    // The power each check compares over the peak envelope power: the mode's form factor times
    // the worst-case share of the check's averaging period (under the standards the window has
    // always had, the station's overall transmission factor, as the window takes it); 1 for
    // the peak check.
    std::array<std::array<long double, QuotientKindCount>, CategoryCount> powerFactor {};
};

struct Position {
    long double xM = 0.0L;
    long double yM = 0.0L;
    long double heightM = 0.0L;
};

struct Quotients {
    std::array<long double, QuotientKindCount> byKind {};
    // Which kinds any antenna of the site is checked by.
    std::array<bool, QuotientKindCount> applies {};
    long double largest() const;
    QuotientKind binding() const; // the kind of the largest (the first on a tie)
};

struct CategoryExposure {
    Quotients quotients;
    // The antenna that adds most to the binding quotient; none where nothing is counted.
    std::optional<std::size_t> dominantAntenna;
};

struct PointExposure {
    std::array<CategoryExposure, CategoryCount> category;
    const CategoryExposure &of(core::Category c) const { return category[categoryIndex(c)]; }
};

// The plan at one height: cell (column, row) is centred at x0 + (column + ½)·dx,
// y0 + (row + ½)·dy; the largest quotient over the kinds, row by row from the south.
struct PlanGridRequest {
    std::size_t columns = 500;
    std::size_t rows = 500;
    double x0M = 0.0, y0M = 0.0, x1M = 0.0, y1M = 0.0;
    double heightM = 2.0;
    unsigned threads = 1;
};

struct PlanGrid {
    PlanGridRequest request;
    std::array<std::vector<double>, CategoryCount> quotient;
    std::array<double, CategoryCount> maximum {};
};

// A vertical section: the plane above the line from (xFrom, yFrom) to (xTo, yTo), columns
// along the line from its start, rows upwards from `bottomM` to `topM`.
struct SectionRequest {
    std::size_t columns = 200;
    std::size_t rows = 100;
    double xFromM = 0.0, yFromM = 0.0, xToM = 0.0, yToM = 0.0;
    double bottomM = 0.0, topM = 20.0;
    unsigned threads = 1;
};

struct SectionGrid {
    SectionRequest request;
    std::array<std::vector<double>, CategoryCount> quotient;
    std::array<double, CategoryCount> maximum {};
};

struct BoundaryMaximum {
    long double quotient = 0.0L;
    long double xM = 0.0L;
    long double yM = 0.0L;
    std::optional<std::size_t> dominantAntenna;
};

class SiteCalculation
{
public:
    explicit SiteCalculation(const Site &site);

    const std::vector<AntennaModel> &antennas() const { return m_antennas; }
    core::StandardId standard() const { return m_standard; }
    // Approximations and omissions the figures rest on, for the report's notes.
    const std::vector<std::string> &notes() const { return m_notes; }

    // The averaged and peak density of one antenna at a point, W/m².
    long double averagedDensityWm2(std::size_t antenna, const Position &at) const;
    long double peakDensityWm2(std::size_t antenna, const Position &at) const;
    // The pattern toward a point relative to the main beam (1 inside the far-field distance).
    long double relativeGain(std::size_t antenna, const Position &at) const;

    PointExposure exposureAt(const Position &at) const;
    // The same at many points, the antennas' sources worked out once.
    std::vector<PointExposure> exposuresAt(const std::vector<Position> &at) const;

    PlanGrid planGrid(const PlanGridRequest &request) const;
    SectionGrid sectionGrid(const SectionRequest &request) const;
    // The largest quotient of the category on or outside the boundary at the height: along the
    // boundary's edges and over the grid's cells outside it, then worked out again in long
    // double where it was found.
    BoundaryMaximum boundaryMaximum(
        const PlanGrid &grid, core::Category category, long double heightM) const;

private:
    std::vector<AntennaModel> m_antennas;
    std::vector<PlanPosition> m_boundary;
    std::size_t m_groupCount = 0;
    core::StandardId m_standard;
    std::vector<std::string> m_notes;
};

// The plan the grid covers by default: the boundary, the antennas and the points, with a
// margin of a fifth of the larger side (at least 5 m) all round.
PlanGridRequest defaultPlan(const Site &site, std::size_t columns, std::size_t rows);

// Whether a plan position lies strictly inside the boundary polygon.
bool insideBoundary(const std::vector<PlanPosition> &boundary, long double xM, long double yM);

} // namespace site
