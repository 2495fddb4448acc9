#pragma once

// The station and its view, without a window: the settings of the station, the engine that
// works them out, and what every control of the main window shows (WindowState), which the
// engine writes through this controller as its Window. The main window turns its widgets'
// events into this controller's commands and puts the state it is left with on screen.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/window.h"
#include "model/stationextension.h"
#include "model/stationrecord.h"
#include "model/stationsettings.h"
#include "station/windowstate.h"

namespace station
{

// The caption of the metric/imperial switch.
std::string unitsCaption(bool metric);

class StationController : public engine::Window
{
public:
    explicit StationController(engine::NumberSeparators separators = {});
    StationController(const StationController &) = delete;
    StationController &operator=(const StationController &) = delete;

    model::StationSettings &settings() { return m_settings; }
    const model::StationSettings &settings() const { return m_settings; }
    engine::Engine &engine() { return m_engine; }
    const engine::Engine &engine() const { return m_engine; }
    WindowState &state() { return m_state; }
    const WindowState &state() const { return m_state; }

    bool isVisible(engine::Control control) const { return m_state.at(control).visible; }

    // The station every report of it is made from (the window's report, its printout, the
    // runner's): the settings as they are in force. The mode and averaging items are copied
    // into the settings only by Save Data (the save prompts write the ones of the last load or
    // save): the report names the items whose factors are in force.
    model::StationSettings reportStation() const;

    // The tower heights the track bars stand at, in metres.
    void setVhfTowerHeightM(long double heightM) { m_vhfTowerHeightM = heightM; }
    void setHfTowerHeightM(long double heightM) { m_hfTowerHeightM = heightM; }
    long double vhfTowerHeightM() const { return m_vhfTowerHeightM; }
    long double hfTowerHeightM() const { return m_hfTowerHeightM; }
    // What a run needs to know of the view.
    engine::ViewState view() const;

    // The engine's runs over the view as it stands, at once.
    engine::RunOutcome recalculate();
    void drawVhfTowerChart() { m_engine.DrawVhfTowerChart(m_vhfTowerHeightM); }
    void drawHfTowerChart() { m_engine.DrawHfTowerChart(m_hfTowerHeightM); }

    // A user action: the runs its steps ask for wait for its end, so that however many ask, the
    // station is worked out once. A tower chart asked for while a run is due waits too and is
    // drawn over its figures; one asked for before is drawn over the figures the action started
    // from, as it always was. Outside an action every run is made at once.
    void beginAction() { ++m_actionDepth; }
    // Runs what is due when the outermost action ends; true then.
    bool endAction();
    bool inAction() const { return m_actionDepth > 0; }
    void requestRecalculation();
    void requestVhfTowerChart();
    void requestHfTowerChart();
    bool recalculationDue() const { return m_recalculationDue; }
    bool runsDue() const { return m_recalculationDue || m_vhfChartDue || m_hfChartDue; }
    // Runs what is due now (a run's outcome may select a band, which asks for another run).
    void runDue();
    // Told after every recalculation (a report beside the window is made again).
    void setStationWorkedOut(std::function<void()> workedOut)
    {
        m_workedOut = std::move(workedOut);
    }

    // The item selected in a radio group, list or tab strip (−1: none).
    int itemIndex(engine::Control group) const { return m_state.at(group).item; }
    // Whether the controller runs the group's handler itself.
    static bool runsHandlerOf(engine::Control group);
    // Selecting an item from code behaves as the user's click: the group's handler runs when the
    // item changes; −1 or the item already selected runs nothing.
    void selectItem(engine::Control group, int item);
    // The item the user chose, already shown by the group: its handler runs.
    void itemChosen(engine::Control group, int item);

    // The band lists: a band sets the frequency and, in its own range, the band index and the
    // limits at the new frequency.
    void applyVhfShfBand();
    void applyHfBand();
    // The frequency typed so far (digits and one point or comma): in force when it is a
    // frequency from 1 kHz to 300 GHz; Enter completes the entry. False while it is none.
    static constexpr int MostTypedFrequencyCharacters = 12;
    bool typeFrequency(const std::string &text, bool enter);
    // Metric or imperial read-outs.
    void toggleUnits();

