#pragma once

// The station calculation: everything Zonerad predicts, as functions of plain inputs that return
// plain results. No window, no text, no state kept between calls: every function may be called
// any number of times, from any thread.
//
// Units: frequencies in MHz, lengths in metres (the dish diameter in centimetres), powers in W
// or dBW, gains in dBi (dBd = dBi − 2.15), power densities in W/m², fields in V/m and A/m rms.
// Reals are extended precision (long double), as the station file holds them.
//
// Two ways in:
//  - calculateStation() runs the whole calculation of one station exactly as the main window
//    does (the window's pipeline is built on it). engine/stationinput.h fills its input from a
//    StationSettings. To evaluate a station for another band, category or standard, change
//    those fields of the input and call it again; `previous` may be left empty.
//  - the single steps below it (limits, power chain, antenna gains, far field, exclusion
//    distance, near-field zones, tower geometry, the regulatory decisions, the density at a
//    distance), for callers that need one figure.
//
// Where the formulas come from is said beside each function's definition (engine/calc/).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

// ---- Constants ---------------------------------------------------------------------------------

// The gain of a half-wave dipole over an isotropic radiator: dBd = dBi − 2.15 everywhere.
inline constexpr long double DipoleGainDbi = 2.15L;
// Lengths are shown in feet as metres × 3.28.
inline constexpr long double FeetPerMetre = 3.28L;
// The factor by which ground reflection raises the power density (1.6² in field strength).
inline constexpr long double GroundReflectionPowerFactor = 2.56L;

// The amateur bands of the two ranges, as the band buttons set them (the 48 GHz button sets
// 47 GHz).
inline constexpr std::array<long double, 12> VhfShfBandsMHz = { 50.0L, 144.0L, 220.0L, 432.0L,
    900.0L, 1296.0L, 2304.0L, 3456.0L, 5760.0L, 10368.0L, 24000.0L, 47000.0L };
inline constexpr std::array<long double, 9> HfBandsMHz
    = { 1.8L, 3.5L, 7.2L, 10.3L, 14.2L, 18.3L, 21.2L, 24.6L, 28.5L };

// ---- Exposure limits ---------------------------------------------------------------------------

enum class Standard {
    Arpansa, // ARPANSA RF standard (RPS 3)
    Ceu, // the ICNIRP guidelines as the CEU adopted them
    Fcc, // FCC maximum permissible exposure, 47 CFR 1.1310
    Variable, // a limit the user steps; no table
};

enum class ExposureCategory {
    GeneralPublic, // uncontrolled exposure
    Controlled, // occupational exposure of RF workers
};

// The chosen standard as the window keeps it: one flag per standard. A station file may hold
// any combination; each is calculated as the window has always calculated it.
struct StandardSelection {
    bool arpansa = false;
    bool ceu = false;
    bool fcc = false;
    bool variable = false;

    static constexpr StandardSelection of(Standard standard)
    {
        return { standard == Standard::Arpansa, standard == Standard::Ceu,
            standard == Standard::Fcc, standard == Standard::Variable };
    }
};

struct ExposureLimit {
    long double densityWm2 = 0.0L;
    long double eFieldVm = 0.0L;
    long double hFieldAm = 0.0L;
};

struct LimitQuery {
    long double frequencyMHz = 0.0L;
    StandardSelection standard;
    bool generalPublic = true;
    // ARPANSA's 1 µs RMS (peak) reference levels; no other standard has them.
    bool instantaneous = false;
};

// The reference levels of the standard and category at the frequency; nothing when no table
// applies (the variable limit, instantaneous under another standard than ARPANSA, a frequency
// below the table or not a number).
std::optional<ExposureLimit> exposureLimit(const LimitQuery &query);
std::optional<ExposureLimit> exposureLimit(Standard standard, ExposureCategory category,
    long double frequencyMHz, bool instantaneous = false);

// The E and H fields of a plane wave of the given power density (377 Ω).
ExposureLimit planeWaveFields(long double densityWm2);

// ---- Power chain -------------------------------------------------------------------------------

