// The floor of start-up: what a minimal Qt window of about the main window's kind costs on the
// same machine, from main() to its first complete frame — 48 labels and one chart with two
// value axes and a line, at the main window's design size. Prints the milliseconds in the
// probe's form, so that a script puts the two side by side (bench/startup-vs-floor.sh).

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "firstframe.h"

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(815, 576);
    constexpr int Columns = 6;
    constexpr int Rows = 8;
    for (int k = 0; k < Columns * Rows; ++k) {
        auto *label = new QLabel(QStringLiteral("Label %1: 12.5 W/m²").arg(k + 1), &window);
        label->setGeometry(4 + (k % Columns) * 135, 4 + (k / Columns) * 22, 130, 18);
    }
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Tower Height"));
    auto *line = new QLineSeries;
    for (int x = 0; x <= 15; ++x)
        line->append(x, 15.0 - x * 0.5);
    chart->addSeries(line);
    auto *bottom = new QValueAxis;
    bottom->setRange(0.0, 15.0);
    auto *left = new QValueAxis;
    left->setRange(0.0, 15.0);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    line->attachAxis(bottom);
    line->attachAxis(left);
    chart->legend()->hide();
    auto *view = new QChartView(chart, &window);
    view->setGeometry(283, 200, 510, 300);
    window.show();
    const double painted = bench::completeFrame(window, clock);
    std::printf("start-up to first paint: %.1f ms (floor)\n", painted);
    return 0;
}
