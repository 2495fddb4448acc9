/*
 * Expands a single list of typed field names into a plain struct that carries the station's state
 * between the window, the record codec and the report. The list declares nothing by itself: it
 * hands each name to one of four macros given by the caller, so each place that walks the fields
 * decides what a field turns into. The struct checks nothing and derives nothing.
 * StationRecordCodec fills it from a record or writes it out to one, while reportInput and
 * stationBands read it by const reference and work on copies of their own. A derived field is
 * therefore only as fresh as the last code that wrote it.
 */
#pragma once

// The one set of station inputs, selections, flags and derived values the
// calculator works from. Every handler of the main window changes it and then
// runs the recalculation, which writes its derived values back into it.
//
// Reals are 80-bit extended (long double on x86-64) and are calculated in that
// precision; integers are 32-bit; flags are bools. At process start every field
// is zero, false or empty; start-up then writes the defaults.
//
// The field list is kept in one X-macro so that the record codec, the scenario
// dump and the tests can walk every field by name.

#include <cstdint>
#include <string>

namespace model
{

using Real = long double;

// ZR_REAL(name), ZR_INT(name), ZR_BOOL(name), ZR_TEXT(name)
#define ZR_STATION_FIELDS(ZR_REAL, ZR_INT, ZR_BOOL, ZR_TEXT)                                       \
    /* frequency and band */                                                                       \
    ZR_REAL(FrequencyMHz)                                                                          \
    ZR_REAL(WavelengthM)                                                                           \
    ZR_BOOL(VhfRangeSelected)                                                                      \
    ZR_BOOL(HfRangeSelected)                                                                       \
    ZR_INT(VhfBandIndex)                                                                           \
    ZR_INT(HfBandIndex)                                                                            \
    ZR_BOOL(UserFrequencyEntered)                                                                  \
    ZR_BOOL(ApertureChartShown)                                                                    \
    /* transmitter power, losses and siting */                                                     \
    ZR_REAL(TransmitterPowerW)                                                                     \
    ZR_INT(PowerThousandsW)                                                                        \
    ZR_INT(PowerHundredsW)                                                                         \
    ZR_INT(PowerTensW)                                                                             \
    ZR_INT(PowerUnitsW)                                                                            \
    ZR_REAL(TransmissionLossVhfDb)                                                                 \
    ZR_REAL(TransmissionLossHfDb)                                                                  \
    ZR_REAL(TransmissionLossDefaultDb)                                                             \
    ZR_REAL(AntennaHeightM)                                                                        \
    ZR_BOOL(AntennaInaccessible)                                                                   \
    /* transmission mode, averaging and exposure category */                                       \
    ZR_INT(ModeIndex)                                                                              \
    ZR_REAL(ModeFormFactor)                                                                        \
    ZR_INT(AveragingOptionIndex)                                                                   \
    ZR_REAL(AveragePeriodPercent)                                                                  \
    ZR_REAL(OverallTransmissionFactor)                                                             \
    ZR_BOOL(InstantaneousSelected)                                                                 \
    ZR_BOOL(IsGeneralPublic)                                                                       \
    /* antenna family and parabolic reflector */                                                   \
    ZR_BOOL(ParabolicSelected)                                                                     \
    ZR_BOOL(YagiSelected)                                                                          \
    ZR_BOOL(LowGainSelected)                                                                       \
    ZR_REAL(DishDiameterCm)                                                                        \
    ZR_REAL(DishEfficiency)                                                                        \
    ZR_REAL(ApertureDiameterCm)                                                                    \
    ZR_BOOL(UseMultiplierX10)                                                                      \
    /* Yagi arrays */                                                                              \
    ZR_REAL(SingleYagiGain)                                                                        \
    ZR_BOOL(YagiGainInDbd)                                                                         \
    ZR_INT(YagiStackIndex)                                                                         \
    ZR_REAL(YagiCount)                                                                             \
    ZR_REAL(YagiArrayGainDbi)                                                                      \
    ZR_REAL(YagiArrayGainDbd)                                                                      \
    ZR_REAL(YagiEBeamwidthDeg)                                                                     \
    ZR_REAL(YagiHBeamwidthDeg)                                                                     \
    /* low-gain antennas */                                                                        \
    ZR_BOOL(DipoleSelected)                                                                        \
    ZR_BOOL(VerticalSelected)                                                                      \
    ZR_BOOL(G5rvSelected)                                                                          \
    ZR_BOOL(TriBandSelected)                                                                       \
    ZR_BOOL(VariableGainSelected)                                                                  \
    ZR_INT(VerticalTypeIndex)                                                                      \
    ZR_INT(TriBandIndex)                                                                           \
    ZR_INT(G5rvBandIndex)                                                                          \
    ZR_REAL(LowGainGainDbi)                                                                        \
    ZR_REAL(LowGainGainDbd)                                                                        \
    /* exposure standard and limit */                                                              \
    ZR_BOOL(StandardCeu)                                                                           \
    ZR_BOOL(StandardArpansa)                                                                       \
    ZR_BOOL(StandardFcc)                                                                           \
    ZR_BOOL(StandardVariable)                                                                      \
    ZR_BOOL(UseGroundReflection)                                                                   \
    ZR_REAL(GroundReflectionFactor)                                                                \
    ZR_REAL(RadiationLimitWm2)                                                                     \
    ZR_REAL(LimitEFieldVm)                                                                         \
    ZR_REAL(LimitHFieldAm)                                                                         \
    ZR_INT(LimitStepOffset)                                                                        \
    ZR_INT(LimitDisplayDecimals)                                                                   \
    ZR_REAL(SDesignatorIndex)                                                                      \
    /* edition of the standard (model/standardedition.h) and transmit pattern */                   \
    ZR_INT(StandardEdition)                                                                        \
    ZR_REAL(TransmitMinutesOn)                                                                     \
    ZR_REAL(TransmitMinutesOff)                                                                    \
    /* display, charts and files */                                                                \
    ZR_BOOL(IsMetric)                                                                              \
    ZR_INT(HintTimeIndex)                                                                          \
    ZR_INT(HintHidePauseMs)                                                                        \
    ZR_BOOL(UseSafeHeadHeight)                                                                     \
    ZR_REAL(TowerHeightPosition)                                                                   \
    ZR_REAL(HfTowerHeightPosition)                                                                 \
    ZR_BOOL(ShowTowerChart)                                                                        \
    ZR_BOOL(LoadDefaultFileNext)                                                                   \
    ZR_BOOL(DefaultFileMissing)                                                                    \
    ZR_INT(LastIoResult)                                                                           \
    ZR_TEXT(CurrentDirectory)                                                                      \
    ZR_INT(ExeFileAge)                                                                             \
    ZR_TEXT(VersionString)                                                                         \
    /* spare stored fields: carried through load and save, or the extension block */               \
    ZR_REAL(SpareValue1)                                                                           \
    ZR_REAL(SpareValue2)                                                                           \
    ZR_REAL(SpareValue3)                                                                           \
    ZR_REAL(SpareValue4)                                                                           \
    ZR_REAL(SpareValue5)                                                                           \
    ZR_REAL(SpareValue6)                                                                           \
    ZR_REAL(SpareValue7)                                                                           \
    ZR_REAL(SpareValue8)                                                                           \
    ZR_REAL(SpareValue9)                                                                           \
    ZR_REAL(SpareValue10)                                                                          \
    ZR_REAL(SpareValue11)                                                                          \
    ZR_REAL(SpareValue12)                                                                          \
    ZR_BOOL(SpareFlag1)                                                                            \
    ZR_BOOL(SpareFlag2)                                                                            \
    ZR_BOOL(SpareFlag3)                                                                            \
    ZR_BOOL(SpareFlag4)                                                                            \
    /* power chain */                                                                              \
    ZR_REAL(TransmitterPowerDbw)                                                                   \
    ZR_REAL(PowerAtFeedDbw)                                                                        \
    ZR_REAL(PowerAtFeedW)                                                                          \
    ZR_REAL(AveragePowerAtFeedW)                                                                   \
    ZR_REAL(AveragePowerAtFeedDbw)                                                                 \
    /* antenna gain, aperture and far field */                                                     \
    ZR_REAL(AntennaGainDbi)                                                                        \
    ZR_REAL(AntennaGainLinear)                                                                     \
    ZR_REAL(DishGainDbd)                                                                           \
    ZR_REAL(DishBeamWidthDeg)                                                                      \
    ZR_REAL(HalfBeamWidthDeg)                                                                      \
    ZR_REAL(ApertureFactor)                                                                        \
    ZR_REAL(EquivalentApertureM)                                                                   \
    ZR_REAL(FarFieldBoundaryM)                                                                     \
    ZR_REAL(FarFieldPowerDensityWm2)                                                               \
    /* exclusion-zone solver */                                                                    \
    ZR_REAL(ExclusionDistanceM)                                                                    \
    ZR_REAL(HalfGainExclusionDistanceM)                                                            \
    ZR_REAL(NormalisedDistance)                                                                    \
    ZR_REAL(NearFieldCorrection)                                                                   \
    ZR_REAL(NearFieldPowerDensityWm2)                                                              \
    ZR_REAL(Zone1InnerNorm)                                                                        \
    ZR_REAL(Zone1OuterNorm)                                                                        \
    ZR_REAL(Zone2InnerNorm)                                                                        \
    ZR_REAL(Zone2OuterNorm)                                                                        \
    ZR_BOOL(ScanAboveLimit)                                                                        \
    ZR_BOOL(ScanAboveLimit2)                                                                       \
    /* circular-aperture page scan */                                                              \
    ZR_BOOL(ChartCrossingRecorded)                                                                 \
    ZR_REAL(ChartCrossingCorrection)                                                               \
    ZR_REAL(ChartCrossingNorm)                                                                     \
    ZR_REAL(ChartExclusionDistanceM)                                                               \
    ZR_REAL(ChartZone1EdgeCorrection)                                                              \
    ZR_REAL(ChartZone1OuterCopy)                                                                   \
    ZR_REAL(ChartZone1InnerNorm)                                                                   \
    ZR_REAL(ChartZone2InnerNorm)                                                                   \
    ZR_REAL(ChartZone3InnerNorm)                                                                   \
    ZR_REAL(ChartZone4InnerNorm)                                                                   \
    ZR_REAL(ChartZone5InnerNorm)                                                                   \
    ZR_REAL(ChartZone6InnerNorm)                                                                   \
    ZR_REAL(ChartZone1OuterNorm)                                                                   \
    ZR_REAL(ChartZone2OuterNorm)                                                                   \
    ZR_REAL(ChartZone3OuterNorm)                                                                   \
    ZR_REAL(ChartZone4OuterNorm)                                                                   \
    ZR_REAL(ChartZone5OuterNorm)                                                                   \
    ZR_REAL(ChartZone6OuterNorm)                                                                   \
    ZR_BOOL(ChartZone1Inside)                                                                      \
    ZR_BOOL(ChartZone2Inside)                                                                      \
    ZR_BOOL(ChartZone3Inside)                                                                      \
    ZR_BOOL(ChartZone4Inside)                                                                      \
    ZR_BOOL(ChartZone5Inside)                                                                      \
    ZR_BOOL(ChartZone6Inside)                                                                      \
    ZR_REAL(ChartWavelengthM)                                                                      \
    /* tower-height charts */                                                                      \
    ZR_REAL(VhfHeadHeightM)                                                                        \
    ZR_REAL(VhfSafeTowerHeightM)                                                                   \
    ZR_REAL(VhfSafeDistanceM)                                                                      \
    ZR_REAL(VhfSafeElevationRad)                                                                   \
    ZR_REAL(HfHeadHeightM)                                                                         \
    ZR_REAL(HfSafeTowerHeightM)                                                                    \
    ZR_REAL(HfSafeDistanceM)

// A plain aggregate with public members and no methods, so no rule between fields is enforced here
// and code that sets one field must also bring the fields depending on it up to date. For example,
// reportInput takes YagiArrayGainDbd when YagiGainInDbd is true and YagiArrayGainDbi otherwise, so
// changing the flag alone selects the other stored gain without converting anything. It is no
// image of the 336-byte record: it has more fields than the record stores, in another order, and a
// long double normally takes 16 bytes on x86-64 against 10 in the record. Fields must be moved one
// by one, never by copying raw memory.
struct StationSettings {
// The L suffix keeps the constant in the type of the field. Starting from zero rather than an
// indeterminate value matters because zero has a meaning to readers: stationBands builds a
// transmit pattern only when TransmitMinutesOn is above zero, and dutyOf divides by ModeFormFactor
// only when that is above zero. With a form factor of 0.5 and an overall factor of 0.25, dutyOf
// gets a share of 0.25 / 0.5 = 0.5; with a form factor of 0 it skips the division and takes the
// overall factor itself with a continuous pattern. A reader that divides by one of these fields
// needs the same guard.
#define ZR_DECLARE_REAL(name) Real name = 0.0L;
// The fixed width gives an integer field the same range as its slot in the record, where 13 values
// of 4 bytes fill bytes 252 to 303, so a stored value needs no narrowing in either direction. The
// initial 0 cannot be told apart from a chosen 0, since no separate mark for an unset field
// exists. Nothing here limits an index to its table, and decoding copies integers unvalidated, so
// code that uses one as a subscript has to check the range first. The four power-digit integers
// are the exception to direct copying: they hold watts here, while the record keeps item numbers
// from 0 to 9.
#define ZR_DECLARE_INT(name) std::int32_t name = 0;
// Flags that look like alternatives are independent bools, so none, one or several of a group may
// be true, for instance after a file is loaded. Readers settle such cases by a fixed order of
// tests, and that order has to stay the same wherever a group is read. In the report, stationBands
// takes the HF bands only when the HF range is on and the VHF range is off; the other three
// combinations, both off included, give the VHF-SHF bands. Likewise coverageOf tests Yagi first,
// then low-gain, then parabolic, so a station with Yagi and parabolic both set counts as a Yagi.
#define ZR_DECLARE_BOOL(name) bool name = false;
// No initialiser is needed, because a std::string starts out empty by its own constructor, whereas
// the other three kinds would be left indeterminate in a local object without theirs. Each string
// owns its characters, so copying the settings copies the text too, and the struct is not
// trivially copyable: memset or memcpy on it would corrupt the strings. The station record has
// room for reals, integers and bools only, so text fields are not part of it, and decoding a
// record into existing settings leaves their text as it was.
#define ZR_DECLARE_TEXT(name) std::string name;
    // Each list entry becomes one member, so ZR_REAL(FrequencyMHz) turns into Real FrequencyMHz =
    // 0.0L; and the line needs no semicolon of its own. The arguments are matched by position as
    // real, int, bool, text: swapping two of them could still compile and would silently change
    // field types. Members are declared, and so constructed, in list order, and a name entered
    // twice is a compile error. A new entry needs a trailing backslash unless it is the last, and
    // notes inside the list must use the block form, because lines are joined before comments are
    // removed and a line comment would swallow all the entries after it.
    ZR_STATION_FIELDS(ZR_DECLARE_REAL, ZR_DECLARE_INT, ZR_DECLARE_BOOL, ZR_DECLARE_TEXT)
#undef ZR_DECLARE_REAL
#undef ZR_DECLARE_INT
#undef ZR_DECLARE_BOOL
#undef ZR_DECLARE_TEXT
};

} // namespace model
