// The site calculation: see siteexposure.h for the model and its formulas.
//
// ITU-R F.699-7 reference envelope (fixed-service antennas, 100 MHz–86 GHz), φ in degrees,
// G1 = 2 + 15 log(D/λ), φm = (20 λ/D) √(Gmax − G1), φr = 15.85 (D/λ)^−0.6:
//   1 GHz and above, D/λ > 100 (recommends 2.1): Gmax − 2.5·10⁻³ (D/λ · φ)² below φm; G1 to
//   φr; 32 − 25 log φ to 48°; −10 dBi beyond.
//   1 GHz and above, D/λ ≤ 100 (2.2): the main lobe below φm; G1 to 100 λ/D;
//   52 − 10 log(D/λ) − 25 log φ to 48°; 10 − 10 log(D/λ) dBi beyond.
//   Below 1 GHz (2.3): the main lobe below φm; G1 to 100 λ/D; 52 − 10 log(D/λ) − 25 log φ to
//   φs = 144.5 (D/λ)^−0.2; −2 − 5 log(D/λ) dBi beyond.
// The envelope is never taken above the main beam.

#include "site/siteexposure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <thread>

#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "engine/stationinput.h"
#include "report/bandfigures.h"
#include "report/standards.h"

namespace site
{

namespace
{

    // Indexed by the station's vertical choice, 0 to 3, so the order matters: index 1 is a
    // half-wave vertical.
    constexpr std::array<long double, 4> VerticalLengthsWavelengths = { 0.25L, 0.5L, 0.75L, 1.0L };

    template <class T> constexpr T Pi = std::numbers::pi_v<T>;

    // An antenna as the evaluation takes it, in the precision of the figure asked for.
    template <class T> struct Source {
        // An antenna left out of the sums keeps its place in the list with this false, so that an
        // index into the sources is also an index into the site's antennas.
        bool counted = false;
        PatternModel pattern = PatternModel::MainBeam;
        // Index of the antenna's transmitter. Sources with the same number compete for the largest
        // contribution, and different numbers add up.
        std::size_t group = 0;
        T x {}, y {}, z {};
        T bx {}, by {}, bz {}; // the main beam
        T wx {}, wy {}; // horizontal, across the beam: the dipole's wire
        T ux {}, uy {}, uz {}; // across the beam, upwards
        // Kept squared, so that the near-field test compares it with a squared distance and needs
        // no square root at each point.
        T farField2 {};
        bool dishNearField = false;
        T boundaryM {};
        // Densities at the far-field boundary on the axis, averaged and peak. The dish's
        // near-field curve multiplies them, so they have to belong to the distance boundaryM.
        T boundaryAveraged {}, boundaryPeak {};
        T averagedCoefficient {}, peakCoefficient {}; // P·OTF·G/4π, P·G/4π
        T gaussE {}, gaussH {}, floor {}; // 1/(½θE)², 1/(½θH)² in rad⁻²
        // The electrical length 2π·length/λ, its cosine worked out once, and the factor that
        // brings the pattern's largest value to 1.
        T kh {}, cosKh {}, verticalScale {};
        T gMax {}, dOverL {}, g1 {}, phiM {}, phiR {}, logDOverL {};
        // Both are raised to at least phiM in sourceOf, and phiS to at least phiT, so that the
        // chain of angle tests in dishEnvelope runs through ranges in rising order.
        T phiT {}, phiS {}; // 100 λ/D; below 1 GHz, 144.5 (D/λ)^−0.2
        bool belowOneGigahertz = false;
        // Power factor ÷ binding density, per category and quotient kind: the quotient is the
        // peak-basis density times this.
        std::array<std::array<T, QuotientKindCount>, CategoryCount> weight {};
    };

    template <class T> T squared(T v)
    {
        return v * v;
    }

    // The monopole's elevation pattern before scaling, θ from the vertical.
    template <class T> T monopole(T kh, T cosKh, T cosTheta)
    {
        // Only cosθ comes in, and the cosine below is even, so directions above and below the
        // horizontal give the same value. For a quarter wave kh is π/2 and the horizon gives (1 −
        // 0)²/1 = 1; for a half wave kh is π and it gives (1 + 1)²/1 = 4.
        const T sin2 = T(1) - cosTheta * cosTheta;
        // Along the vertical the quotient becomes 0/0, whose limit is 0. Written as a negated
        // comparison, the test also turns a NaN into 0.
        if (!(sin2 > T(1e-12)))
            return T(0);
        return squared(std::cos(kh * cosTheta) - cosKh) / sin2;
    }

    // 1 over the largest of the monopole's elevation pattern, searched every 90/4000 degrees.
    long double monopoleScale(long double lengthWavelengths)
    {
        const long double kh = 2.0L * Pi<long double> * lengthWavelengths;
        const long double cosKh = std::cos(kh);
        long double largest = 0.0L;
        // The search runs from the zenith to the horizon; the lower half mirrors it. A half wave
        // peaks at 4 on the horizon, so its scale is 0.25, and a quarter wave's is 1.
        for (int i = 0; i <= 4000; ++i)
            largest = std::max(
                largest, monopole(kh, cosKh, std::cos(Pi<long double> / 2.0L * i / 4000.0L)));
        // A length of zero makes the pattern zero everywhere; the scale is then 0 instead of a
        // division by zero.
        return largest > 0.0L ? 1.0L / largest : 0.0L;
    }

