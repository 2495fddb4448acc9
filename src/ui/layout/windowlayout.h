#pragma once

// The main window's layout: every named control with its place, caption or
// items, hint, design colours, font and visibility. Controls are created in
// layout order, so that a later one lies in front of an earlier one.

class QWidget;

namespace ui
{

class LayoutBuilder;

// Builds every control of the window on `form` (the client area, 815 × 576).
void buildWindowLayout(LayoutBuilder &builder, QWidget *form);

// The containers, each building its own children (one file each).
void buildPowerPanel(LayoutBuilder &b, QWidget *powerPanel);
void buildPowerReadouts(LayoutBuilder &b, QWidget *readoutsPanel);
void buildYagiPanel(LayoutBuilder &b, QWidget *yagiPanel);
void buildDishPanel(LayoutBuilder &b, QWidget *dishPanel);
void buildLimitsPanel(LayoutBuilder &b, QWidget *limitsPanel);
void buildLowGainPanel(LayoutBuilder &b, QWidget *lowGainPanel);
void buildDataPanel(LayoutBuilder &b, QWidget *dataPanel);
void buildModePanel(LayoutBuilder &b, QWidget *modePanel);
void buildFrequencyEntry(LayoutBuilder &b, QWidget *entryPanel);
// Object name of the unnamed label under FrequencyEntry that tells why a typed text is
// not taken as a frequency.
inline constexpr char FrequencyProblemLabelName[] = "FrequencyProblem";
void buildUnitChooser(LayoutBuilder &b, QWidget *unitPanel);
void buildAperturePage(LayoutBuilder &b, QWidget *page);
void buildHfChartPanel(LayoutBuilder &b, QWidget *hfChartPanel);
void buildVhfChartPanel(LayoutBuilder &b, QWidget *vhf);

} // namespace ui
