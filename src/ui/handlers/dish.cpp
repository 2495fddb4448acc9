// The parabolic reflector's two inputs: the diameter (held in centimetres
// whatever the display) and the aperture efficiency. They step only while the
// dish is the selected family; every click recalculates.

#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

namespace {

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

void TForm1::SpinButton1UpClick()
{
    auto &s = m_settings;
    if (s.ParabolicSelected)
        s.DishDiameterCm += diameterStepCm(s);
    Recalculate();
}

void TForm1::SpinButton1DownClick()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.DishDiameterCm -= diameterStepCm(s);
        if (s.DishDiameterCm < MinDiameterCm)
            s.DishDiameterCm = FloorDiameterCm;
    }
    Recalculate();
}

void TForm1::SpinButton2UpClick()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.DishEfficiency += EfficiencyStep;
        if (s.DishEfficiency > MaxEfficiency)
            s.DishEfficiency = MaxEfficiency;
    }
    Recalculate();
}

void TForm1::SpinButton2DownClick()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.DishEfficiency -= EfficiencyStep;
        if (s.DishEfficiency < MinEfficiency)
            s.DishEfficiency = MinEfficiency;
    }
    Recalculate();
}

void TForm1::wireDishHandlers()
{
    // The diameter stepper of the circular-aperture page is the same input.
    for (Control diameter : {Control::DishDiameterStepper, Control::PageDishDiameterStepper}) {
        auto &spin = m_controls.as<SpinButton>(diameter);
        QObject::connect(&spin, &SpinButton::upClicked, this, [this] { SpinButton1UpClick(); });
        QObject::connect(&spin, &SpinButton::downClicked, this, [this] { SpinButton1DownClick(); });
    }
    auto &efficiency = m_controls.as<SpinButton>(Control::DishEfficiencyStepper);
    QObject::connect(&efficiency, &SpinButton::upClicked, this, [this] { SpinButton2UpClick(); });
    QObject::connect(&efficiency, &SpinButton::downClicked, this, [this] { SpinButton2DownClick(); });
}

} // namespace ui
