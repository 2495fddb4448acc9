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
void buildPowerPanel(LayoutBuilder &b, QWidget *panel15);
void buildPowerReadouts(LayoutBuilder &b, QWidget *panel19);
void buildYagiPanel(LayoutBuilder &b, QWidget *panel37);
void buildDishPanel(LayoutBuilder &b, QWidget *panel2);
void buildLimitsPanel(LayoutBuilder &b, QWidget *panel12);
void buildLowGainPanel(LayoutBuilder &b, QWidget *panel66);
void buildDataPanel(LayoutBuilder &b, QWidget *panel83);
void buildModePanel(LayoutBuilder &b, QWidget *panel13);
void buildFrequencyEntry(LayoutBuilder &b, QWidget *panel72);
// Object name of the unnamed label under FrequencyEntry that tells why a typed text is
// not taken as a frequency.
inline constexpr char FrequencyProblemLabelName[] = "FrequencyProblem";
void buildUnitChooser(LayoutBuilder &b, QWidget *panel33);
void buildAperturePage(LayoutBuilder &b, QWidget *panel107);
void buildHfChartPanel(LayoutBuilder &b, QWidget *panel8);
void buildVhfChartPanel(LayoutBuilder &b, QWidget *vhfChartDisplay);

} // namespace ui