struct PowerChainInput {
    // Rated power; below 1 W, or not a number, there is no power at all.
    long double transmitterPowerW = 0.0L;
    // The feed loss of the active range applies (the VHF-SHF one when both flags are set).
    bool vhfRange = false;
    bool hfRange = false;
    long double feedLossVhfDb = 0.0L;
    long double feedLossHfDb = 0.0L;
    // With neither range active the power at the feed stays what it was.
    long double previousPowerAtFeedDbw = 0.0L;
    // Applied to the power in watts (and all that follows), not to the dBW at the feed.
    bool groundReflection = false;
    long double groundReflectionFactor = 1.0L;
    // Mode form factor × share of the averaging period: average power / power at the feed.
    long double overallTransmissionFactor = 0.0L;
};

struct PowerChain {
    bool noPower = false;
    long double transmitterPowerW = 0.0L; // 1e-10 W when there is no power
    long double transmitterPowerDbw = 0.0L;
    long double powerAtFeedDbw = 0.0L;
    long double powerAtFeedW = 0.0L;
    long double averagePowerAtFeedW = 0.0L;
    long double averagePowerAtFeedDbw = 0.0L;
};

PowerChain powerChain(const PowerChainInput &input);

// Average EIRP: average power at the feed × the antenna's gain.
long double averageEirpW(long double averagePowerAtFeedW, long double antennaGainDbi);

// ---- Antennas ----------------------------------------------------------------------------------

struct DishFigures {
    long double apertureDiameterCm = 0.0L;
    long double gainDbi = 0.0L;
    long double gainDbd = 0.0L;
    long double gainLinear = 0.0L;
    long double beamWidthDeg = 0.0L; // half-power beam width
    long double farFieldBoundaryM = 0.0L;
};

// A parabolic reflector as a circular aperture of its diameter.
DishFigures dishFigures(long double diameterCm, long double efficiency, long double wavelengthM);

struct YagiArrayInput {
    long double singleGain = 0.0L; // one antenna, in the unit below
    bool gainInDbd = true;
    // Row 1 … 15 of the stacking table: 1, 2, 4, 6, 8, 12 … 256 antennas.
    int stackIndex = 1;
    // A row outside the table keeps the last count and the last array gain (before the unit).
    long double previousCount = 1.0L;
    long double previousWorkingGainDb = 0.0L;
};

struct YagiArray {
    long double count = 1.0L;
    long double workingGainDb = 0.0L; // single gain + stacking gain, in the entered unit
    long double gainDbi = 0.0L;
    long double gainDbd = 0.0L;
    long double eBeamwidthDeg = 0.0L;
    long double hBeamwidthDeg = 0.0L;
    bool stackRowFound = false; // the stack index names a row of the table
};

YagiArray yagiArray(const YagiArrayInput &input);

enum class LowGainType { Dipole, Vertical, TriBand, G5rv, Variable };

struct LowGainVariant {
    std::string_view caption;
    long double gainDbi;
    int hfBandItem; // the HF band (index into HfBandsMHz) the antenna is built for; −1: any
};

struct LowGainInput {
    LowGainType type = LowGainType::Dipole;
    int verticalIndex = 0; // ¼, ½, ¾, 1 wave
    int triBandIndex = 0; // 14, 21, 28 MHz
    int g5rvIndex = 0; // 3.5 … 28.5 MHz
    // The variable antenna's gain, and the gain kept for an index outside its table.
    long double gainDbi = 0.0L;
};

struct LowGainAntenna {
    long double gainDbi = 0.0L;
    long double gainDbd = 0.0L;
    // The variant in use, when the type has a table and the index lies in it.
    std::optional<LowGainVariant> variant;
};

LowGainAntenna lowGainAntenna(const LowGainInput &input);

// ---- Far field and exclusion distance ----------------------------------------------------------

// A Yagi array or a low-gain antenna taken as a square aperture whose size follows its gain.
struct SquareAperture {
    long double apertureFactor = 0.0L; // 0.125 × linear gain over a dipole
    long double equivalentApertureM = 0.0L;
    long double farFieldBoundaryM = 0.0L;
};

SquareAperture squareAperture(long double gainDbd, long double wavelengthM);

// The average density on the axis at distance d in the far field: P × OTF × G / (4π d²).
long double farFieldDensityWm2(long double powerAtFeedW, long double overallTransmissionFactor,
    long double gainLinear, long double distanceM);

// Where the average far-field density on the axis falls to the limit: √(G P OTF / (4π S)).
long double exclusionDistanceM(long double gainLinear, long double powerAtFeedW,
    long double overallTransmissionFactor, long double limitWm2);

