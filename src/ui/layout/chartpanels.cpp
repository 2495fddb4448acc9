// The tower-height chart panels (VhfChartPanel and HfChartPanel, in one place)
// and the circular-aperture page AperturePage; the HF chart and the page are
// built when first shown.

#include "engine/controlid.h"
#include "ui/charts/chart.h"
#include "ui/controlregistry.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/statictext.h"
#include "ui/controls/trackbar.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"

namespace ui
{

using engine::ChartAxis;
using engine::Control;
using engine::NamedColor;

namespace
{

    // Both tower panels take their bar from here, so place, range and start position are the same
    // for the two. The scale is negative: a vertical Qt slider with inverted appearance has its
    // minimum at the top, so -150 is the upper end and 0 the lower. Code that reads the position
    // gets a number from -150 to 0, which falls as the thumb goes up.
    TrackBar &towerHeightBar(LayoutBuilder &b, Control name, QWidget *parent)
    {
        auto &bar = b.trackBar(name, parent, { 22, 38, 35, 100 });
        setHint(bar, "Adjustable Tower Height ");
        bar.setOrientation(Qt::Vertical);
        // Set before the position below, so that -75 is placed within the bounds it belongs to.
        // With a tick every 10 units the 150 units show 15 steps.
        bar.setRange(-150, 0);
        bar.setTickFrequency(10);
        bar.setTickPosition(QSlider::TicksBothSides);
        bar.setInvertedAppearance(true);
        // Starts halfway along the range, at -150 / 2.
        bar.setPosition(-75);
        return bar;
    }

    // NOLINTNEXTLINE(readability-function-size): a read-out is its name, place, look and hint.
    Panel &chartReadout(LayoutBuilder &b, Control name, QWidget *parent, QRect place,
        const char *caption, NamedColor font, const char *hint = "")
    {
        // The panel is flattened to a strip of coloured text: no outer bevel, left-aligned
        // caption. It is returned so that a caller can change the look further.
        auto &p = b.panel(name, parent, place, caption);
        p.setColor(NamedColor::clSkyBlue);
        setFont(p, Arial11Bold);
        setFontColor(p, font);
        p.setBevelOuter(Bevel::None);
        p.setCaptionAlignment(Qt::AlignLeft);
        // An empty hint, the default, means that setHint isn't called at all. The test reads the
        // first character, so the argument must not be a null pointer.
        if (*hint != '\0')
            setHint(p, hint);
        return p;
    }

    // Gives both tower charts the same scale, 0 to 15 across and up to 15 high, so that the two
    // differ only in the foot and the ticks of the left axis. HF passes 0.0 and no interval; VHF
    // passes -0.1 and 1.0, which leaves a narrow strip below zero.
    void towerAxes(Chart &chart, double leftMinimum, std::optional<double> leftTicks)
    {
        AxisDesign bottom;
        bottom.minimum = 0.0;
        bottom.maximum = 15.0;
        chart.setAxisDesign(ChartAxis::Bottom, bottom);
        AxisDesign left;
        left.minimum = leftMinimum;
        left.maximum = 15.0;
        // std::nullopt passes through as "no interval given". The bottom axis is never given one
        // here and keeps the default of AxisDesign.
        left.tickInterval = leftTicks;
        chart.setAxisDesign(ChartAxis::Left, left);
    }

    // Shared by the HF and VHF exclusion read-outs, so a change of wording reaches both panels.
    constexpr char ExclusionHint[]
        = "Known also as bore site. Center of dish, boom line or center of yagi array.";
    constexpr char SafeHeightHint[] = "Hight of antennae from ground to be safe";

} // namespace

namespace
{

    // What buildHfChartContent makes: the chart and the read-outs that stand on it.
    constexpr Control HfChartContent[] = {
        Control::HfTowerChart,
        Control::HfGroundSeries,
        Control::HfBeamEdgeSeries,
        Control::HfTowerSeries,
        Control::HfUnsafeGroundSeries,
        Control::HfSafeHeightReadout,
        Control::HfExclusionReadout,
        Control::HfSafeDistanceReadout,
    };

