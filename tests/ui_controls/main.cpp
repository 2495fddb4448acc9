#include <gtest/gtest.h>

#include <QApplication>

#include "ui/controls/classicstyle.h"

int main(int argc, char **argv)
{
    // Test discovery runs this program too, without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installClassicStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