// ---- Near field of a dish ----------------------------------------------------------------------

// The on-axis near-field correction C(x) of a circular aperture at normalised distance
// x = distance / far-field boundary: density = density at the boundary × C(x).
long double nearFieldCorrection(long double x);

// A stretch of the axis where the density exceeds the limit, as normalised distances.
struct NearFieldZone {
    long double innerNorm = 0.0L;
    long double outerNorm = 0.0L;
};

// The two outermost above-limit stretches, scanned inwards from the boundary in steps of
// 0.0001 of it, and the exclusion distance cut back to the outer edge of a closed zone.
struct DishNearFieldInput {
    long double farFieldBoundaryM = 0.0L;
    long double farFieldDensityWm2 = 0.0L;
    long double limitWm2 = 0.0L;
    long double farFieldExclusionM = 0.0L; // exclusionDistanceM() of the dish
    // A scan that stops exactly at the limit keeps these edges of the last scan.
    NearFieldZone previousZone1;
    NearFieldZone previousZone2;
    long double previousCorrection = 0.0L; // kept when no point is evaluated
    long double previousDensityWm2 = 0.0L;
};

struct DishNearField {
    NearFieldZone zone1; // outermost
    NearFieldZone zone2;
    bool aboveInZone1 = false;
    bool aboveInZone2 = false;
    long double normalisedDistance = 0.0L; // where the scan ended
    long double correction = 0.0L; // at the last point evaluated
    long double densityWm2 = 0.0L; // at the last point evaluated
    long double exclusionDistanceM = 0.0L;
    // The outer edge of an above-limit stretch that reaches the aperture (which zone1 and zone2
    // leave out, both edges at 0); 0 when no stretch reaches it.
    long double apertureZoneOuterNorm = 0.0L;
    bool twoZones() const { return zone2.innerNorm != 0.0L; }
};

DishNearField scanDishNearField(const DishNearFieldInput &input);

// The circular-aperture page: the dish's near field from the aperture to the boundary, with the
// power at the feed taken without ground reflection, the above-limit points and up to six zones.
struct AperturePageInput {
    long double apertureDiameterCm = 0.0L;
    long double efficiency = 0.0L;
    long double frequencyMHz = 0.0L;
    long double transmitterPowerW = 0.0L;
    bool vhfRange = false;
    bool hfRange = false;
    long double feedLossVhfDb = 0.0L;
    long double feedLossHfDb = 0.0L;
    long double powerAtFeedDbw = 0.0L; // in force, kept with neither range
    long double overallTransmissionFactor = 0.0L;
    long double limitWm2 = 0.0L;
    // Kept from the last page scan where this one finds nothing to replace them.
    std::array<NearFieldZone, 6> previousZones {};
    long double previousCrossingNorm = 0.0L;
    long double previousZone1EdgeCorrection = 0.0L;
    long double previousZone1OuterCopy = 0.0L;
    long double previousNearFieldDensityWm2 = 0.0L;
};

// The page's figures, which a station keeps from one scan to the next.
struct AperturePageFigures {
    long double wavelengthM = 0.0L;
    DishFigures dish;
    PowerChain power;
    long double farFieldDensityWm2 = 0.0L;
    long double exclusionDistanceM = 0.0L; // the far-field formula's distance
    // The first point below the limit after the last one above it.
    bool crossingRecorded = false;
    long double crossingCorrection = 0.0L;
    long double crossingNorm = 0.0L;
    long double crossingDistanceM = 0.0L;
    std::array<NearFieldZone, 6> zones {}; // zone 1 outermost
    std::array<bool, 6> insideZone {};
    // C where the density first exceeds the limit coming in from the boundary.
    long double zone1EdgeCorrection = 0.0L;
    long double zone1OuterCopy = 0.0L;
    long double nearFieldCorrection = 0.0L; // at the last point the zone scan evaluated
    long double nearFieldDensityWm2 = 0.0L;
};

// One scan of the page: its figures and the points of the correction curve above the limit,
// aperture to boundary, as (x, C(x)).
struct AperturePage : AperturePageFigures {
    struct Point {
        double x;
        double correction;
    };
    std::vector<Point> abovePoints;
};

AperturePage scanAperturePage(const AperturePageInput &input);

// ---- Tower-height safety charts ----------------------------------------------------------------

