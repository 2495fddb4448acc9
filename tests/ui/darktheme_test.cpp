// A platform in a dark palette: the main window keeps the colours it was designed in (its
// texts stay readable on its own grounds), while the report window, made of Qt's own widgets,
// follows the platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>

#include "reportwindowfixture.h"
#include "ui/reportwindow.h"

namespace
{

// The application in a dark palette for the test's time, as a dark desktop theme sets it.
class DarkPlatform
{
public:
    DarkPlatform()
        : m_previous(QApplication::palette())
    {
        const QColor ground(0x20, 0x20, 0x24);
        const QColor ink(0xE8, 0xE8, 0xE8);
        QPalette dark;
        dark.setColor(QPalette::Window, ground);
        dark.setColor(QPalette::WindowText, ink);
        dark.setColor(QPalette::Base, QColor(0x16, 0x16, 0x18));
        dark.setColor(QPalette::AlternateBase, ground);
        dark.setColor(QPalette::Text, ink);
        dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x36));
        dark.setColor(QPalette::ButtonText, ink);
        dark.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4C));
        dark.setColor(QPalette::Midlight, QColor(0x3A, 0x3A, 0x3E));
        dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x2C));
        dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x12));
        dark.setColor(QPalette::Shadow, Qt::black);
        dark.setColor(QPalette::Highlight, QColor(0x2A, 0x6E, 0xBB));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::ToolTipBase, ground);
        dark.setColor(QPalette::ToolTipText, ink);
        QApplication::setPalette(dark);
    }
    ~DarkPlatform() { QApplication::setPalette(m_previous); }
    DarkPlatform(const DarkPlatform &) = delete;
    DarkPlatform &operator=(const DarkPlatform &) = delete;

    static QColor ground() { return QApplication::palette().color(QPalette::Window); }

private:
    QPalette m_previous;
};

// The window once the charts have laid out their axes (they do so after the first paint).
QImage shot(QWidget &window)
{
    window.grab();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

} // namespace

// Pixel for pixel the window of a light desktop: whether the platform was dark before the
// window was made or turns dark while it is open.
TEST(DarkTheme, MainWindowKeepsItsDesignedColours)
{
    QImage light;
    {
        uitest::MainWindow w;
        light = shot(*w.form);
        const DarkPlatform dark;
        EXPECT_TRUE(shot(*w.form) == light) << "the window changed when the platform turned dark";
    }
    const DarkPlatform dark;
    uitest::MainWindow w;
    const QImage darkShot = shot(*w.form);
    ASSERT_EQ(darkShot.size(), light.size());
    EXPECT_TRUE(darkShot == light) << "the window made on a dark platform looks different";
    EXPECT_NE(w.form->palette().color(QPalette::Window), DarkPlatform::ground());
}

TEST(DarkTheme, ReportWindowFollowsThePlatform)
{
    const DarkPlatform dark;
    uitest::MainWindow w;
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
    ui::ReportWindow *report = w.form->reportWindow();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->palette().color(QPalette::Window), DarkPlatform::ground());
    const auto *view = report->findChild<QTextBrowser *>();
    ASSERT_NE(view, nullptr);
    // Light text on a dark ground, as the platform draws its own text views.
    EXPECT_LT(view->palette().color(QPalette::Base).lightness(), 64);
    EXPECT_GT(view->palette().color(QPalette::Text).lightness(), 192);
    const QImage picture = shot(*report);
    EXPECT_EQ(picture.pixelColor(2, picture.height() - 3), DarkPlatform::ground());
}