    // Runs from the deferred part that buildHfChartPanel registers. It makes one chart, four
    // series and three read-outs, the eight names of HfChartContent. Keep the list and this
    // function in step, since the list is what the registry is told this part will make.
    void buildHfChartContent(LayoutBuilder &b, QWidget *hfChartPanel)
    {
        // The chart must come before the read-outs: one of them is its child, and the other two
        // are its siblings, which Qt stacks above it because they are created later.
        auto &chart = b.chart(Control::HfTowerChart, hfChartPanel, { 100, 8, 405, 160 });
        towerAxes(chart, 0.0, std::nullopt);
        chart.addSeries(Control::HfGroundSeries, SeriesKind::Line, NamedColor::clGreen);
        chart.addSeries(Control::HfBeamEdgeSeries, SeriesKind::Line, NamedColor::clRed);
        chart.addSeries(
            Control::HfTowerSeries, SeriesKind::Area, NamedColor::clGray, NamedColor::clGray);
        chart.addSeries(Control::HfUnsafeGroundSeries, SeriesKind::Line, NamedColor::clRed);
        // A series is no widget of its own, so its name is registered together with the chart that
        // draws it. Each series added above needs its entry in this list too.
        for (Control series : { Control::HfGroundSeries, Control::HfBeamEdgeSeries,
                 Control::HfTowerSeries, Control::HfUnsafeGroundSeries })
            b.registry().addSeries(series, &chart);
        // The read-outs stand in the plot's upper part, right of the tower; the
        // beam edge is drawn at mid-height, the ground at the bottom.
        chartReadout(b, Control::HfSafeHeightReadout, &chart, { 40, 24, 330, 16 },
            "Safe Tower Height", NamedColor::clRed, SafeHeightHint);
        // This read-out and the next are children of the panel, while the one above is a child of
        // the chart, so their coordinates have different origins. The chart stands at (100, 8),
        // which puts its child at (140, 32) in the panel. The three rows therefore start at 14, 32
        // and 50, each 18 below the last and 16 high. Moving the chart moves only the middle row.
        chartReadout(b, Control::HfExclusionReadout, hfChartPanel, { 140, 14, 330, 16 },
            "Exclusion Zone", NamedColor::clRed, ExclusionHint);
        chartReadout(b, Control::HfSafeDistanceReadout, hfChartPanel, { 140, 50, 330, 16 },
            "Safe distance from Tower", NamedColor::clBlack);
    }

} // namespace

// Builds the left column at once and hands the rest to the registry as a deferred part. The column
// runs downwards without overlap: title 3 to 17, height text 20 to 35, bar 38 to 138, toggle from
// 142.
void buildHfChartPanel(LayoutBuilder &b, QWidget *hfChartPanel)
{
    // Now: the title, the tower height with its bar and the head-height toggle,
    // which the window reads, names and reaches by the keyboard from the start.
    // The chart and the read-outs on it when the panel is first shown: they lie
    // clear of the rest, so that which is made first changes nothing drawn.
    auto &title = b.label(Control::HfTowerTitle, hfChartPanel, { 4, 3, 92, 14 }, "Tower Height");
    // The font is set after the label has its parent, because setFont looks up the font ratio on
    // the window that the control belongs to.
    setFont(title, Arial11Bold);

    auto &height
        = b.staticText(Control::HfTowerHeightText, hfChartPanel, { 4, 20, 94, 15 }, "StaticText2");
    setFont(height, Arial11Bold);
    setFontColor(height, NamedColor::clNavy);
    towerHeightBar(b, Control::HfTowerHeightBar, hfChartPanel);

    auto &headToggle = b.panel(Control::HfHeadToggle, hfChartPanel, { 6, 142, 15, 15 });
    setHint(headToggle, "Safe Head Height = Tower Height +2.5 m");
    headToggle.setColor(NamedColor::clGreen);
    // The caption starts at 24 and is 76 wide, so it ends at 100, exactly where the chart begins.
    // A wider caption would run under the chart.
    auto &headCaption = b.staticText(
        Control::HfHeadCaption, hfChartPanel, { 24, 143, 76, 28 }, "Un-safe Head height");
    setFont(headCaption, Arial9);
    // Wrapping lets the caption use a second line: the box is 28 high for a font of 9 pixels.
    headCaption.setWordWrap(true);

    ControlRegistry &registry = b.registry();
    // The names go in now and the function that makes them runs later. It captures the registry by
    // reference and the panel by pointer, so both must still exist when it runs.
    registry.addDeferredPart(hfChartPanel, { std::begin(HfChartContent), std::end(HfChartContent) },
        [&registry, hfChartPanel] {
            // The builder passed in may be gone by then, so it isn't captured. A new one does the
            // same work, because the registry reference is all the state a LayoutBuilder has.
            LayoutBuilder later(registry);
            buildHfChartContent(later, hfChartPanel);
        });
}

// Builds the whole VHF panel in one go, with no deferred part. The left column has the places of
// the HF one, while the chart stands 3 pixels higher, at 5. As there, the chart is created before
// the read-outs that lie over it.
void buildVhfChartPanel(LayoutBuilder &b, QWidget *vhf)
{
    auto &title = b.label(Control::VhfTowerTitle, vhf, { 4, 3, 92, 14 }, "Tower Height");
    setFont(title, SansSerif11Bold);
    towerHeightBar(b, Control::VhfTowerHeightBar, vhf);

    auto &height = b.staticText(Control::VhfTowerHeightText, vhf, { 4, 20, 94, 15 }, "StaticText5");
    setFont(height, SansSerif11Bold);
    setFontColor(height, NamedColor::clNavy);

    auto &headToggle = b.panel(Control::VhfHeadToggle, vhf, { 6, 142, 15, 15 });
    setHint(headToggle, "Safe Head Height = Tower Height +2.5 m");
    headToggle.setColor(NamedColor::clGreen);
    auto &headCaption
        = b.staticText(Control::VhfHeadCaption, vhf, { 24, 143, 76, 28 }, "Un-safe Head height");
    setFont(headCaption, Arial9);
    headCaption.setWordWrap(true);

    auto &chart = b.chart(Control::VhfTowerChart, vhf, { 100, 5, 405, 160 });
    // The left axis starts just below zero and has a tick at each unit, unlike the HF chart, which
    // starts at 0 and gives no interval.
    towerAxes(chart, -0.1, 1.0);
    chart.setTopTitle(text("Exclusion Zone"));
    chart.addSeries(Control::VhfGroundSeries, SeriesKind::Line, NamedColor::clGreen);
    chart.addSeries(Control::VhfBeamEdgeSeries, SeriesKind::Line, NamedColor::clGreen);
    chart.addSeries(
        Control::VhfTowerSeries, SeriesKind::Area, NamedColor::clSilver, NamedColor::clGray);
    chart.addSeries(Control::VhfUnsafeGroundSeries, SeriesKind::Line, NamedColor::clRed);
    // Registers the four names with their chart, as for HF. Code that looks up a series by name
    // depends on this step, not only on addSeries of the chart.
    for (Control series : { Control::VhfGroundSeries, Control::VhfBeamEdgeSeries,
             Control::VhfTowerSeries, Control::VhfUnsafeGroundSeries })
        b.registry().addSeries(series, &chart);
    // Between the beam edge (mid-height) and the ground, clear of both.
    auto &angle = b.panel(Control::VhfElevationReadout, &chart, { 40, 98, 340, 18 }, "Panel69");
    // A child of the chart, so its 98 to 116 is measured within the chart's height of 160. In the
    // panel that is 103 to 121.
    angle.setColor(NamedColor::clAqua);
    angle.setBevelInner(Bevel::Raised);
    // Created and registered like the others but hidden from the start, so it can be found by name
    // before anything shows it.
    hide(angle);

    // Under the chart's title, right of the tower, above the beam edge.
    chartReadout(b, Control::VhfExclusionReadout, vhf, { 140, 26, 330, 16 },
        "On Axis Exclusion Zone", NamedColor::clRed, ExclusionHint);
    // All three read-outs are children of the panel here, so their rows can be compared directly:
    // 26, 44 and 62, a step of 18 with a height of 16.
    chartReadout(b, Control::VhfSafeHeightReadout, vhf, { 140, 44, 330, 16 }, "Safe Tower Height",
        NamedColor::clRed, SafeHeightHint);
    chartReadout(b, Control::VhfSafeDistanceReadout, vhf, { 140, 62, 330, 16 },
        "Safe distance to Tower", NamedColor::clNavy);
}

namespace
{

