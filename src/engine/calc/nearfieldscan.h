#pragma once

// The on-axis scan of a circular aperture's near field, shared by the dish's
// zones (nearfield.cpp) and the circular-aperture page (aperturepage.cpp).
// Defined in nearfield.cpp.
//
// Positions are normalised distances x (distance / far-field boundary); the
// density at x is PDff · C(x), compared with the limit S in W/m².

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine
{

// The scan moves by exactly this much of the far-field boundary per point.
inline constexpr long double NearFieldStep = 0.0001L;

// A scan position: x, accumulated in extended precision one step at a time,
// and the number of steps taken from the start. The grids below are laid out
// with it, so that every scan, moving by step count, meets the positions a
// scan accumulating x step by step would meet.
struct ScanPosition {
    long double x;
    std::size_t step;

    void moveInwards()
    {
        x = x - NearFieldStep;
        ++step;
    }
    void moveOutwards()
    {
        x = x + NearFieldStep;
        ++step;
    }
};

// C in double at every position a scan can visit, by step count, worked out
// once per process: the positions never change, and the trigonometry is the
// costly part of a scan. Positions are accumulated exactly as the scans
// accumulate theirs, and kept beside C, so that a scan moves by step count
// alone. The least and greatest C of each block of BlockSize steps let a scan
// pass a whole block whose every point lies on one side of the limit.
class NearFieldGrid
{
public:
    static constexpr std::size_t BlockSize = 32;

    // From x = 1 inwards, down to the first position at or below 0.
    static const NearFieldGrid &inwards();
    // From x = 0 outwards, up to the first position at or above 1.
    static const NearFieldGrid &outwards();

    std::size_t size() const { return m_corrections.size(); }
    // Within about 1e-13 (relative) of the extended value; 0 where the scan
    // does not evaluate (x = 0 outwards, x <= 0 inwards).
    double correction(std::size_t step) const { return m_corrections[step]; }
    long double position(std::size_t step) const { return m_positions[step]; }
    // Over the steps [block × BlockSize, (block + 1) × BlockSize), for every
    // block that lies wholly inside the grid.
    double blockLeast(std::size_t block) const { return m_blockLeast[block]; }
    double blockGreatest(std::size_t block) const { return m_blockGreatest[block]; }

private:
    explicit NearFieldGrid(bool inwards);

    std::vector<double> m_corrections;
    std::vector<long double> m_positions;
    std::vector<double> m_blockLeast;
    std::vector<double> m_blockGreatest;
};

// Where the density at a point lies against the limit.
enum class LimitSide {
    Below, // S > PD
    Above, // S < PD
    Neither, // PD equals S exactly, or one of them is NaN
};

// Decides, point by point of a grid, on which side of the limit the density
// lies. The double value of C decides when the density is clear of the limit
// by more than a few parts in 10⁹ (far beyond the error of the double
// arithmetic, about 1e-13); otherwise, and whenever a value lies outside the
// ordinary double range or is not finite, the extended-precision evaluation
// decides. So every decision is the one the extended-precision computation
// gives.
class NearFieldProbe
{
public:
    NearFieldProbe(const NearFieldGrid &grid, long double farFieldDensityWm2, long double limitWm2);

    const NearFieldGrid &grid() const { return m_grid; }

    LimitSide side(std::size_t step) const
    {
        if (m_doubleDecides) {
            const LimitSide side = doubleSide(m_farFieldDensity * m_grid.correction(step));
            if (side != LimitSide::Neither)
                return side;
        }
        return extendedSide(m_grid.position(step));
    }

    // The first step from `from` on, and before `end`, whose point is not on
    // `side` of the limit; `end` when there is none.
    std::size_t runEnd(std::size_t from, std::size_t end, LimitSide side) const;

private:
    // What the double density decides: Neither when it is too close to call.
    LimitSide doubleSide(double density) const
    {
        const double excess = density - m_limit;
        const double larger
            = std::fabs(density) > std::fabs(m_limit) ? std::fabs(density) : std::fabs(m_limit);
        const double margin = 1e-9 * larger;
        if (excess > margin)
            return LimitSide::Above;
        if (-excess > margin)
            return LimitSide::Below;
        return LimitSide::Neither;
    }
    // Every point of the block is on `side`, as side() would decide each.
    bool blockOnSide(std::size_t block, LimitSide side) const;
    LimitSide extendedSide(long double x) const;

    const NearFieldGrid &m_grid;
    long double m_farFieldDensityWm2;
    long double m_limitWm2;
    // Both in [0] ∪ [1e-280, 1e280], so their double copies are good to 1e-16.
    bool m_doubleDecides;
    // Whole blocks are judged only against a positive limit (blockOnSide).
    bool m_blocksDecide;
    double m_farFieldDensity;
    double m_limit;
};

// One above-limit zone of the backward scan, as the figures it updates.
struct ZoneSearch {
    long double &innerNorm;
    long double &outerNorm;
    bool &inside;
    // The outermost zone clears its flag when it ends and steps once more
    // before the next zone begins; the inner zones do neither.
    bool outermost;
};

// Searches one zone inwards from `step` (a step of the inward grid, which the
// probe's grid must be), leaving `step` where the search ended (the next zone
// continues from there) and lastEvaluated at the last point evaluated. Returns
// the position at which the zone was entered, if it was.
std::optional<long double> searchZone(const NearFieldProbe &probe, std::size_t &step,
    const ZoneSearch &zone, std::optional<long double> &lastEvaluated);

} // namespace engine