enum class TowerChartKind {
    VhfShf, // adds a 0.04 m margin to the unsafe ground and gives the elevation angle
    Hf,
};

struct TowerChartInput {
    TowerChartKind kind = TowerChartKind::VhfShf;
    long double exclusionDistanceM = 0.0L; // on axis, R
    long double halfGainExclusionDistanceM = 0.0L; // at the −3 dB beam edge, r
    long double halfBeamWidthDeg = 0.0L;
    long double towerHeightM = 0.0L;
    bool safeHeadHeight = false; // allow 2.5 m for a person's head
};

struct TowerChart {
    long double headHeightM = 0.0L; // h: the tower, plus the head allowance
    // False without a usable beam (no power): nothing is unsafe and the chart stays empty.
    bool drawable = false;
    // R as the chart uses it: the exclusion distance, or 0 when that is no usable distance.
    long double exclusionM = 0.0L;
    // x: the height the lower half-power edge of the beam reaches at the half-gain distance;
    // without a usable beam, the head allowance alone.
    long double beamEdgeHeightM = 0.0L;
    // The stretch of ground by the tower inside the exclusion region (0 when x < h).
    long double unsafeGroundM = 0.0L;
    // VHF-SHF: the antenna tilt that keeps the half-gain edge clear of a head 2.5 m up (0: none
    // needed).
    long double elevationRad = 0.0L;
};

TowerChart towerChart(const TowerChartInput &input);

// ---- Regulatory decisions ----------------------------------------------------------------------

// The FCC routine-evaluation threshold of the amateur bands (by the exact band frequency).
struct FccEvaluation {
    bool bandFrequency = false; // a typed frequency has no threshold
    int thresholdW = 0;
    bool required = false; // on a band, with an average power at the feed ≥ the threshold
};

FccEvaluation fccEvaluation(long double frequencyMHz, long double averagePowerAtFeedW);

// The exposure note that replaces the ACMA rules under every standard but FCC.
enum class ExposureBanner {
    None, // the ACMA rules apply (under ARPANSA) or nothing does
    Controlled, // controlled category, averaged limits
    Instantaneous, // ARPANSA's 1 µs RMS limits
};

// The ACMA Level 2 rules of the amateur licence conditions, in the order they are applied;
// every one that holds is applied in turn, so the last one decides. They apply under ARPANSA
// only.
struct AcmaRules {
    bool notRequiredLowPower = false; // ≤ 100 W, and 10 m up or inaccessible
    bool requiredAccessible = false; // ≤ 100 W, below 10 m and accessible
    bool requiredBelow10m = false; // ≥ 100 W, below 10 m, EIRP < 3200 W
    bool notRequiredInaccessible = false; // ≥ 100 W, inaccessible and 10 m up
    bool notRequiredHigh = false; // ≥ 100 W, EIRP < 3200 W, 10 m up
    bool requiredEirp = false; // EIRP ≥ 3200 W
};

struct RegulatoryInput {
    StandardSelection standard;
    bool generalPublic = true;
    bool instantaneous = false;
    long double frequencyMHz = 0.0L;
    long double averagePowerAtFeedW = 0.0L;
    long double antennaGainDbi = 0.0L;
    long double antennaHeightM = 0.0L;
    bool antennaInaccessible = false;
};

struct RegulatoryNotes {
    std::optional<FccEvaluation> fcc; // under FCC only
    ExposureBanner banner = ExposureBanner::None;
    AcmaRules acma;
    bool acmaEirpExceeded = false; // under ARPANSA, EIRP ≥ 3200 W
};

RegulatoryNotes regulatoryNotes(const RegulatoryInput &input);

// ---- One station -------------------------------------------------------------------------------

struct AntennaFamilies {
    bool parabolic = false;
    bool yagi = false;
    bool lowGain = false;
};

struct StationInput {
    long double frequencyMHz = 0.0L;
    bool vhfRange = false;
    bool hfRange = false;

    long double transmitterPowerW = 0.0L;
    long double feedLossVhfDb = 0.0L;
    long double feedLossHfDb = 0.0L;
    bool groundReflection = false;
    long double groundReflectionFactor = 1.0L;
    long double overallTransmissionFactor = 0.0L;
    long double antennaHeightM = 0.0L;
    bool antennaInaccessible = false;

