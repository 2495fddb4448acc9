// chart-shots: drives the real main window, as a user would, into the states
// of the three charts worth looking at, and saves for each a picture of the
// whole window and one of the chart's own panel.
// Usage: chart-shots OUTPUT_DIR   (run it in an empty working folder, so that
// no station file or placement file changes what it shows)

#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "engine/controlid.h"
#include "silentdialogs.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/mainwindow.h"

namespace
{

using engine::Control;

struct Shot {
    const char *name;
    Control panel; // the chart's own panel, saved on its own as well
    std::function<void(ui::MainWindow &)> actions;
    QSize clientSize { 815, 576 }; // the design size unless given
};

void tab(ui::MainWindow &form, int index)
{
    form.controls().as<ui::TabSet>(Control::RangeTabs).userClickTab(index);
}

void item(ui::MainWindow &form, Control group, int index)
{
    form.controls().as<ui::RadioGroup>(group).userSelectItem(index);
}

void track(ui::MainWindow &form, Control bar, int position)
{
    form.controls().as<ui::TrackBar>(bar).userMoveTo(position);
}

void click(ui::MainWindow &form, Control panel)
{
    form.controls().as<ui::Panel>(panel).userClick();
}

void down(ui::MainWindow &form, Control spin, int times)
{
    for (int i = 0; i < times; ++i)
        form.controls().as<ui::SpinButton>(spin).userClickDown();
}

// The VHF-SHF chart is shown by a range switch; at first start it waits for
// the station file load, which an empty folder does not have.
void showVhfChart(ui::MainWindow &form)
{
    tab(form, 1);
    tab(form, 0);
}

const std::vector<Shot> &shots()
{
    static const std::vector<Shot> all {
        { "vhf-safe-tower", Control::VhfChartPanel,
            [](ui::MainWindow &form) {
                showVhfChart(form);
                track(form, Control::VhfTowerHeightBar, -75);
            } },
        { "vhf-unsafe-tower", Control::VhfChartPanel,
            [](ui::MainWindow &form) {
                showVhfChart(form);
                // A smaller dish widens the beam; a 1 m tower stands inside it.
                down(form, Control::DishDiameterStepper, 5);
                track(form, Control::VhfTowerHeightBar, -10);
            } },
        { "vhf-unsafe-tower-small-window", Control::VhfChartPanel,
            [](ui::MainWindow &form) {
                showVhfChart(form);
                track(form, Control::VhfTowerHeightBar, -10);
            },
            { 500, 500 } },
        { "vhf-unsafe-tower-feet", Control::VhfChartPanel,
            [](ui::MainWindow &form) {
                showVhfChart(form);
                down(form, Control::DishDiameterStepper, 5);
                track(form, Control::VhfTowerHeightBar, -10);
                form.controls().as<ui::TColorButton>(Control::UnitButton).userClick();
            } },
        { "vhf-no-power", Control::VhfChartPanel,
            [](ui::MainWindow &form) {
                showVhfChart(form);
                item(form, Control::PowerThousands, 0);
                item(form, Control::PowerHundreds, 0);
            } },
        { "hf-head-allowance", Control::HfChartPanel,
            [](ui::MainWindow &form) {
                tab(form, 1);
                track(form, Control::HfTowerHeightBar, -75);
                click(form, Control::HfHeadToggle);
            } },
        { "hf-head-allowance-unsafe", Control::HfChartPanel,
            [](ui::MainWindow &form) {
                tab(form, 1);
                click(form, Control::HfHeadToggle);
                track(form, Control::HfTowerHeightBar, 0);
            } },
        { "aperture-two-zones", Control::AperturePage,
            [](ui::MainWindow &form) {
                // 400 W puts the density at the boundary near 1/28 of the limit,
                // between the swings of the near-field correction.
                item(form, Control::PowerThousands, 0);
                item(form, Control::PowerHundreds, 4);
                tab(form, 2);
            } },
        { "aperture-two-zones-small-window", Control::AperturePage,
            [](ui::MainWindow &form) {
                item(form, Control::PowerThousands, 0);
                item(form, Control::PowerHundreds, 4);
                tab(form, 2);
            },
            { 500, 500 } },
        { "aperture-above-at-boundary", Control::AperturePage,
            [](ui::MainWindow &form) {
                // 9,500 W under a stepped limit of 1.76 W/m²: the density at the
                // boundary itself is above the limit.
                item(form, Control::PowerThousands, 9);
                click(form, Control::VariableLimitIndicator);
                down(form, Control::LimitStepper, 40);
                tab(form, 2);
            } },
    };
    return all;
}

bool save(const QPixmap &picture, const QString &path)
{
    if (!picture.save(path)) {
        std::cerr << "chart-shots: cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: chart-shots OUTPUT_DIR\n";
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Varsk Zonerad"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::cerr << "chart-shots: cannot create " << argv[1] << '\n';
        return 1;
    }

    bool ok = true;
    uitest::SilentDialogs dialogs;
    for (const Shot &shot : shots()) {
        ui::MainWindow form;
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();
        form.resize(shot.clientSize);
        QApplication::processEvents();
        shot.actions(form);
        QApplication::processEvents();
        const QString name = QString::fromLatin1(shot.name);
        ok = save(form.grab(), out.filePath(name + QStringLiteral(".png"))) && ok;
        QWidget *panel = form.controls().at(shot.panel).widget();
        ok = save(panel->grab(), out.filePath(name + QStringLiteral("-chart.png"))) && ok;
        form.close();
    }
    return ok ? 0 : 1;
}