    // The low-gain antenna's gain, with the HF band it is built for selected.
    void updateLowGainAntenna();

    // The first screen's station with the controls it goes with, in order (startup.cpp): each
    // item selected runs its handler, with the settings as far as they are set.
    void setUpDefaults();

    // The range tabs (ranges.cpp): the tab chosen shows its range or the circular-aperture page.
    void chooseRangeTab();
    void showVhfShfRange();
    void showHfRange();
    void showAperturePage();

    // What the window does for the controller: give a control the focus (at once, with the
    // state so far on screen), and show the user a note with an OK button, `dx`, `dy` pixels
    // into the window.
    struct Notice {
        std::string text;
        int dx = 0;
        int dy = 0;
    };
    void setFocusGiven(std::function<void(engine::Control)> focus) { m_focus = std::move(focus); }
    void setNoticeShown(std::function<void(const Notice &)> inform)
    {
        m_inform = std::move(inform);
    }

    // The antenna families (families.cpp): a family's selector, and the selections a range
    // switch makes.
    void chooseDish();
    void chooseYagi();
    void chooseLowGain();
    void selectParabolicFamily();
    void selectYagiFamily();
    void selectLowGainFamily();

    // The dish's diameter and aperture efficiency steppers (dish.cpp).
    void stepDishDiameter(bool up);
    void stepDishEfficiency(bool up);

    // The transmitter power, feed loss, antenna height, accessibility and multiplier
    // (power.cpp). The power is held as four digit groups (their items are chosen as any
    // group's); the steppers spread the new power back over them.
    void stepPowerUp();
    void stepPowerDown();
    void spreadPowerToDigits();
    void stepFeedLossUp();
    void stepFeedLossDown();
    void stepAntennaHeightUp();
    void stepAntennaHeightDown();
    void toggleAccessibility();
    void showAntennaAccessibility();
    void toggleMultiplier();

    // The transmission mode, the averaging period and the transmit pattern (modes.cpp): the
    // choices as their groups hold them, the percentage stepper, the pattern typed as minutes
    // on / minutes off.
    void applyTransmissionModeChoice();
    void applyAveragingChoice();
    void enterTransmitPattern();
    void stepAveragePeriodUp();
    void stepAveragePeriodDown();

    // The exposure category and the instantaneous option (category.cpp).
    void toggleCategory();
    void toggleInstantaneous();
    void showInstantaneousOffForThePublic();

    // The standards (standards.cpp): a standard's indicator, the editions of ARPANSA and CEU,
    // the Safety Code 6 indicator and the edition toggles painted from the settings (after a
    // load), the ground reflection, the variable limit's stepper and decimals, the density
    // unit's choices.
    void chooseArpansa();
    void chooseCeu();
    void chooseFcc();
    void chooseVariableLimit();
    void chooseSafetyCode6();
    void toggleArpansaEdition();
    void toggleCeuEdition();
    void paintStandardChoice();
    void toggleGroundReflection();
    void stepLimitUp();
    void stepLimitDown();
    void toggleLimitDecimals();
    void openDensityUnits();
    void applyDensityUnitChoice();
    void closeDensityUnits();

    // The low-gain antennas (lowgain.cpp): the type selectors and the variant steppers.
    void chooseDipole();
    void chooseVertical();
    void chooseTriBand();
    void chooseG5rv();
    void chooseVariableGain();
    // A variant stepper (the vertical's, the tri-band beam's, the G5RV's) or the varied gain's.
    void stepLowGainVariant(engine::Control stepper, bool up);

    // The Yagi array (yagi.cpp): the single antenna's gain and its unit, the stack, the
    // element options, the vertical element's choices and the catalogue.
    void stepYagiGainUp();
    void stepYagiGainDown();
    void stepYagiCountUp();
    void stepYagiCountDown();
    void toggleYagiGainUnit();
    void showYagiGainUnit();
    void chooseYagiDipoleElement();
    void openYagiVerticalChoices();
    void applyYagiVerticalChoice();
    void openYagiCatalogue();
    void applyYagiCatalogueRow();

