// Texts that must show whole in a box of fixed size are condensed just enough,
// and no further than the least stretch.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "testsupport.h"
#include "ui/controls/designfont.h"
#include "ui/controls/textfit.h"

namespace
{

// With a single-line flag the text can't wrap, so in a box that is too narrow only condensing the
// letters can make it fit.
constexpr int Line = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
const QString Caption = QStringLiteral("Tx Pwr Definitions");

double widthOf(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

TEST(TextFit, CondensesALineJustEnough)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    const double natural = widthOf(font, Caption);
    struct Case {
        const char *name;
        int width;
        bool condensed;
    };
    const Case cases[] = {
        { "room to spare", int(natural) + 10, false },
        { "a few pixels short", int(natural) - 4, true },
        { "a fifth short", int(natural * 0.8), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QSize box(c.width, 20);
        const QFont fitted = ui::fittingFont(font, Caption, box, Line);
        EXPECT_TRUE(ui::textFits(fitted, Caption, box, Line));
        EXPECT_EQ(fitted.stretch() != font.stretch(), c.condensed);
        // Just enough: on a step of the ladder, and one step wider would not fit.
        if (c.condensed) {
            EXPECT_EQ((100 - fitted.stretch()) % ui::StretchStep, 0) << fitted.stretch();
            QFont wider = fitted;
            wider.setStretch(fitted.stretch() + ui::StretchStep);
            EXPECT_FALSE(ui::textFits(wider, Caption, box, Line));
        }
    }
}

// Texts that need about as much condensing share one font: the stretch goes
// in steps, so that a window of many fitted texts loads few fonts.
TEST(TextFit, TextsThatNeedAlikeShareOneFont)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    const QString other = QStringLiteral("Ground Reflection");
    const auto fitted = [&font](const QString &text, double share) {
        const QSize box(int(widthOf(font, text) * share), 20);
        return ui::fittingFont(font, text, box, Line);
    };
    const QFont first = fitted(Caption, 0.985);
    EXPECT_NE(first, font);
    for (const QFont &f : { fitted(Caption, 0.965), fitted(other, 0.98), fitted(other, 0.965) })
        EXPECT_EQ(f, first) << f.stretch() << " against " << first.stretch();
}

TEST(TextFit, StopsAtTheLeastStretch)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    // A third of the natural width, say 40 for a text of 120, would need a stretch near 33
    // percent. The test relies on MinimumStretch being well above that, so that the limit is met
    // before the text fits.
    const QSize box(int(widthOf(font, Caption) / 3), 20);
    const QFont fitted = ui::fittingFont(font, Caption, box, Line);
    EXPECT_EQ(fitted.stretch(), ui::MinimumStretch);
    EXPECT_FALSE(ui::textFits(fitted, Caption, box, Line)) << "clipped, not squeezed further";
}

TEST(TextFit, WrappedTextCondensesToFitItsLines)
{
    // Wrapping breaks this text at its space once the width is 5 percent short, and a box one line
    // and one pixel high can't hold the second line. Condensing has to bring the words back onto
    // one line.
    const QFont font = ui::designFont(QStringLiteral("Arial"), 9);
    const QString text = QStringLiteral("Rectangular Aperature");
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // Room for one line only, a little narrower than the text.
    const QSize box(int(widthOf(font, text) * 0.95), QFontMetrics(font).height() + 1);
    EXPECT_FALSE(ui::textFits(font, text, box, flags)) << "wraps to two lines";
    EXPECT_TRUE(ui::textFits(ui::fittingFont(font, text, box, flags), text, box, flags));
}

// Fits are remembered per text, font, box and flags: asked again in another
// order, each case still gets its own fit.
TEST(TextFit, EachCaseKeepsItsOwnFit)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    QFont bold = font;
    bold.setBold(true);
    const QString other = QStringLiteral("Tx Pwr");
    const int natural = int(widthOf(font, Caption));
    const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    struct Case {
        QFont font;
        QString text;
        QSize box;
        int flags;
    };
    const Case cases[] = {
        { font, Caption, { natural + 10, 20 }, Line },
        { font, Caption, { natural * 9 / 10, 20 }, Line },
        { font, Caption, { natural * 7 / 10, 20 }, Line },
        { bold, Caption, { natural * 9 / 10, 20 }, Line },
        { font, other, { natural * 9 / 10, 20 }, Line },
        { font, Caption, { natural * 9 / 10, 14 }, wrapped },
    };
    std::vector<int> first;
    for (const Case &c : cases)
        first.push_back(ui::fittingFont(c.font, c.text, c.box, c.flags).stretch());
    for (std::size_t k = std::size(cases); k-- > 0;) {
        const Case &c = cases[k];
        SCOPED_TRACE(k);
        const QFont fitted = ui::fittingFont(c.font, c.text, c.box, c.flags);
        EXPECT_EQ(fitted.stretch(), first[k]);
        EXPECT_EQ(fitted.bold(), c.font.bold());
        // The fit is the least condensing that shows the text whole.
        EXPECT_EQ(fitted == c.font, ui::textFits(c.font, c.text, c.box, c.flags));
    }
}