    // Relative gain of the F.699 envelope at φ degrees off the axis.
    template <class T> T dishEnvelope(const Source<T> &s, T cosPhi)
    {
        // Rounding can carry a cosine slightly past 1 on the axis, where acos would give NaN,
        // hence the clamp. The result is in degrees, as the envelope's formulas take it.
        const T phi = std::acos(std::clamp(cosPhi, T(-1), T(1))) * (T(180) / Pi<T>);
        // The gain in dBi, turned into a ratio to the main beam at the end. With D/λ = 100 at 1
        // GHz or above, G1 is 32 dBi and phiT is 1°; at 10° the gain is 52 − 20 − 25 = 7 dBi.
        T g;
        if (phi < s.phiM)
            g = s.gMax - T(2.5e-3) * squared(s.dOverL * phi);
        else if (s.belowOneGigahertz) {
            // The order of the tests matters: each branch relies on the ones before it having
            // taken the smaller angles, which also keeps log10 away from the axis.
            if (phi < s.phiT)
                g = s.g1;
            else if (phi < s.phiS)
                g = T(52) - T(10) * s.logDOverL - T(25) * std::log10(phi);
            else
                g = T(-2) - T(5) * s.logDOverL;
        } else if (s.dOverL > T(100)) {
            if (phi < s.phiR)
                g = s.g1;
            else if (phi < T(48))
                g = T(32) - T(25) * std::log10(phi);
            else
                g = T(-10);
        } else if (phi < s.phiT)
            g = s.g1;
        else if (phi < T(48))
            g = T(52) - T(10) * s.logDOverL - T(25) * std::log10(phi);
        else
            g = T(10) - T(10) * s.logDOverL;
        // The minimum matters when the antenna's gain is below G1. With Gmax = 30 dBi and G1 = 32
        // dBi, phiM is 0 and the axis would come out at 10^0.2 = 1.58 times the main beam; it is
        // cut to 1.
        return std::min(T(1), std::pow(T(10), (g - s.gMax) / T(10)));
    }

    // Power gain toward the point relative to the main beam, 1 on the beam. The vector runs from
    // the antenna to the point and d is its length, which must not be zero; densities and
    // relativeGain both hold it to the minimum distance first.
    template <class T> T patternGain(const Source<T> &s, T rx, T ry, T rz, T d)
    {
        switch (s.pattern) {
        case PatternModel::MainBeam:
            return T(1);
        case PatternModel::HalfWaveDipole: {
            // Cosine of the angle between the direction and the wire. The wire is horizontal, so
            // rz has no part in the product, yet height still counts through d.
            const T c = (rx * s.wx + ry * s.wy) / d;
            const T sin2 = T(1) - c * c;
            // Along the wire the formula is 0/0 and its limit is 0, as with the monopole.
            if (!(sin2 > T(1e-12)))
                return T(0);
            // Broadside c is 0 and the result 1. At 60° from the wire c is 0.5, which gives
            // cos²(45°)/0.75 = 0.5/0.75, about 0.67.
            return squared(std::cos(Pi<T> / T(2) * c)) / sin2;
        }
        case PatternModel::Vertical:
            return monopole(s.kh, s.cosKh, rz / d) * s.verticalScale;
        case PatternModel::GaussianLobe: {
            // The direction split along the beam, across it and upwards. The two angles follow
            // from ratios, so the components need no division by d.
            const T along = rx * s.bx + ry * s.by + rz * s.bz;
            const T across = rx * s.wx + ry * s.wy;
            const T up = rx * s.ux + ry * s.uy + rz * s.uz;
            // atan2 keeps the sign of `along`, so a point behind the antenna gets an angle beyond
            // 90° and does not fold back into the main lobe.
            const T phiE = std::atan2(across, along);
            const T phiH = std::atan2(up, along);
            // The exponents are in units of half the beam width squared, and base 2 makes the
            // half-width the half-power point. With a half-width of 30°, 30° off the beam gives
            // 2^−1 = 0.5 and 60° gives 2^−4 = 0.0625.
            const T g = std::exp2(-(phiE * phiE * s.gaussE + phiH * phiH * s.gaussH));
            // The lobe falls without limit away from the beam; the front-to-back figure stops it.
            // With 20 dB the result stays at 0.01 or more.
            return std::max(g, s.floor);
        }
        case PatternModel::DishEnvelope:
            return dishEnvelope(s, (rx * s.bx + ry * s.by + rz * s.bz) / d);
        }
        // Reached only by a value outside the enumeration; it then counts as the main beam, the
        // largest gain a pattern can have here.
        return T(1);
    }

    // Power densities in W/m² from one antenna at one point, on the averaged and the peak envelope
    // power.
    template <class T> struct Densities {
        T averaged {};
        T peak {};
    };

    // Density of one antenna at a point. Inside the far-field distance the pattern is ignored; a
    // dish within its boundary follows the near-field curve, the others the inverse square of the
    // main beam. Beyond it the pattern scales the inverse square. The counted flag is not looked
    // at here, so callers that sum must test it themselves.
    template <class T> Densities<T> densities(const Source<T> &s, T px, T py, T pz)
    {
        const T rx = px - s.x, ry = py - s.y, rz = pz - s.z;
        const T minimum = static_cast<T>(MinimumDistanceM);
        // Holding the distance to the minimum keeps a point at the antenna's centre from dividing
        // by zero.
        const T d2 = std::max(rx * rx + ry * ry + rz * rz, minimum * minimum);
        if (d2 < s.farField2) {
            // The far-field distance can exceed a dish's boundary when λ/2π is the larger of the
            // two. Between them the dish falls through to the inverse square below.
            if (s.dishNearField && d2 < s.boundaryM * s.boundaryM) {
                // Distance as a fraction of the boundary distance. The minimum distance above
                // keeps it over zero, which the division by x needs.
                const T x = std::sqrt(d2) / s.boundaryM;
                const T u = Pi<T> / (T(8) * x);
                // On-axis near-field density relative to the boundary's. At x = 1, u is π/8 and
                // the bracket is 1 − 1.949 + 0.987 = 0.038, which times 26.1 is about 0.998, so
                // the curve meets the inverse square at the boundary almost without a step.
                const T c = T(26.1)
                    * (T(1) - (T(16) * x / Pi<T>)*std::sin(u)
                        + (T(128) * x * x / (Pi<T> * Pi<T>)) * (T(1) - std::cos(u)));
                return { s.boundaryAveraged * c, s.boundaryPeak * c };
            }
            return { s.averagedCoefficient / d2, s.peakCoefficient / d2 };
        }
        const T g = patternGain(s, rx, ry, rz, std::sqrt(d2)) / d2;
        return { s.averagedCoefficient * g, s.peakCoefficient * g };
    }

    // Turns one antenna's density into its share of each limit. The peak density serves all three
    // kinds because the weights already hold the power factor: 5 W/m² with a factor of 0.5 against
    // a limit of 10 W/m² gives 0.25.
    template <class T>
    std::array<T, QuotientKindCount> contributions(
        const Source<T> &s, const Densities<T> &d, std::size_t category)
    {
        const auto &w = s.weight[category];
        return { d.peak * w[0], d.peak * w[1], d.peak * w[2] };
    }

    // Works out what does not depend on the point, so that a grid pays for it once an antenna. The
    // geometry is computed in long double and narrowed at the end, which keeps the double version
    // close to the exact one.
    template <class T> Source<T> sourceOf(const AntennaModel &m, bool patterns)
    {
        Source<T> s;
        s.counted = m.status == AntennaStatus::Counted;
        s.pattern = patterns ? m.pattern : PatternModel::MainBeam;
        s.group = m.transmitterGroup;
        s.x = static_cast<T>(m.xM);
        s.y = static_cast<T>(m.yM);
        s.z = static_cast<T>(m.zM);
        // Azimuth runs clockwise from north, so the sine gives the east part and the cosine the
        // north part: 90° with no tilt points the beam to (1, 0, 0).
        const long double az = m.azimuthDeg * Pi<long double> / 180.0L;
        const long double tilt = m.tiltDeg * Pi<long double> / 180.0L;
        const long double bx = std::sin(az) * std::cos(tilt), by = std::cos(az) * std::cos(tilt),
                          bz = std::sin(tilt);
        // The beam's horizontal direction turned a quarter turn clockwise. It leaves the tilt out,
        // so the dipole's wire stays level.
        const long double wx = std::cos(az), wy = -std::sin(az);
        s.bx = static_cast<T>(bx);
        s.by = static_cast<T>(by);
        s.bz = static_cast<T>(bz);
        s.wx = static_cast<T>(wx);
        s.wy = static_cast<T>(wy);
        // w × b: perpendicular to the beam and the wire, upwards for a level beam.
        s.ux = static_cast<T>(wy * bz);
        // For a level beam to the north, w is (1, 0, 0) and b is (0, 1, 0), which makes this
        // vector (0, 0, 1).
        s.uy = static_cast<T>(-wx * bz);
        s.uz = static_cast<T>(wx * by - wy * bx);
        s.farField2 = static_cast<T>(squared(m.farFieldDistanceM));
        s.dishNearField = m.dishNearField;
        s.boundaryM = static_cast<T>(m.farFieldBoundaryM);
        s.boundaryAveraged = static_cast<T>(m.boundaryDensityWm2);
        const long double fourPi = 4.0L * Pi<long double>;
        s.averagedCoefficient
            = static_cast<T>(m.powerAtFeedW * m.overallTransmissionFactor * m.gainLinear / fourPi);
        s.peakCoefficient = static_cast<T>(m.powerAtFeedW * m.gainLinear / fourPi);
        // The boundary density is on the averaged power, so dividing by the transmission factor
        // gives the peak. With a factor of zero that is impossible, and the peak comes from the
        // power and gain at the boundary distance instead.
        s.boundaryPeak = m.overallTransmissionFactor > 0.0L
            ? static_cast<T>(m.boundaryDensityWm2 / m.overallTransmissionFactor)
            : static_cast<T>(
                m.powerAtFeedW * m.gainLinear / (fourPi * squared(m.farFieldBoundaryM)));
        const long double halfE = m.eBeamwidthDeg / 2.0L * Pi<long double> / 180.0L;
        const long double halfH = m.hBeamwidthDeg / 2.0L * Pi<long double> / 180.0L;
        // Patterns without beam widths leave these at zero, which avoids a division by zero; the
        // Gaussian lobe is the one that reads them.
        s.gaussE = halfE > 0.0L ? static_cast<T>(1.0L / (halfE * halfE)) : T(0);
        s.gaussH = halfH > 0.0L ? static_cast<T>(1.0L / (halfH * halfH)) : T(0);
        s.floor = static_cast<T>(std::pow(10.0L, -m.frontToBackDb / 10.0L));
        const long double kh = 2.0L * Pi<long double> * m.verticalLengthWavelengths;
        s.kh = static_cast<T>(kh);
        s.cosKh = static_cast<T>(std::cos(kh));
        s.verticalScale = static_cast<T>(m.verticalScale);
        const long double dl = m.diameterOverWavelength;
        // Only a dish has a diameter; for the others the logarithms would have no meaning and the
        // envelope's fields stay zero.
        if (dl > 0.0L) {
            const long double g1 = 2.0L + 15.0L * std::log10(dl);
            s.gMax = static_cast<T>(m.gainDbi);
            s.dOverL = static_cast<T>(dl);
            s.logDOverL = static_cast<T>(std::log10(dl));
            s.g1 = static_cast<T>(g1);
            // This is the angle at which the main lobe has dropped to G1, so the envelope joins
            // there without a step. With D/λ = 100, a gain of 47 dBi and G1 = 32 dBi it is
            // 0.2·√15, about 0.77°. A gain below G1 gives 0 and no main lobe.
            s.phiM = static_cast<T>(20.0L / dl * std::sqrt(std::max(0.0L, m.gainDbi - g1)));
            s.phiR = static_cast<T>(
                std::max(15.85L * std::pow(dl, -0.6L), static_cast<long double>(s.phiM)));
            s.phiT = static_cast<T>(std::max(100.0L / dl, static_cast<long double>(s.phiM)));
            s.phiS = static_cast<T>(
                std::max(144.5L * std::pow(dl, -0.2L), static_cast<long double>(s.phiT)));
            s.belowOneGigahertz = m.frequencyMHz < 1000.0L;
        }
        // An antenna that is not counted gets zero weights, whatever its model holds.
        for (std::size_t c = 0; c < CategoryCount; ++c)
            for (std::size_t k = 0; k < QuotientKindCount; ++k)
                s.weight[c][k]
                    = s.counted ? static_cast<T>(m.powerFactor[c][k] * m.inverseLimit[c][k]) : T(0);
        return s;
    }

    // Where antenna a adds more to a kind than any before it (`best`, one a kind), it becomes
    // that kind's dominant antenna.
    template <class T>
    void noteDominant(const std::array<T, QuotientKindCount> &q, std::size_t a, T *best,
        std::array<std::size_t, QuotientKindCount> &dominant)
    {
        // The comparison is strict: an antenna that adds nothing is not entered, and of two equal
        // ones the earlier stays.
        for (std::size_t k = 0; k < QuotientKindCount; ++k) {
            if (q[k] > best[k]) {
                best[k] = q[k];
                dominant[k] = a;
            }
        }
    }

