// The window's fonts: the four design faces, drawn here by one installed face,
// are one font under that face's name; any other face keeps its own.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "testsupport.h"
#include "ui/controls/designfont.h"

namespace
{

const QString Text = QStringLiteral("Safe Tower Height = 2.98 m");

TEST(WindowFont, DesignFacesAreOneFontDrawnAsDesigned)
{
    const QFont arial = ui::windowFont(QStringLiteral("Arial"), 11);
    for (const char *face : { "Arial", "MS Sans Serif", "Tahoma", "Small Fonts" }) {
        SCOPED_TRACE(face);
        for (const bool bold : { false, true }) {
            const QFont window = ui::windowFont(QString::fromLatin1(face), 11, bold);
            const QFont design = ui::designFont(QString::fromLatin1(face), 11, bold);
            EXPECT_EQ(window.family(), arial.family());
            EXPECT_EQ(window.pixelSize(), 11);
            EXPECT_EQ(window.bold(), bold);
            // Drawn by the same installed face, the same width.
            EXPECT_EQ(QFontInfo(window).family(), QFontInfo(design).family());
            EXPECT_DOUBLE_EQ(QFontMetricsF(window).horizontalAdvance(Text),
                QFontMetricsF(design).horizontalAdvance(Text));
        }
    }
    const QFont other = ui::windowFont(QStringLiteral("Courier"), 11);
    EXPECT_EQ(other.family(), QStringLiteral("Courier")) << "no design face: left to Qt";
}

} // namespace