// Widths are remembered per font and text: each is the font's own advance of
// the text, whichever was measured before it.
TEST(TextFit, WidthIsTheAdvanceOfEachFontAndText)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    QFont bold = font;
    bold.setBold(true);
    QFont condensed = font;
    condensed.setStretch(80);
    const QFont smaller = ui::designFont(QStringLiteral("Arial"), 9);
    for (int round = 0; round < 2; ++round) {
        for (const QFont &f : { font, bold, condensed, smaller }) {
            for (const QString &text :
                { Caption, QStringLiteral("Tx Pwr"), QString(), QStringLiteral("  3.5 MHz "),
                    QStringLiteral("W / m\u00b2"), QStringLiteral("A&B\nC") }) {
                SCOPED_TRACE(f.key().toStdString() + " " + text.toStdString());
                EXPECT_DOUBLE_EQ(ui::textWidth(f, text), widthOf(f, text));
            }
        }
    }
}

// The columns of `image` that hold ink (anything but white), as a rectangle one
// row high; empty when nothing is drawn.
QRect inkColumns(const QImage &image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? QRect() : QRect(left, 0, right - left + 1, 1);
}

// A condensed text is drawn as it was measured: its letters stay inside the box
// it was fitted to and cover about the width it was judged to need, and the
// painter keeps its font.
TEST(TextFit, CondensedTextIsDrawnAsMeasured)
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 11);
    const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int natural = int(widthOf(font, Caption));
    struct Case {
        const char *name;
        QRect box;
        int flags;
    };
    const Case cases[] = {
        { "a line a tenth short", { 7, 4, natural * 9 / 10, 20 }, Line },
        { "a line a third short", { 7, 4, natural * 2 / 3, 20 }, Line },
        { "centred", { 7, 4, natural * 9 / 10, 20 }, Qt::AlignCenter | Qt::TextSingleLine },
        { "wrapped in two lines", { 7, 4, natural * 9 / 20, 40 }, wrapped },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont fitted = ui::fittingFont(font, Caption, c.box.size(), c.flags);
        ASSERT_NE(fitted, font) << "the case needs condensing";
        QImage image(c.box.right() + 20, c.box.bottom() + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        ui::drawFittingText(painter, c.box, c.flags, Caption);
        EXPECT_EQ(painter.font(), font);
        painter.end();
        const QRect ink = inkColumns(image);
        EXPECT_GE(ink.left(), c.box.left());
        EXPECT_LE(ink.right(), c.box.right());
        const QRect measured = ui::textRect(fitted, c.box, c.flags, Caption);
        EXPECT_NEAR(ink.width(), measured.width(), 3)
            << "drawn " << ink.left() << " to " << ink.right();
        EXPECT_NEAR(ink.center().x(), measured.center().x(), 2);
    }
}

// Texts are drawn and measured to the pixel as Qt's painter and metrics draw
// and measure them, in every alignment, in boxes roomy and too small, and
// condensed as the painter narrows the full-width font.
TEST(TextFit, TextsAreDrawnAndMeasuredAsQtDoes)
{
    const QStringList texts
        = { Caption, QStringLiteral(" Varsk Ver  "), QStringLiteral("W / m\u00b2"),
              QStringLiteral("Fish && &Chips"), QStringLiteral("Two\nlines") };
    const int aligns[] = { Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignVCenter,
        Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter };
    const int kinds[] = { Qt::TextSingleLine, Qt::TextShowMnemonic, 0 };
    const QRect boxes[] = { { 3, 4, 120, 17 }, { 2, 5, 37, 5 }, { 4, 3, 61, 10 } };
    for (const int pixels : { 5, 7, 8, 11 }) {
        for (const bool bold : { false, true }) {
            QFont font = ui::designFont(QStringLiteral("Arial"), 11);
            font.setPixelSize(pixels);
            font.setBold(bold);
            for (const int stretch : { 0, 85 }) {
                QFont drawn = font;
                drawn.setStretch(stretch);
                for (const QString &text : texts) {
                    for (const int align : aligns) {
                        for (const int kind : kinds) {
                            for (const QRect &box : boxes) {
                                const int flags = align | kind;
                                SCOPED_TRACE(
                                    QStringLiteral("%1 px%2%3, %4, flags %5, box %6x%7")
                                        .arg(pixels)
                                        .arg(bold ? QStringLiteral(" bold") : QString())
                                        .arg(stretch ? QStringLiteral(" condensed") : QString())
                                        .arg(text)
                                        .arg(flags, 0, 16)
                                        .arg(box.width())
                                        .arg(box.height())
                                        .toStdString());
                                QImage expected(130, 24, QImage::Format_RGB32);
                                expected.fill(Qt::white);
                                QImage image = expected;
                                const double narrowed = stretch == 0 ? 1.0 : stretch / 100.0;
                                const QRectF wide(box.x() / narrowed, box.y(),
                                    box.width() / narrowed, box.height());
                                {
                                    QPainter painter(&expected);
                                    painter.setFont(font);
                                    painter.scale(narrowed, 1.0);
                                    painter.drawText(wide, flags, text);
                                }
                                {
                                    QPainter painter(&image);
                                    ui::drawText(painter, drawn, box, flags, text);
                                }
                                EXPECT_TRUE(image == expected);
                                const QRectF measured
                                    = QFontMetricsF(font).boundingRect(wide, flags, text);
                                EXPECT_EQ(ui::textRect(drawn, box, flags, text),
                                    stretch == 0 ? QFontMetrics(font).boundingRect(box, flags, text)
                                                 : QRectF(measured.x() * narrowed, measured.y(),
                                                     measured.width() * narrowed, measured.height())
                                                       .toAlignedRect());
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace
