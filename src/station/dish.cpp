// The parabolic reflector's two inputs: the diameter (held in centimetres whatever the display)
// and the aperture efficiency. They step only while the dish is the selected family; every
// click recalculates.

#include "station/stationcontroller.h"

namespace station
{

namespace
{

    // One imperial step is 3.937 cm (about 1.55 inch), whatever the multiplier.
    constexpr long double ImperialDiameterStepCm = 3.937L;
    // A step below 1 cm lands on 10 cm rather than at or below zero.
    constexpr long double MinDiameterCm = 1.0L;
    constexpr long double FloorDiameterCm = 10.0L;
    constexpr long double EfficiencyStep = 0.01L;
    constexpr long double MinEfficiency = 0.01L;
    constexpr long double MaxEfficiency = 1.0L;

    long double diameterStepCm(const model::StationSettings &s)
    {
        if (!s.IsMetric)
            return ImperialDiameterStepCm;
        return s.UseMultiplierX10 ? 10.0L : 1.0L;
    }

} // namespace

void StationController::stepDishDiameter(bool up)
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        if (up) {
            s.DishDiameterCm += diameterStepCm(s);
        } else {
            s.DishDiameterCm -= diameterStepCm(s);
            if (s.DishDiameterCm < MinDiameterCm)
                s.DishDiameterCm = FloorDiameterCm;
        }
    }
    requestRecalculation();
}

void StationController::stepDishEfficiency(bool up)
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        if (up) {
            s.DishEfficiency += EfficiencyStep;
            if (s.DishEfficiency > MaxEfficiency)
                s.DishEfficiency = MaxEfficiency;
        } else {
            s.DishEfficiency -= EfficiencyStep;
            if (s.DishEfficiency < MinEfficiency)
                s.DishEfficiency = MinEfficiency;
        }
    }
    requestRecalculation();
}

} // namespace station