    StandardSelection standard;
    bool generalPublic = true;
    bool instantaneous = false;
    // The limit in force: the user's own under the variable standard, and the levels kept when
    // no table applies.
    ExposureLimit limit;
    // The limit is `limit` as given, whatever the standard flags say: the standards worked out
    // by the exposure checks give it (engine/standardchoice.h).
    bool limitGiven = false;

    AntennaFamilies family;
    long double dishDiameterCm = 0.0L;
    long double dishEfficiency = 0.0L;
    YagiArrayInput yagi;
    LowGainInput lowGain;

    bool aperturePageShown = false;
};

// The figures of one run. A run starts from the previous run's where the station leaves a
// figure open: the power at the feed with neither range active, the antenna figures with no
// family selected, the near-field edges of the last dish scan and of the last page scan, the
// beam half-width of the last dish or Yagi array (a low-gain antenna has none).
struct StationFigures {
    long double wavelengthM = 0.0L;
    DishFigures dish; // whatever the family
    PowerChain power;
    YagiArray yagi; // whatever the family
    ExposureLimit limit;
    LowGainAntenna lowGain;

    // The antenna of the selected family.
    long double antennaGainDbi = 0.0L;
    long double antennaGainLinear = 0.0L;
    SquareAperture aperture; // Yagi and low-gain families
    long double farFieldBoundaryM = 0.0L;
    long double farFieldDensityWm2 = 0.0L;
    long double exclusionDistanceM = 0.0L;
    long double halfGainExclusionDistanceM = 0.0L;
    DishNearField nearField;
    long double halfBeamWidthDeg = 0.0L;
    long double averageEirpW = 0.0L;

    AperturePageFigures aperturePage; // as last scanned
};

enum class StationStatus {
    Calculated,
    // The frequency is 0, negative or not a number: nothing is calculated and the figures are
    // the previous ones.
    FrequencyNotPositive,
};

struct StationResult {
    StationStatus status = StationStatus::FrequencyNotPositive;
    StationFigures figures;
    // What each family's branch found, for a station file that selects more than one family.
    std::optional<long double> dishGainLinear;
    std::optional<bool> dishTwoZones;
    std::optional<LowGainAntenna> lowGainBranch;
    std::optional<long double> yagiExclusionM;
    RegulatoryNotes notes;
    std::optional<AperturePage> aperturePage; // scanned in this run
};

StationResult calculateStation(const StationInput &input, const StationFigures &previous = {});

// The figures the station keeps after a run: those of the main page, except that a scan of the
// circular-aperture page replaces the dish, power and far-field figures it works out itself.
StationFigures keptFigures(const StationResult &result);

// ---- What the exclusion read-outs say ----------------------------------------------------------

// The on-axis exclusion zone as the window states it after a run. The main read-out says there
// is no restriction, gives a distance from the antenna, or gives the stretch of the axis where a
// dish's near field is above the limit; while a dish has two closed near-field zones, the window
// shows the two stretches instead of the main read-out.
struct ExclusionReading {
    enum class Kind {
        NoRestriction, // nothing to keep clear (less than 0.1 m, or one foot in feet)
        Distance, // keep clear up to distanceM
        Stretch, // the axis from zone1InnerM to zone1OuterM
    };
    Kind kind = Kind::NoRestriction;
    long double distanceM = 0.0L;
    bool twoStretchesShown = false;
    // The dish's zones (of the last dish scan) as distances from the antenna; zone 1 is outermost.
    long double zone1InnerM = 0.0L;
    long double zone1OuterM = 0.0L;
    long double zone2InnerM = 0.0L;
    long double zone2OuterM = 0.0L;
};

// `parabolic`: the dish is the station's antenna, so the near-field rules apply. `feet`: the
// distances are shown in feet, where less than one foot is no restriction.
ExclusionReading exclusionReading(const StationFigures &figures, bool parabolic, bool feet);

// ---- At a distance -----------------------------------------------------------------------------

struct PointExposure {
    long double densityWm2 = 0.0L;
    long double eFieldVm = 0.0L;
    long double hFieldAm = 0.0L;
};

// The average density on the axis at a distance from the antenna of a calculated station, and
// its plane-wave fields: inside the far-field boundary of a dish the near-field density,
// otherwise the far-field one. Nothing for a distance that is not positive, or for a station
// that could not be calculated.
std::optional<PointExposure> exposureAt(
    const StationInput &input, const StationResult &result, long double distanceM);

} // namespace engine