    // The sources ready for evaluation. It is not changed by evaluating, so several threads can
    // share one as long as each brings its own buffers.
    template <class T> struct Evaluator {
        std::vector<Source<T>> sources;
        std::size_t groups = 0;

        // The quotients of every category and kind at a point; `dominant` (if given) gets, per
        // category and kind, the antenna adding most.
        void at(T px, T py, T pz, std::array<std::array<T, QuotientKindCount>, CategoryCount> &out,
            std::vector<T> &groupMax,
            std::array<std::array<std::size_t, QuotientKindCount>, CategoryCount> *dominant
            = nullptr) const
        {
            constexpr std::size_t width = CategoryCount * QuotientKindCount;
            // One slot for each group, category and kind, laid out in that order. The caller
            // passes the buffer in, so that its memory is reused from point to point.
            groupMax.assign(groups * width, T(0));
            // Starts at zero, so `dominant` is not written where no antenna contributes; the
            // caller has to preset it to a value meaning none.
            std::array<T, width> best {};
            for (std::size_t a = 0; a < sources.size(); ++a) {
                const Source<T> &s = sources[a];
                if (!s.counted)
                    continue;
                const Densities<T> d = densities(s, px, py, pz);
                for (std::size_t c = 0; c < CategoryCount; ++c) {
                    const auto q = contributions(s, d, c);
                    for (std::size_t k = 0; k < QuotientKindCount; ++k) {
                        // Antennas of one transmitter take turns, so the largest stands for the
                        // group. The maximum is taken separately for each category and kind, and
                        // different antennas of a group may supply them.
                        T &slot = groupMax[s.group * width + c * QuotientKindCount + k];
                        slot = std::max(slot, q[k]);
                    }
                    if (dominant)
                        noteDominant(q, a, &best[c * QuotientKindCount], (*dominant)[c]);
                }
            }
            for (std::size_t c = 0; c < CategoryCount; ++c)
                for (std::size_t k = 0; k < QuotientKindCount; ++k) {
                    // Different transmitters can radiate together and add up. Two antennas on one
                    // transmitter with 0.2 and 0.3 and a third on its own with 0.1 give 0.3 + 0.1
                    // = 0.4.
                    T sum {};
                    for (std::size_t g = 0; g < groups; ++g)
                        sum += groupMax[g * width + c * QuotientKindCount + k];
                    out[c][k] = sum;
                }
        }
    };

    template <class T>
    Evaluator<T> evaluator(
        const std::vector<AntennaModel> &antennas, std::size_t groups, bool patterns)
    {
        Evaluator<T> e;
        e.groups = groups;
        // Antennas that are left out are added too: the dominant antenna is reported as an index
        // into this list and is read as an index into the calculation's antennas.
        for (const AntennaModel &m : antennas)
            e.sources.push_back(sourceOf<T>(m, patterns));
        return e;
    }

    // The largest quotient over the kinds at every cell of the grid (its request's columns and
    // rows), row by row, the rows shared out among the request's threads; `positionOf(column,
    // row)` gives the cell's centre (x, y, height).
    template <class Grid, class PositionOf>
    void fillGrid(const Evaluator<double> &e, Grid &grid, PositionOf positionOf)
    {
        const std::size_t columns = grid.request.columns;
        const std::size_t rows = grid.request.rows;
        auto &quotient = grid.quotient;
        const std::size_t cells = columns * rows;
        for (auto &q : quotient)
            q.assign(cells, 0.0);
        // Besides saving work, this keeps the clamp below from getting an upper bound of 0 under
        // its lower bound of 1, and the maximum from being read out of an empty vector.
        if (cells == 0)
            return;
        // Evaluates the rows from first up to but not including last. Each call has its own
        // buffers and writes only cells of its own rows, so the threads need no lock.
        const auto work = [&](std::size_t first, std::size_t last) {
            std::vector<double> scratch;
            std::array<std::array<double, QuotientKindCount>, CategoryCount> q {};
            for (std::size_t row = first; row < last; ++row)
                for (std::size_t column = 0; column < columns; ++column) {
                    const std::array<double, 3> at = positionOf(column, row);
                    e.at(at[0], at[1], at[2], q, scratch);
                    for (std::size_t c = 0; c < CategoryCount; ++c)
                        quotient[c][row * columns + column]
                            = std::max({ q[c][0], q[c][1], q[c][2] });
                }
        };
        // A request for 0 threads runs as 1, and there are no more threads than rows, so none is
        // left without work.
        const std::size_t threads = std::clamp<std::size_t>(grid.request.threads, 1, rows);
        if (threads == 1)
            work(0, rows);
        else {
            std::vector<std::thread> workers;
            // The integer bounds meet without gap or overlap: 10 rows on 4 threads split into 0–2,
            // 2–5, 5–7 and 7–10, the end not included.
            for (std::size_t t = 0; t < threads; ++t)
                workers.emplace_back(work, rows * t / threads, rows * (t + 1) / threads);
            // The workers hold references to this function's locals and to the grid, so they must
            // finish before the maxima are read and before the function returns.
            for (std::thread &w : workers)
                w.join();
        }
        for (std::size_t c = 0; c < CategoryCount; ++c)
            grid.maximum[c] = *std::max_element(quotient[c].begin(), quotient[c].end());
    }

