// Antenna gains and beam widths.
//
// Parabolic reflector: a circular aperture of diameter D at efficiency η,
//   G = (π D / λ)² η,   half-power beam width 70 λ / D degrees,   far field from 2 D² / λ,
// the usual aperture-antenna approximations.
// Stacked Yagi-Uda arrays: the single antenna's gain plus the stacking gain of the row (2.85 dB
// per doubling), in dBd or dBi as the single gain is entered; half-power beam widths
// √(27000 / G) degrees, the H plane 1.43 dB wider for the stacks of 1.5 × a power of two.
// Low-gain HF antennas: a fixed gain per type and variant (dipole 2.15 dBi; verticals,
// tri-band beam and G5RV from their tables; the variable antenna keeps the gain set by hand).
//
// Lengths in m (the dish diameter in cm), gains in dBi or dBd, angles in degrees.

#include <cmath>

#include "engine/antennatables.h"
#include "engine/calc/constants.h"
#include "engine/calculation.h"

namespace engine
{

namespace
{

    long double beamWidthDeg(long double gainDbi)
    {
        return std::sqrt(27000.0L / std::pow(10.0L, gainDbi / 10.0L));
    }

    bool isHalfAgainStack(long double count)
    {
        return count == 6.0L || count == 12.0L || count == 24.0L || count == 48.0L || count == 96.0L
            || count == 192.0L;
    }

} // namespace

DishFigures dishFigures(long double diameterCm, long double efficiency, long double wavelengthM)
{
    DishFigures d;
    d.apertureDiameterCm = diameterCm;
    const long double diameterM = d.apertureDiameterCm / 100.0L;
    const long double ratio = Pi * diameterM / wavelengthM;
    d.gainLinear = ratio * ratio * efficiency;
    d.gainDbi = 10.0L * std::log10(d.gainLinear);
    d.gainDbd = d.gainDbi - DipoleGainDbi;
    d.beamWidthDeg = 70.0L * wavelengthM / diameterM;
    d.farFieldBoundaryM = 2.0L * diameterM * diameterM / wavelengthM;
    return d;
}

YagiArray yagiArray(const YagiArrayInput &in)
{
    YagiArray a;
    a.count = in.previousCount;
    a.workingGainDb = in.previousWorkingGainDb;
    if (in.stackIndex >= 1 && in.stackIndex <= static_cast<int>(YagiStackTable.size())) {
        const YagiStackRow &row = YagiStackTable[static_cast<std::size_t>(in.stackIndex - 1)];
        a.stackRowFound = true;
        a.count = row.count;
        a.workingGainDb = in.singleGain + row.addedGainDb;
    }
    if (in.gainInDbd) {
        a.gainDbd = a.workingGainDb;
        a.gainDbi = a.workingGainDb + DipoleGainDbi;
    } else {
        a.gainDbi = a.workingGainDb;
        a.gainDbd = a.workingGainDb - DipoleGainDbi;
    }
    a.eBeamwidthDeg = beamWidthDeg(a.gainDbi);
    a.hBeamwidthDeg = isHalfAgainStack(a.count) ? beamWidthDeg(a.gainDbi - 1.43L) : a.eBeamwidthDeg;
    return a;
}

LowGainAntenna lowGainAntenna(const LowGainInput &in)
{
    LowGainAntenna a;
    a.gainDbi = in.gainDbi;
    switch (in.type) {
    case LowGainType::Dipole:
        a.gainDbi = DipoleGainDbi;
        break;
    case LowGainType::Vertical:
        a.variant = variantAt(VerticalVariants, in.verticalIndex);
        break;
    case LowGainType::TriBand:
        a.variant = variantAt(TriBandVariants, in.triBandIndex);
        break;
    case LowGainType::G5rv:
        a.variant = variantAt(G5rvVariants, in.g5rvIndex);
        break;
    case LowGainType::Variable:
        break;
    }
    if (a.variant)
        a.gainDbi = a.variant->gainDbi;
    a.gainDbd = a.gainDbi - DipoleGainDbi;
    return a;
}

} // namespace engine
