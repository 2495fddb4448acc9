#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    // As the program reads its command line: a plain application, no window system.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zonerad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZONERAD_VERSION));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