    // Returns nothing: the label is reached later by its name in the registry. The parameter text
    // hides the function text() in here, which does no harm as the builder converts the characters
    // itself.
    void pageCaption(
        LayoutBuilder &b, QWidget *page, Control name, QRect place, const char *text, bool centred)
    {
        auto &l = b.label(name, page, place, text);
        setFont(l, Arial9);
        if (centred)
            l.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    // Unlike chartReadout this has no default hint: a caller passes "" for none, and a null
    // pointer isn't allowed. Colour and bevel stay as the panel has them.
    void pageReadout(LayoutBuilder &b, QWidget *page, Control name, QRect place, const char *text,
        const char *hint)
    {
        auto &p = b.panel(name, page, place, text);
        setFont(p, Arial11);
        if (*hint != '\0')
            setHint(p, hint);
    }

    // What buildAperturePageContent makes: the page but its steppers and what
    // they step (see buildAperturePage).
    constexpr Control AperturePageContent[] = {
        Control::PageAverageEirpLabel,
        Control::PageAveragePowerLabel,
        Control::PagePowerDbwReadout,
        Control::PageAveragePowerReadout,
        Control::PageAveragePowerDbwReadout,
        Control::PageAverageEirpReadout,
        Control::PageDishGainDbdReadout,
        Control::PageDishGainDbiReadout,
        Control::ApertureChart,
        Control::AboveLimitSeries,
        Control::EdgeLevelSeries,
        Control::ApertureBoundaryLabel,
        Control::ApertureReferenceLabel,
        Control::ApertureBox,
        Control::ApertureExclusionLabel,
        Control::ApertureCorrectionLabel,
        Control::ApertureFarFieldLabel,
        Control::ApertureFarFieldDensityLabel,
        Control::ApertureExclusionReadout,
        Control::ApertureCorrectionReadout,
        Control::ApertureFarFieldReadout,
        Control::ApertureFarFieldDensityReadout,
        Control::ApertureZone1Readout,
        Control::ApertureZone2Readout,
        Control::ApertureZone3Readout,
        Control::ApertureZone4Readout,
        Control::ApertureZone5Readout,
        Control::ApertureZone6Readout,
    };

    // NOLINTNEXTLINE(readability-function-size): the page's controls in their order on screen.
    void buildAperturePageContent(LayoutBuilder &b, QWidget *page)
    {
        // The controls below the chart stand in rows: captions 382 to 395, read-outs 396 to 415,
        // second read-outs 417 to 436. The chart ends at 8 + 371 = 379, so it stays clear of them.
        // Centred captions share left edge and width with the read-out beneath, here 440 and 170.
        pageCaption(
            b, page, Control::PageAverageEirpLabel, { 440, 382, 170, 13 }, "Average EIRP", true);
        pageCaption(b, page, Control::PageAveragePowerLabel, { 266, 382, 170, 13 },
            "Average Tx Power at Feed", true);
        // Stands in the second row under PagePowerReadout, with the same left edge and width. That
        // one is made earlier, by buildAperturePage.
        pageReadout(
            b, page, Control::PagePowerDbwReadout, { 24, 417, 96, 19 }, "TX Output in dBW", "");
        pageReadout(b, page, Control::PageAveragePowerReadout, { 266, 396, 170, 19 },
            "Average Tx Power at feed in Watts",
            "Average Tx power at feed = Tx Power - Transmission Loss * Transmission Form Factor");
        pageReadout(b, page, Control::PageAveragePowerDbwReadout, { 266, 417, 170, 19 },
            "Average Tx Power at feed in dBW", "Average Tx Power at feed in dBW");
        pageReadout(b, page, Control::PageAverageEirpReadout, { 440, 396, 170, 19 },
            "Effective Isotropically Radiated Power in Watts",
            "Average EIRP = Average Tx power * Linear Antennae Gain");
        // The two gain read-outs end at 722 + 72 = 794, flush with the chart's right edge at 24 +
        // 770.
        pageReadout(b, page, Control::PageDishGainDbdReadout, { 722, 417, 72, 19 },
            "Dish gain in dBD", "Parabolic reflector gain in dBd");
        pageReadout(b, page, Control::PageDishGainDbiReadout, { 722, 396, 72, 19 },
            "Dish gain in dBi", "Parabolic reflector gain in dBi");

        auto &chart = b.chart(Control::ApertureChart, page, { 24, 8, 770, 371 });
        chart.setColor(NamedColor::clSkyBlue);
        chart.setTitle(text("Circular Aperture Radiation Exclusion Zone"), NamedColor::clRed, true);
        AxisDesign distance;
        // The axis is logarithmic, so its minimum has to be above zero. From 0.01 to 1.0 it covers
        // two decades, which puts 0.1 halfway along the axis.
        distance.minimum = 0.01;
        distance.maximum = 1.0;
        distance.tickInterval = 0.1;
        // The title ends open, after an equals sign, because the boundary label attached further
        // down supplies the value that follows.
        distance.title = text("Normalised on-axis Distance ... Far Field = 1.0 =   ");
        distance.titleColor = NamedColor::clBlue;
        distance.logarithmic = true;
        distance.labelFormat = QStringLiteral("%.1f");
        distance.lineVisible = false;
        distance.minorGridColor = ControlColor::fromBgr(8421631);
        chart.setAxisDesign(ChartAxis::Bottom, distance);
        AxisDesign correction;
        correction.minimum = 0.0;
        correction.maximum = 50.0;
        correction.tickInterval = 10.0;
        correction.title = text("Normalised on-axis Power Density Gain Correction");
        chart.setAxisDesign(ChartAxis::Left, correction);
        chart.addSeries(Control::AboveLimitSeries, SeriesKind::Point, NamedColor::clRed);
        chart.addSeries(Control::EdgeLevelSeries, SeriesKind::Line, NamedColor::clGreen);
        // The series are registered one by one here, with the same effect as the loops in the
        // tower panels.
        b.registry().addSeries(Control::AboveLimitSeries, &chart);
        b.registry().addSeries(Control::EdgeLevelSeries, &chart);

        auto &boundary
            = b.label(Control::ApertureBoundaryLabel, &chart, { 520, 350, 140, 14 }, "Label1");
        setFont(boundary, Arial9);
        // The same blue as the title of the bottom axis, so that title and trailing label read as
        // one line.
        setFontColor(boundary, NamedColor::clBlue);
        // The boundary distance completes the bottom axis title.
        chart.setAxisTitleTrailer(ChartAxis::Bottom, &boundary);
        auto &reference = b.label(
            Control::ApertureReferenceLabel, &chart, { 8, 352, 100, 13 }, "Ref. AS2772.2");
        setFont(reference, Arial9);
        setFontColor(reference, NamedColor::clGray);

        // The box is a child of the chart, and its captions and values are children of the box.
        // Moving the box moves all eight, and their coordinates count from its own corner.
        auto &box = b.panel(Control::ApertureBox, &chart, { 631, 41, 115, 177 });
        box.setColor(NamedColor::clMoneyGreen);
        box.setBevelInner(Bevel::Raised);
        // Captions and values are 105 wide with a left edge of 5, which leaves 5 on either side of
        // the box's 115. Capturing by reference is enough, as both helpers are used only inside
        // this function.
        const auto boxCaption = [&b, &box](Control name, int top, const char *text, NamedColor font,
                                    FontSpec face) -> Label & {
            auto &l = b.label(name, &box, { 5, top, 105, 14 }, text);
            setFont(l, face);
            setFontColor(l, font);
            return l;
        };
        const auto boxValue = [&b, &box](Control name, int top, const char *text, NamedColor font) {
            auto &p = b.panel(name, &box, { 5, top, 105, 20 }, text);
            p.setColor(NamedColor::clMoneyGreen);
            setFont(p, Arial11);
            setFontColor(p, font);
            p.setBevelOuter(Bevel::None);
        };
        // Four pairs follow, 43 apart: captions at 5, 48, 91 and 134, each with its value 16
        // lower, at 21, 64, 107 and 150. The last value ends at 170 within the box's 177. A new
        // pair would need a taller box.
        boxCaption(
            Control::ApertureExclusionLabel, 5, "Exclusion Zone", NamedColor::clRed, Arial11);
        boxCaption(Control::ApertureCorrectionLabel, 48, "Gain Correction Factor",
            NamedColor::clBlack, Arial9);
        // The only caption whose returned label is used: it is given the box's colour as its own
        // background.
        auto &far = boxCaption(
            Control::ApertureFarFieldLabel, 91, "Far Field Distance", NamedColor::clBlue, Arial9);
        far.setColor(NamedColor::clMoneyGreen);
        boxCaption(Control::ApertureFarFieldDensityLabel, 134, "Power at Far Field",
            NamedColor::clBlack, Arial9);
        boxValue(Control::ApertureExclusionReadout, 21, "Panel95", NamedColor::clRed);
        boxValue(Control::ApertureCorrectionReadout, 64, "Panel96", NamedColor::clBlack);
        boxValue(Control::ApertureFarFieldReadout, 107, "Panel97", NamedColor::clBlue);
        boxValue(Control::ApertureFarFieldDensityReadout, 150, "Panel98", NamedColor::clBlack);

        // Runs parallel to zoneCaptions: entry k of one belongs to entry k of the other. A change
        // in number must be made in both arrays and in the loop's limit.
        const Control zones[] = { Control::ApertureZone1Readout, Control::ApertureZone2Readout,
            Control::ApertureZone3Readout, Control::ApertureZone4Readout,
            Control::ApertureZone5Readout, Control::ApertureZone6Readout };
        const char *zoneCaptions[] = { "PD1", "PD2", "PD3", "PD4", "PD5", "PD6" };
        // In the plot's lower left: the correction curve never falls below 20
        // inside a tenth of the boundary, so the zone list covers no red point.
        for (int k = 0; k < 6; ++k) {
            // Rows are 17 high with a step of 18: zone 0 starts at 242, zone 5 at 242 + 90 = 332
            // and ends at 349, just above the two labels at 350 and 352.
            auto &zone = b.panel(zones[k], &chart, { 48, 242 + 18 * k, 180, 17 }, zoneCaptions[k]);
            setFont(zone, SansSerif11);
            setFontColor(zone, NamedColor::clRed);
        }
    }

} // namespace

// Makes nine controls now, a caption, a read-out and a stepper for each of power, loss and dish
// diameter, and defers the 28 names of AperturePageContent. A control moved between the two stages
// must also be moved into or out of that list.
void buildAperturePage(LayoutBuilder &b, QWidget *page)
{
    // Now: the steppers, whose clicks the window's handlers take from the
    // start, and the read-outs they step with their captions, by which they
    // are read aloud. The rest of the page (its other read-outs and the chart)
    // when the page is first shown. No control of the page overlaps another,
    // so that which is made first changes nothing drawn.
    pageCaption(b, page, Control::PagePowerLabel, { 24, 382, 110, 13 }, "Tx Power Output", false);
    pageCaption(b, page, Control::PageDishDiameterLabel, { 618, 382, 80, 13 }, "Dish Diam", false);
    pageCaption(b, page, Control::PageLossLabel, { 150, 382, 110, 13 }, "Transmission Loss", false);
    // Each read-out is followed by its stepper after a gap of 2: 24 + 96 = 120 and the stepper at
    // 122, 150 + 90 = 240 and 242, 618 + 80 = 698 and 700.
    pageReadout(b, page, Control::PagePowerReadout, { 24, 396, 96, 19 }, "Tx Output Watts",
        "Tx output power");
    pageReadout(b, page, Control::PageLossReadout, { 150, 396, 90, 19 }, "Transmission Loss",
        "Feed and other losses");
    auto &loss = b.spinButton(Control::PageLossStepper, page, { 242, 396, 16, 19 });
    setHint(loss, "Vary Transmission Loss");
    b.spinButton(Control::PagePowerStepper, page, { 122, 396, 16, 19 });
    pageReadout(b, page, Control::PageDishDiameterReadout, { 618, 396, 80, 19 }, "Dish Diameter",
        "Parabolic Reflector Diameter");
    auto &diameter = b.spinButton(Control::PageDishDiameterStepper, page, { 700, 396, 16, 19 });
    setHint(diameter, "Vary Parabolic Reflector Diameter");

    ControlRegistry &registry = b.registry();
    // Works as in buildHfChartPanel: the page and the registry must outlive the stored function,
    // which makes its own builder when it runs.
    registry.addDeferredPart(page,
        { std::begin(AperturePageContent), std::end(AperturePageContent) }, [&registry, page] {
            LayoutBuilder later(registry);
            buildAperturePageContent(later, page);
        });
}

} // namespace ui