    // The tower charts (towers.cpp): a track bar moved to a height, a head-height toggle, and
    // a toggle's indicator painted from the flag.
    void vhfTowerHeightChanged(long double heightM);
    void hfTowerHeightChanged(long double heightM);
    void toggleVhfHeadHeight();
    void toggleHfHeadHeight();
    void paintHeadToggle(engine::Control toggle, engine::Control caption);

    // The low-gain antennas keep the half beam width of the dish worked out last: when the HF
    // range takes the dish's place, the dish's at the band now chosen.
    void keepDishHalfBeamWidth();

    // Station files (stationfiles.cpp). The window asks its dialogs, reads and writes the files
    // and shows the message an outcome calls for; what a file restores and in which order, what
    // a save keeps, and which outcome a file comes to are decided here.

    // What a load or a save needs of the controls the window keeps itself: the tower bars,
    // whose widgets hold their positions (a move from code runs the bar's handler, as the
    // user's does), the hint delay's choices, whose handler the window runs, and the unit
    // button's colours.
    class WindowControls
    {
    public:
        struct TrackBar {
            int minimum = 0;
            int maximum = 0;
            int position = 0;
        };
        WindowControls() = default;
        WindowControls(const WindowControls &) = delete;
        WindowControls &operator=(const WindowControls &) = delete;
        virtual ~WindowControls() = default;
        virtual TrackBar trackBar(engine::Control bar) const = 0;
        virtual void moveTrackBar(engine::Control bar, int position) = 0;
        virtual int hintChoiceCount() const = 0;
        // As the user's choice: the group's handler runs when the item changes.
        virtual void selectHintChoice(int item) = 0;
        // The unit button's caption and colours for the units in force.
        virtual void showUnitButton(bool metric) = 0;
    };
    // The height in metres of a tower bar's position: the bars run from −150 (top) to 0, in
    // tenths of a metre.
    static long double towerBarHeightM(int position);

    // A station file as the window read it.
    struct FileRead {
        // The number of the file's status; read whole with `ok`.
        std::int32_t status = 0;
        bool ok = false;
        // Nothing could be opened, and whether because there is nothing of that name.
        bool openFailed = false;
        bool missing = false;
        std::span<const std::uint8_t> bytes;
    };
    enum class LoadOutcome {
        // A station was read: the restore follows.
        Read,
        // The default file is missing: the warning that says to create it.
        DefaultFileMissing,
        // The same while start-up is to write the default file: no warning.
        DefaultFileToBeWritten,
        // The file could not be read (the file's own reason says why).
        Unreadable,
        // The file holds no station (the outcome's reason says why).
        NotAStationFile,
    };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::Read;
        std::string reason;
        bool read() const { return outcome == LoadOutcome::Read; }
    };
    // The default file is asked for by the next load (Default File, start-up); true once.
    void askForDefaultFile() { m_settings.LoadDefaultFileNext = true; }
    bool takeDefaultFileRequest();
    // A load starts with no record read.
    void beginLoad() { m_stationRecordRead = false; }
    // A station file read into the settings (a default file, when `defaultFile`; missing while
    // start-up writes one when `defaultFileToBeWritten`).
    LoadResult readStationFile(const FileRead &file, bool defaultFile, bool defaultFileToBeWritten);
    // A station file's bytes (a file's, or a station kept in a site file).
    LoadResult readStationBytes(std::span<const std::uint8_t> bytes);
    // What every load that got as far as a file name refreshes, read or not, with the file's
    // name as the window shows it.
    void refreshAfterLoad(const std::string &shownFileName, WindowControls &controls);
    // After a load the user asked for, read or not: the controls the loaded station goes with.
    void finishLoad(WindowControls &controls);
    // After the defaults of the data panel (and the default file's load).
    void finishDefaults();
    bool stationRecordRead() const { return m_stationRecordRead; }

