#pragma once

// The main window. Every input of the calculator is a control of this one
// window; every result is written into the caption of a panel or label.
//
//   user action -> a handler of TForm1 (named after its control and event)
//               -> changes StationSettings, sometimes through a routine such as
//                  ApplyHfBand or SpreadPowerToDigits
//               -> Engine::Recalculate, which recomputes every derived value
//                  and writes every read-out back through the engine's Window
//                  interface, which this class implements by control name.
//
// Start-up: the placement of VIZE.ini is applied when the window is shown
// (FormShow); SetUp runs when the window first becomes active; FormDestroy
// writes the placement back when the window closes for good.

#include <memory>

#include <QWidget>

#include "engine/engine.h"
#include "engine/window.h"
#include "model/stationsettings.h"
#include "ui/controlregistry.h"

namespace ui {

class Dialogs;
class HintSettings;
class ProportionalResizer;

class TForm1 : public QWidget, public engine::Window {
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs the window shows; the scenario runner puts its own in.
    void setDialogs(Dialogs *dialogs);
    Dialogs &dialogs() const { return *m_dialogs; }

    model::StationSettings &settings() { return m_settings; }
    const model::StationSettings &settings() const { return m_settings; }
    engine::Engine &engine() { return m_engine; }
    const ControlRegistry &controls() const { return m_controls; }

    // The window became the active window; SetUp runs the first time only.
    void windowActivated();
    // The window's outer geometry (frame included), as VIZE.ini keeps it.
    QRect outerGeometry() const;
    void setOuterGeometry(int left, int top, int width, int height);
    void setOuterSize(int width, int height);
    // True once the window was closed for good (the program then ends).
    bool isFinished() const { return m_finished; }

    // engine::Window
    void setCaption(engine::Control control, std::string_view text) override;
    void setVisible(engine::Control control, bool visible) override;
    bool isVisible(engine::Control control) const override;
    void setColor(engine::Control control, engine::NamedColor color) override;
    void setFontColor(engine::Control control, engine::NamedColor color) override;
    void setEnabled(engine::Control control, bool enabled) override;
    void bringToFront(engine::Control control) override;
    void sendToBack(engine::Control control) override;
    void setItemIndex(engine::Control radioGroup, int index) override;
    int trackBarPosition(engine::Control trackBar) const override;
    void setAxisMinimum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setAxisMaximum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setSeries(engine::Control series, const engine::SeriesData &data) override;
    void repaintChart(engine::Control chart) override;
    using QWidget::setVisible;
    using QWidget::isVisible;
    using QWidget::setEnabled;

    // Start-up and lifecycle (startup.cpp).
    void FormShow();
    void SetUp();
    void FormDestroy();
    void ApplyHintSettings();
    void BitBtn1Click();

    // Display units (displayunits.cpp).
    void MetricButtonClick();
    void ColorButton4Click();

    // Bands and frequency (bands.cpp).
    void ApplyVhfShfBand();
    void ApplyHfBand();

    // Transmitter power (power.cpp).
    void RadioGroup4Click();
    void RadioGroup5Click();
    void RadioGroup6Click();
    void RadioGroup7Click();

    // Transmission mode and averaging (modes.cpp).
    void RadioGroup2Click();
    void RadioGroup3Click();

    // Tower-height charts (towers.cpp).
    void UpdateVhfTowerHeight();
    void UpdateHfTowerHeight();
    void TowerHeightChange();
    void HFTowerHeightChange();

    // Station data files (datafiles.cpp).
    void Get_FileClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void wireHandlers();
    QPoint messageAt(int dx, int dy) const;
    void refreshCurrentDirectory();
    void readVersionInfo();
    void showHfFrequency();
    void powerDigitClicked(engine::Control group, std::int32_t &digitW, int scale);

    model::StationSettings m_settings;
    ControlRegistry m_controls;
    engine::Engine m_engine;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs *m_dialogs = nullptr;
    HintSettings *m_hints = nullptr;
    ProportionalResizer *m_resizer = nullptr;
    bool m_shown = false;
    bool m_activated = false;
    bool m_finished = false;
};

} // namespace ui