    // The power a check compares over the peak envelope power. The window keeps the product of
    // the mode's form factor and one share (of a six-minute period); the 2020 standards and
    // Safety Code 6 take each check's worst-case share of its own period, from the minutes on
    // and off where the station has them (as the station report does).
    long double powerFactorOf(const core::CheckLimit &check, core::StandardId standard,
        const model::StationSettings &station, long double overall)
    {
        // A peak check compares the peak envelope power itself, so neither mode nor averaging
        // lowers it.
        if (check.basis == core::PowerBasis::PeakEnvelope)
            return 1.0L;
        if (report::isWindowStandard(standard))
            return overall;
        const long double formFactor = station.ModeFormFactor;
        core::TransmitPattern pattern = core::TransmitPattern::continuous();
        // The fallback when the overall factor cannot be split into form factor and share: it is
        // then used whole with a continuous pattern.
        long double factor = overall;
        if (station.TransmitMinutesOn > 0.0L && formFactor > 0.0L) {
            pattern = engine::transmitPattern(station);
            // The station's minutes replace the share contained in the overall factor, so only the
            // form factor may be kept; using the overall factor here would count the duty twice.
            factor = formFactor;
        } else if (formFactor > 0.0L && overall >= 0.0L && overall <= formFactor) {
            // Without minutes the share is recovered by division: an overall factor of 0.1 with a
            // form factor of 0.2 is a share of 0.5. The condition above keeps the share between 0
            // and 1.
            pattern = core::TransmitPattern::share(overall / formFactor);
            factor = formFactor;
        }
        return factor * core::worstCaseShare(pattern, check.averagingMinutes).share;
    }

    // Position of a check among the quotient kinds. Averaged and whole-body checks share the first
    // slot. A brief-exposure check has none and returns the count itself, which callers must test
    // before using it as an index.
    std::size_t slotOf(core::CheckKind kind)
    {
        switch (kind) {
        case core::CheckKind::Averaged:
        case core::CheckKind::WholeBody:
            return 0;
        case core::CheckKind::Local:
            return 1;
        case core::CheckKind::Peak:
            return 2;
        case core::CheckKind::BriefExposure:
            break;
        }
        return QuotientKindCount;
    }

    std::string megahertz(long double f)
    {
        char text[48];
        std::snprintf(text, sizeof text, "%.6Lg MHz", f);
        return text;
    }

    // The pattern of the antenna's family. The family whose figures a run gives is the last
    // branch that ran: parabolic, low-gain, Yagi.
    void setPattern(
        AntennaModel &m, const engine::StationInput &in, const engine::StationFigures &f)
    {
        // The tests go in reverse of the order in which the branches run, so the first match is
        // the last that ran.
        if (in.family.yagi) {
            m.pattern = PatternModel::GaussianLobe;
            m.eBeamwidthDeg = f.yagi.eBeamwidthDeg;
            m.hBeamwidthDeg = f.yagi.hBeamwidthDeg;
        } else if (in.family.lowGain) {
            switch (in.lowGain.type) {
            case engine::LowGainType::Dipole:
            case engine::LowGainType::G5rv:
                m.pattern = PatternModel::HalfWaveDipole;
                break;
            case engine::LowGainType::Vertical:
                m.pattern = PatternModel::Vertical;
                // The clamp keeps an index outside the table from reading past it.
                m.verticalLengthWavelengths = VerticalLengthsWavelengths[static_cast<std::size_t>(
                    std::clamp(in.lowGain.verticalIndex, 0, 3))];
                // Searched once here and stored, since it takes thousands of evaluations and
                // depends on the length alone.
                m.verticalScale = monopoleScale(m.verticalLengthWavelengths);
                break;
            case engine::LowGainType::TriBand: {
                // The beam widths the window gives a single Yagi of the beam's gain.
                const engine::YagiArray beam = engine::yagiArray({ f.lowGain.gainDbi, false, 1 });
                m.pattern = PatternModel::GaussianLobe;
                m.eBeamwidthDeg = beam.eBeamwidthDeg;
                m.hBeamwidthDeg = beam.hBeamwidthDeg;
                break;
            }
            // This type brings a gain but no shape, so the full gain is taken in every direction.
            case engine::LowGainType::Variable:
                m.pattern = PatternModel::MainBeam;
                break;
            }
        } else if (in.family.parabolic) {
            m.pattern = PatternModel::DishEnvelope;
            m.dishNearField = true;
            // The density at the boundary is what the near-field curve in `densities` is scaled
            // by.
            m.boundaryDensityWm2 = f.farFieldDensityWm2;
            // Centimetres to metres, then over the wavelength: 120 cm at a wavelength of 0.03 m
            // gives 40.
            m.diameterOverWavelength = in.dishDiameterCm / 100.0L / f.wavelengthM;
        }
    }

    // The antenna as the calculation takes it: the station run as the window runs it.
    AntennaModel antennaModel(
        const SiteAntenna &a, core::StandardId standard, bool &briefNotEvaluated)
    {
        AntennaModel m;
        m.name = a.name;
        m.xM = a.xM;
        m.yM = a.yM;
        m.zM = a.heightM;
        m.azimuthDeg = a.azimuthDeg;
        m.tiltDeg = a.tiltDeg;
        m.frontToBackDb = a.frontToBackDb;
        // The name and position are already filled in, so the antenna still appears in its place;
        // nothing is calculated from the station.
        if (!a.stationProblem.empty()) {
            m.status = AntennaStatus::StationMissing;
            return m;
        }
        const engine::StationInput in = report::reportInput(a.station);
        const engine::StationResult r
            = engine::calculateStation(in, engine::stationFigures(a.station));
        if (r.status != engine::StationStatus::Calculated || !std::isfinite(in.frequencyMHz)) {
            m.status = AntennaStatus::NotCalculated;
            return m;
        }
        const engine::StationFigures &f = r.figures;
        m.frequencyMHz = in.frequencyMHz;
        m.wavelengthM = f.wavelengthM;
        m.gainDbi = f.antennaGainDbi;
        m.gainLinear = f.antennaGainLinear;
        m.powerAtFeedW = f.power.powerAtFeedW;
        m.overallTransmissionFactor = in.overallTransmissionFactor;
        m.farFieldBoundaryM = f.farFieldBoundaryM;
        // Inside either distance the pattern is not applied. At a wavelength of 20 m, λ/2π is
        // about 3.18 m, which decides if the far-field boundary is nearer than that.
        m.farFieldDistanceM
            = std::max(f.wavelengthM / (2.0L * Pi<long double>), f.farFieldBoundaryM);
        setPattern(m, in, f);

        // Becomes true once a check gives a usable limit. A standard may cover the frequency for
        // one category and not the other; the antenna then still counts.
        bool any = false;
        for (const core::Category c :
            { core::Category::GeneralPublic, core::Category::Occupational }) {
            const core::StandardLimits limits = core::limitsAt(standard, c, in.frequencyMHz);
            if (limits.status != core::LimitsStatus::Ok)
                continue;
            for (std::size_t i = 0; i < limits.count; ++i) {
                const core::CheckLimit &check = limits.checks[i];
                if (check.status != core::CheckStatus::Evaluated) {
                    briefNotEvaluated = true;
                    continue;
                }
                const std::size_t slot = slotOf(check.kind);
                const long double s = check.levels.bindingDensityWm2;
                // The limit is stored as a reciprocal, so zero has to be kept out, and an infinite
                // one sets no limit. Checks without a slot drop out here as well.
                if (slot < QuotientKindCount && s > 0.0L && std::isfinite(s)) {
                    // The slot holds one limit for an antenna and category, so a later check of
                    // the same slot replaces an earlier one.
                    m.inverseLimit[categoryIndex(c)][slot] = 1.0L / s;
                    m.powerFactor[categoryIndex(c)][slot]
                        = powerFactorOf(check, standard, a.station, in.overallTransmissionFactor);
                    any = true;
                }
            }
        }
        if (!any)
            m.status = AntennaStatus::OutsideStandard;
        return m;
    }

    std::string patternNote(PatternModel pattern)
    {
        switch (pattern) {
        case PatternModel::HalfWaveDipole:
            return "Dipoles and G5RVs: the half-wave pattern around a horizontal wire across the "
                   "azimuth; the tilt is not applied.";
        case PatternModel::Vertical:
            return "Verticals: omnidirectional, in elevation a monopole of its length over "
                   "perfect ground; the azimuth and tilt are not applied.";
        case PatternModel::GaussianLobe:
            return "Yagis and the tri-band beam: a Gaussian main lobe, -3 dB at the E-plane "
                   "(horizontal) and H-plane (vertical) beam widths, never below the "
                   "front-to-back floor.";
        case PatternModel::DishEnvelope:
            return "Dishes: the ITU-R F.699 reference envelope from the gain and D/λ; inside the "
                   "far-field boundary the on-axis near-field density in every direction.";
        case PatternModel::MainBeam:
            break;
        }
        return {};
    }

} // namespace

long double Quotients::largest() const
{
    // Goes through binding() so that the figure and the kind named for it cannot disagree.
    return byKind[static_cast<std::size_t>(binding())];
}

QuotientKind Quotients::binding() const
{
    // On a tie the earlier kind wins, and with all quotients zero the first kind is returned.
    // Whether a kind applies is not considered here.
    std::size_t best = 0;
    for (std::size_t k = 1; k < QuotientKindCount; ++k)
        if (byKind[k] > byKind[best])
            best = k;
    return static_cast<QuotientKind>(best);
}

// Runs each station once and keeps the resulting models; the evaluations afterwards read only
// these and the copied boundary, so a later change to the site needs a new calculation. The notes
// are gathered along the way, first those on single antennas, then the general ones.
SiteCalculation::SiteCalculation(const Site &site)
    : m_boundary(site.boundary)
    , m_standard(site.standard)
{
    std::map<std::string, std::size_t> groups;
    bool brief = false;
    // Indexed by the value of PatternModel, so it must have room for each of its enumerators.
    std::array<bool, 5> patternUsed {};
    for (const SiteAntenna &a : site.antennas) {
        AntennaModel m = antennaModel(a, site.standard, brief);
        // An unnamed transmitter gets a new group each time; two antennas with an empty name are
        // therefore summed, not treated as alternatives.
        if (a.transmitter.empty())
            m.transmitterGroup = m_groupCount++;
        else {
            // The insertion succeeds only for a name not seen before, and only then is the number
            // used up. Transmitters "A", empty and "A" get the first, the second and again the
            // first group.
            const auto [it, added] = groups.try_emplace(a.transmitter, m_groupCount);
            if (added)
                ++m_groupCount;
            m.transmitterGroup = it->second;
        }
        // The choice is written into the stored model, which is why the evaluations can pass true
        // for patterns and still honour it. It has to come before the pattern is marked as used,
        // or notes on unused patterns would appear.
        if (!site.patterns)
            m.pattern = PatternModel::MainBeam;
        patternUsed[static_cast<std::size_t>(m.pattern)] = true;
        if (m.status == AntennaStatus::StationMissing)
            m_notes.push_back(a.name + ": its station file \"" + a.stationFile + "\" is missing ("
                + a.stationProblem + "); it is left out of the sums.");
        else if (m.status == AntennaStatus::NotCalculated)
            m_notes.push_back(a.name
                + ": its station could not be calculated (no positive "
                  "frequency); it is left out of the sums.");
        else if (m.status == AntennaStatus::OutsideStandard)
            m_notes.push_back(a.name + ": " + std::string(megahertz(m.frequencyMHz))
                + " lies outside the standard's tables; it is left out of the sums.");
        // Left-out antennas are stored too, keeping the indices equal to those of the site's list.
        // The move comes last because the notes above still read the model.
        m_antennas.push_back(std::move(m));
    }
    m_notes.push_back("Closer to an antenna than its far-field distance (the larger of λ/2π and "
                      "its far-field boundary), the main-beam figure is taken in every "
                      "direction.");
    if (!site.patterns)
        m_notes.push_back("Patterns are off: every antenna's main beam is taken toward every "
                          "point.");
    for (std::size_t p = 0; p < patternUsed.size(); ++p)
        if (patternUsed[p] && static_cast<PatternModel>(p) != PatternModel::MainBeam)
            m_notes.push_back(patternNote(static_cast<PatternModel>(p)));
    m_notes.push_back(report::isWindowStandard(site.standard)
            ? "Each averaged check takes the station's overall transmission factor (form factor "
              "× averaging share), as the main window does."
            : "Each averaged check takes the mode's form factor and the worst-case share of its "
              "own averaging period, from the station's minutes on and off where it has them.");
    m_notes.push_back("Each station's ground-reflection factor applies in every direction.");
    m_notes.push_back("Closer than 0.1 m to an antenna's centre, the density is taken at 0.1 m.");
    if (brief)
        m_notes.push_back("Above 400 MHz the brief-exposure (< 6 min) check of ICNIRP 2020 is "
                          "not evaluated.");
}

// The density of one antenna alone, without grouping or limits. An index outside the list throws
// std::out_of_range.
long double SiteCalculation::averagedDensityWm2(std::size_t antenna, const Position &at) const
{
    const Source<long double> s = sourceOf<long double>(m_antennas.at(antenna), true);
    return densities(s, at.xM, at.yM, at.heightM).averaged;
}

long double SiteCalculation::peakDensityWm2(std::size_t antenna, const Position &at) const
{
    const Source<long double> s = sourceOf<long double>(m_antennas.at(antenna), true);
    return densities(s, at.xM, at.yM, at.heightM).peak;
}

// Repeats the distance rules of `densities`, so that the gain shown agrees with the density: 1
// inside the far-field distance and the pattern beyond it. A change to one must be made in the
// other.
long double SiteCalculation::relativeGain(std::size_t antenna, const Position &at) const
{
    const Source<long double> s = sourceOf<long double>(m_antennas.at(antenna), true);
    const long double rx = at.xM - s.x, ry = at.yM - s.y, rz = at.heightM - s.z;
    const long double d = std::max(std::sqrt(rx * rx + ry * ry + rz * rz), MinimumDistanceM);
    if (d * d < s.farField2)
        return 1.0L;
    return patternGain(s, rx, ry, rz, d);
}

PointExposure SiteCalculation::exposureAt(const Position &at) const
{
    // The list has one position, so the result has one element and front() is valid.
    return exposuresAt(std::vector<Position> { at }).front();
}

std::vector<PointExposure> SiteCalculation::exposuresAt(const std::vector<Position> &at) const
{
    // The sources worked out once for every point.
    const Evaluator<long double> e = evaluator<long double>(m_antennas, m_groupCount, true);
    // Marks the kinds for which at least one counted antenna has a limit, which tells a quotient
    // of zero from a kind that was not checked. It does not depend on the point and is worked out
    // once.
    std::array<std::array<bool, QuotientKindCount>, CategoryCount> applies {};
    for (std::size_t c = 0; c < CategoryCount; ++c)
        for (const AntennaModel &m : m_antennas)
            for (std::size_t k = 0; k < QuotientKindCount; ++k)
                applies[c][k] = applies[c][k]
                    || (m.status == AntennaStatus::Counted && m.inverseLimit[c][k] > 0.0L);
    std::vector<PointExposure> exposures;
    exposures.reserve(at.size());
    std::vector<long double> scratch;
    for (const Position &p : at) {
        std::array<std::array<long double, QuotientKindCount>, CategoryCount> q {};
        std::array<std::array<std::size_t, QuotientKindCount>, CategoryCount> dominant {};
        // The number of antennas is no valid index and stands for none.
        for (auto &row : dominant)
            row.fill(m_antennas.size());
        e.at(p.xM, p.yM, p.heightM, q, scratch, &dominant);
        PointExposure out;
        for (std::size_t c = 0; c < CategoryCount; ++c) {
            CategoryExposure &ce = out.category[c];
            ce.quotients.byKind = q[c];
            ce.quotients.applies = applies[c];
            // The antenna reported is the one adding most to the deciding kind; another kind may
            // have a different one.
            const std::size_t k = static_cast<std::size_t>(ce.quotients.binding());
            if (dominant[c][k] < m_antennas.size())
                ce.dominantAntenna = dominant[c][k];
        }
        exposures.push_back(out);
    }
    return exposures;
}

PlanGrid SiteCalculation::planGrid(const PlanGridRequest &request) const
{
    PlanGrid grid;
    // The request travels with the grid: fillGrid takes the size and threads from it, and
    // boundaryMaximum later derives the cell positions from it.
    grid.request = request;
    // With 50 columns from 0 to 100 m the step is 2 m and the centres lie at 1, 3 and so on to 99
    // m. A count of zero gives no usable step, but fillGrid then returns before asking for a
    // position.
    const double dx = (request.x1M - request.x0M) / static_cast<double>(request.columns);
    const double dy = (request.y1M - request.y0M) / static_cast<double>(request.rows);
    fillGrid(evaluator<double>(m_antennas, m_groupCount, true), grid,
        [&](std::size_t column, std::size_t row) {
            return std::array<double, 3> { request.x0M + (static_cast<double>(column) + 0.5) * dx,
                request.y0M + (static_cast<double>(row) + 0.5) * dy, request.heightM };
        });
    return grid;
}

SectionGrid SiteCalculation::sectionGrid(const SectionRequest &request) const
{
    SectionGrid grid;
    grid.request = request;
    // Columns run along the line from the first to the second point as fractions of its length; 4
    // columns lie at 0.125, 0.375, 0.625 and 0.875. Rows start at the bottom height.
    const double along = 1.0 / static_cast<double>(request.columns);
    const double dz = (request.topM - request.bottomM) / static_cast<double>(request.rows);
    fillGrid(evaluator<double>(m_antennas, m_groupCount, true), grid,
        [&](std::size_t column, std::size_t row) {
            const double t = (static_cast<double>(column) + 0.5) * along;
            return std::array<double, 3> { request.xFromM + (request.xToM - request.xFromM) * t,
                request.yFromM + (request.yToM - request.yFromM) * t,
                request.bottomM + (static_cast<double>(row) + 0.5) * dz };
        });
    return grid;
}

// Largest quotient on the boundary or outside it, from samples along the edges and the grid's
// cells. The grid should come from planGrid of the same calculation at the height given here,
// since its values are compared directly with edge samples taken at heightM.
BoundaryMaximum SiteCalculation::boundaryMaximum(
    const PlanGrid &grid, core::Category category, long double heightM) const
{
    const std::size_t c = categoryIndex(category);
    // Below the smallest possible quotient, so that a place with a quotient of 0 still counts as
    // found.
    double best = -1.0;
    double bestX = 0.0, bestY = 0.0;
    const auto consider = [&](double q, double x, double y) {
        if (q > best) {
            best = q;
            bestX = x;
            bestY = y;
        }
    };
    // Along the edges, every 0.25 m at least (64 samples an edge at the fewest).
    const Evaluator<double> e = evaluator<double>(m_antennas, m_groupCount, true);
    std::vector<double> scratch;
    std::array<std::array<double, QuotientKindCount>, CategoryCount> q {};
    for (std::size_t i = 0; i < m_boundary.size(); ++i) {
        const PlanPosition &a = m_boundary[i];
        // The remainder closes the polygon by joining the last corner to the first.
        const PlanPosition &b = m_boundary[(i + 1) % m_boundary.size()];
        const double length = static_cast<double>(std::hypot(b.xM - a.xM, b.yM - a.yM));
        // A 10 m edge would need 40 samples and gets 64, a 100 m edge gets 400. The cap of 20000
        // is reached at 5 km; beyond that the spacing grows with the length.
        const std::size_t samples
            = std::clamp<std::size_t>(static_cast<std::size_t>(length / 0.25), 64, 20000);
        // The end corner is left out because the next edge starts with it.
        for (std::size_t s = 0; s < samples; ++s) {
            const double t = static_cast<double>(s) / static_cast<double>(samples);
            const double x
                = static_cast<double>(a.xM + (b.xM - a.xM) * static_cast<long double>(t));
            const double y
                = static_cast<double>(a.yM + (b.yM - a.yM) * static_cast<long double>(t));
            e.at(x, y, static_cast<double>(heightM), q, scratch);
            consider(std::max({ q[c][0], q[c][1], q[c][2] }), x, y);
        }
    }
    const PlanGridRequest &r = grid.request;
    // An empty grid is allowed here; the loops then do not run, and the minimum of 1 merely keeps
    // the division valid.
    const double dx = (r.x1M - r.x0M) / static_cast<double>(std::max<std::size_t>(r.columns, 1));
    const double dy = (r.y1M - r.y0M) / static_cast<double>(std::max<std::size_t>(r.rows, 1));
    for (std::size_t row = 0; row < r.rows; ++row)
        for (std::size_t column = 0; column < r.columns; ++column) {
            const double x = r.x0M + (static_cast<double>(column) + 0.5) * dx;
            const double y = r.y0M + (static_cast<double>(row) + 0.5) * dy;
            const double value = grid.quotient[c][row * r.columns + column];
            // The cheap comparison goes first, so the polygon test runs only for cells that would
            // raise the maximum. Without a boundary no point is inside and the whole grid is
            // searched.
            if (value > best
                && !insideBoundary(
                    m_boundary, static_cast<long double>(x), static_cast<long double>(y)))
                consider(value, x, y);
        }
    BoundaryMaximum out;
    // Nothing was considered, for instance with neither a boundary nor cells; the result keeps its
    // defaults.
    if (best < 0.0)
        return out;
    out.xM = static_cast<long double>(bestX);
    out.yM = static_cast<long double>(bestY);
    // The search runs in double and does not track antennas. The place found is evaluated again in
    // long double, which gives the dominant antenna and the same figure as a direct query there.
    const CategoryExposure there = exposureAt({ out.xM, out.yM, heightM }).category[c];
    out.quotient = there.quotients.largest();
    out.dominantAntenna = there.dominantAntenna;
    return out;
}

PlanGridRequest defaultPlan(const Site &site, std::size_t columns, std::size_t rows)
{
    long double x0 = 0.0L, x1 = 0.0L, y0 = 0.0L, y1 = 0.0L;
    bool first = true;
    const auto add = [&](long double x, long double y) {
        // The first position sets the box. Starting from the zeros would draw the origin into the
        // plan of a site that lies far from it.
        if (first) {
            x0 = x1 = x;
            y0 = y1 = y;
            first = false;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    for (const PlanPosition &p : site.boundary)
        add(p.xM, p.yM);
    for (const SiteAntenna &a : site.antennas)
        add(a.xM, a.yM);
    for (const SitePoint &p : site.points)
        add(p.xM, p.yM);
    // A fifth of the longer side, at least 5 m, on all four sides: a site of 60 by 20 m gets 12 m
    // and a plan of 84 by 44 m. An empty site gives a 10 m square around the origin.
    const long double margin = std::max(5.0L, std::max(x1 - x0, y1 - y0) / 5.0L);
    PlanGridRequest r;
    r.columns = columns;
    r.rows = rows;
    // Within what a double holds with room to spare, however far out the site reaches.
    const auto bounded
        = [](long double v) { return static_cast<double>(std::clamp(v, -1e300L, 1e300L)); };
    r.x0M = bounded(x0 - margin);
    r.x1M = bounded(x1 + margin);
    r.y0M = bounded(y0 - margin);
    r.y1M = bounded(y1 + margin);
    r.heightM = static_cast<double>(site.evaluationHeightM);
    return r;
}

bool insideBoundary(const std::vector<PlanPosition> &boundary, long double x, long double y)
{
    // Crossings of a ray to the east; a point on an edge counts as not inside.
    bool inside = false;
    // j trails i by one corner and starts at the last, which covers the closing edge. For an empty
    // boundary the subtraction wraps around, but the loop does not run and the result is false.
    for (std::size_t i = 0, j = boundary.size() - 1; i < boundary.size(); j = i++) {
        const PlanPosition &a = boundary[i];
        const PlanPosition &b = boundary[j];
        // Zero when the point lies on the line through both corners; together with the box test
        // that means on the edge itself. The comparison is exact, so a point a rounding error away
        // is judged by the crossings.
        const long double cross = (b.xM - a.xM) * (y - a.yM) - (x - a.xM) * (b.yM - a.yM);
        const bool within = std::min(a.yM, b.yM) <= y && y <= std::max(a.yM, b.yM)
            && std::min(a.xM, b.xM) <= x && x <= std::max(a.xM, b.xM);
        if (cross == 0.0L && within)
            return false;
        // An edge counts when exactly one end lies above y, so a corner shared by two edges is not
        // counted twice and a level edge, which would divide by zero, is skipped. For the square
        // from 0 to 10 and the point (5, 5), only the edge at x = 10 is crossed: one crossing,
        // inside.
        if ((a.yM > y) != (b.yM > y) && x < (b.xM - a.xM) * (y - a.yM) / (b.yM - a.yM) + a.xM)
            inside = !inside;
    }
    return inside;
}

} // namespace site