    // The items and track positions the record keeps, as the controls show them (Save Data).
    void keepControlPositions(const WindowControls &controls);
    // A save keeps one range.
    void settleRangeFlagsForSave();
    // The record a save writes: the figures as they are worked out, the power digit items as
    // selected, the whole station unless the spare fields hold another program's data.
    const model::StationDataRecord &recordToSave();
    // The save of that record ended with `status` (`ok`: saved whole).
    void recordSaved(std::int32_t status, bool ok);
    // The power digit groups' items as they are selected, as a station file keeps them.
    model::PowerDigitItems powerDigitItems() const;
    // What the spare fields of the station file last loaded or saved hold.
    model::SpareContent spareContent() const { return m_spareContent; }

    // engine::Window: every write lands in the state.
    void setCaption(engine::Control control, std::string_view text) override;
    void setVisible(engine::Control control, bool visible) override;
    void setColor(engine::Control control, engine::NamedColor color) override;
    void setFontColor(engine::Control control, engine::NamedColor color) override;
    void setEnabled(engine::Control control, bool enabled) override;
    void bringToFront(engine::Control control) override;
    void sendToBack(engine::Control control) override;
    void setAxisMinimum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setAxisMaximum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setSeries(engine::Control series, const engine::SeriesData &data) override;
    void repaintChart(engine::Control chart) override;

    // Called after every write, so that the window can put the state on screen when no user
    // action of its own is under way (a write from outside one).
    void setStateWritten(std::function<void()> written) { m_written = std::move(written); }

private:
    void written()
    {
        if (m_written)
            m_written();
    }

    model::StationSettings m_settings;
    WindowState m_state;
    engine::Engine m_engine;
    long double m_vhfTowerHeightM = 0.0L;
    long double m_hfTowerHeightM = 0.0L;
    void applyRunOutcome(const engine::RunOutcome &outcome);
    using GroupHandler = void (*)(StationController &, engine::Control);
    static GroupHandler handlerOf(engine::Control group);
    void focus(engine::Control control)
    {
        if (m_focus)
            m_focus(control);
    }
    void inform(const Notice &notice)
    {
        if (m_inform)
            m_inform(notice);
    }
    void selectFamily(bool parabolic, bool yagi, bool lowGain);
    void flipAccessibility();
    // A power digit group's item: its digit in watts, the power the sum of the four.
    void applyPowerDigit(engine::Control group);
    void applyPowerDigit(engine::Control group, std::int32_t &digitW, int scale);

    // A stored item beyond the group's last item selects the last; below −1 none (−1 is none).
    void selectStoredItem(engine::Control group, std::int32_t &index);
    static int itemCount(engine::Control group);
    void moveStoredTrackBar(WindowControls &controls, engine::Control bar, long double &position);
    void restoreAfterLoad(WindowControls &controls);
    void restoreLoadedFamily();
    void restoreExtensionAfterLoad();
    void applyInstantaneousFlag();

    // The one record buffer that saving and loading share; what the last load read (the
    // station before the restore's cascade changed it, its power-digit items, the extension
    // block, and whether there was a record at all).
    model::StationRecordCodec m_stationRecord;
    model::StationSettings m_loadedStation;
    model::PowerDigitItems m_loadedPowerDigits;
    std::optional<model::StationExtension> m_loadedExtension;
    bool m_stationRecordRead = false;
    // Whether the record being saved holds the whole station.
    bool m_savingExtension = false;
    model::SpareContent m_spareContent = model::SpareContent::Blank;

    std::function<void()> m_written;
    std::function<void()> m_workedOut;
    std::function<void(engine::Control)> m_focus;
    std::function<void(const Notice &)> m_inform;
    int m_actionDepth = 0;
    // The edition each of ARPANSA and CEU is chosen with (shown by its toggle); the settings
    // hold the edition of the standard in force only.
    bool m_arpansaRpsS1 = false;
    bool m_ceuIcnirp2020 = false;
    bool m_recalculationDue = false;
    bool m_vhfChartDue = false;
    bool m_hfChartDue = false;
};

} // namespace station
