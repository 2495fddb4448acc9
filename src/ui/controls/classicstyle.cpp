/*
 * Draws the classic look on top of Qt's Fusion style. The three draw overrides sort a request by
 * element, option type and widget class, hand it to a drawing helper in the unnamed namespace, and
 * send what no branch takes to QProxyStyle. The helpers get geometry and scale from the control
 * being drawn and their fixed colours from named(), and fit captions with the textfit functions
 * before drawing them. Radio indicators share a process-wide cache of images. Outside drawing,
 * polish() settles the palette of a window that holds the program's own controls, once per window.
 */
#include "ui/controls/classicstyle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStyleFactory>
#include <QtMath>
#include <qdrawutil.h>

#include "ui/controls/bitbtn.h"
#include "ui/controls/controlcolor.h"
#include "ui/controls/controlstate.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/radioitem.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/textfit.h"
#include "ui/controls/trackbar.h"

namespace ui
{

namespace
{

    using engine::NamedColor;

    QColor named(NamedColor color)
    {
        return toQColor(color);
    }

    // The window's scale as the drawn widget follows it; 1 for Qt's own widgets.
    double scaleOf(const QWidget *widget)
    {
        // Both casts give null for a null widget, so a request that comes without a widget is
        // drawn at scale 1.
        if (const auto *item = dynamic_cast<const RadioItem *>(widget))
            return item->scale();
        if (const auto *control = dynamic_cast<const ControlState *>(widget))
            return control->scale();
        return 1.0;
    }

    // Rounds a design measure to whole pixels but not below the minimum: 4 at scale 1.25 gives 5,
    // and 1 at scale 0.4 rounds to 0 and is lifted to 1. Callers pass a minimum of 0 for a measure
    // that may vanish, such as the slant of a tab.
    int scaledPixels(const QWidget *widget, int designPixels, int minimum = 1)
    {
        return std::max(minimum, qRound(designPixels * scaleOf(widget)));
    }

    void drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width)
    {
        // insideBevel() hands back the same rectangle exactly when there is no bevel, no width or
        // no room, so this one comparison covers all three cases and keeps the loop below from
        // running past the middle.
        if (insideBevel(rect, bevel, width) == rect)
            return;
        const QColor light = named(NamedColor::clBtnHighlight);
        const QColor dark = named(NamedColor::clBtnShadow);
        const QColor topLeft = bevel == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel == Bevel::Raised ? dark : light;

        // Each ring is four lines one pixel wide, from end to end: as filled
        // rows and columns of pixels where the painter draws in whole pixels,
        // which costs far less than lines.
        const bool wholePixels = !painter.testRenderHint(QPainter::Antialiasing)
            && painter.transform().type() <= QTransform::TxTranslate;
        // The pen is changed only on the path that draws real lines; filling rectangles leaves the
        // painter's state as it was, so saving it would be wasted there.
        if (!wholePixels)
            painter.save();
        const auto line = [&painter, wholePixels](QPoint from, QPoint to, const QColor &color) {
            if (wholePixels) {
                // The ends are sorted because a QRect needs its upper left corner first. A QRect
                // made from two points includes both, so a line from (0,0) to (9,0) fills ten
                // pixels in one row.
                painter.fillRect(
                    QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                    color);
            } else {
                painter.setPen(color);
                painter.drawLine(from, to);
            }
        };
        // Ring i lies i pixels further in. The lower and right lines come second and therefore own
        // the two corners they share with the upper and left ones; swapping the order would change
        // the colour of those corner pixels.
        for (int i = 0; i < width; ++i) {
            const QRect edge = rect.adjusted(i, i, -i, -i);
            line(edge.topLeft(), edge.topRight(), topLeft);
            line(edge.topLeft(), edge.bottomLeft(), topLeft);
            line(edge.bottomLeft(), edge.bottomRight(), bottomRight);
            line(edge.topRight(), edge.bottomRight(), bottomRight);
        }
        if (!wholePixels)
            painter.restore();
    }

    // Draws a dotted rectangle one pen width inside the given one. Callers that want the dots
    // further out must widen the rectangle first, as the radio item and PE_FrameFocusRect do.
    void drawFocusFrame(
        QPainter &painter, const QRect &rect, const QColor &background, double scale)
    {
        const int width = std::max(1, qRound(scale));
        const QRect frame = rect.adjusted(width, width, -width, -width);
        // A frame this small has no inside left, and the dots would run into one blot.
        if (frame.width() < 2 || frame.height() < 2)
            return;
        painter.save();
        // Lightness runs from 0 to 255 and is the mean of the strongest and weakest component.
        // Navy (0,0,128) comes to 64 and gets white dots; a light grey face gets black ones.
        const QColor ink = background.lightness() < 110 ? Qt::white : Qt::black;
        QPen pen(ink, width, Qt::DotLine);
        // Dot lengths count in pen widths, so the pattern grows with the scale. The pen's default
        // square cap would stretch the dots into the gaps between them.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path goes in by half the width. With a frame 20
        // wide and a pen of 2 the path runs from 1 to 19 and the ink covers 0 to 20.
        painter.drawRect(
            QRectF(frame).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        painter.restore();
    }

    void drawFocusFrame(QPainter &painter, const QRect &rect, const QWidget *widget)
    {
        // The widget must be one of the program's controls, since the result of the cast is used
        // without a test. The callers have already matched it as a SpeedButton or a TrackBar.
        const auto *control = dynamic_cast<const ControlState *>(widget);
        drawFocusFrame(painter, rect, control->color().toQColor(), control->scale());
    }

    // The classic two-pixel push-button frame around `rect`, raised or (held) sunken, in the
    // classic highlight, face, shadow and frame colours; the inside is filled with `fill` when one
    // is given.
    void drawButtonFrame(
        QPainter &painter, const QRect &rect, const QPalette &base, bool sunken, const QBrush *fill)
    {
        // qDrawWinButton takes its edge colours from palette roles, so a copy of the palette
        // carries the classic ones and the caller's palette stays as it is.
        QPalette frame = base;
        frame.setColor(QPalette::Light, named(NamedColor::clBtnHighlight));
        frame.setColor(QPalette::Midlight, named(NamedColor::clBtnFace));
        frame.setColor(QPalette::Mid, named(NamedColor::clBtnShadow));
        frame.setColor(QPalette::Dark, named(NamedColor::clBtnShadow));
        frame.setColor(QPalette::Shadow, named(NamedColor::clWindowFrame));
        // One of the inner edge lines is taken from the Button role, so the fill colour goes there
        // too and the line blends with the inside. Without a fill that role stays the caller's and
        // the inside is not painted.
        if (fill)
            frame.setBrush(QPalette::Button, *fill);
        qDrawWinButton(&painter, rect, frame, sunken, fill);
    }

    // The sunken two-level edge of the round and square indicators: shadow over frame colour on
    // the upper left, highlight over face on the lower right.
    void drawRadioIndicator(QPainter &painter, const QStyleOption &option, double scale)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const bool enabled = option.state.testFlag(QStyle::State_Enabled);
        const QRectF circle = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const double edge = std::max(1.0, scale);
        // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
        // first arc runs from 45 to 225 degrees, over the top and down the left; the second covers
        // the other half.
        const auto arcs
            = [&painter](const QRectF &r, const QColor &upper, const QColor &lower, double width) {
                  painter.setPen(QPen(upper, width));
                  painter.drawArc(r, 45 * 16, 180 * 16);
                  painter.setPen(QPen(lower, width));
                  painter.drawArc(r, 225 * 16, 180 * 16);
              };
        // The disc is filled first and without a pen, so that the two rings of edge are laid over
        // its rim.
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? named(NamedColor::clWindow) : named(NamedColor::clBtnFace));
        painter.drawEllipse(circle);
        // Each ring's path runs along the middle of its stroke, hence half an edge in for the
        // outer ring and a whole edge more for the inner. At scale 1 a 12 pixel indicator has a
        // disc of 11, an outer path of 10 and an inner one of 8.
        const QRectF outer = circle.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
        arcs(outer, named(NamedColor::clBtnShadow), named(NamedColor::clBtnHighlight), edge);
        const QRectF inner = outer.adjusted(edge, edge, -edge, -edge);
        arcs(inner, named(NamedColor::clWindowFrame), named(NamedColor::clBtnFace), edge);
        if (option.state.testFlag(QStyle::State_On)) {
            // The dot follows the size of the disc and not the scale argument, four parts in
            // DesignIndicatorSize, so it keeps its proportion in whatever rectangle the option
            // gives.
            const double dot = circle.width() * 4.0 / RadioItem::DesignIndicatorSize;
            painter.setPen(Qt::NoPen);
            painter.setBrush(enabled ? option.palette.color(QPalette::WindowText)
                                     : named(NamedColor::clBtnShadow));
            painter.drawEllipse(
                QRectF(circle.center().x() - dot / 2, circle.center().y() - dot / 2, dot, dot));
        }
        painter.restore();
    }

    void drawCheckIndicator(QPainter &painter, const QStyleOption &option)
    {
        const bool enabled = option.state.testFlag(QStyle::State_Enabled);
        const QRect box = option.rect;
        // qDrawWinPanel also reads its edges from palette roles; the copy leaves the option's
        // palette whole for the colour of the tick below.
        QPalette edges = option.palette;
        edges.setColor(QPalette::Light, named(NamedColor::clBtnHighlight));
        edges.setColor(QPalette::Midlight, named(NamedColor::clBtnFace));
        edges.setColor(QPalette::Mid, named(NamedColor::clBtnShadow));
        edges.setColor(QPalette::Dark, named(NamedColor::clBtnShadow));
        edges.setColor(QPalette::Shadow, named(NamedColor::clWindowFrame));
        const QBrush fill(enabled ? named(NamedColor::clWindow) : named(NamedColor::clBtnFace));
        qDrawWinPanel(&painter, box, edges, true, &fill);
        // A partly checked box shows the same tick as a checked one, in the same colour.
        if (!(option.state & (QStyle::State_On | QStyle::State_NoChange)))
            return;
        // The classic tick: three rows of a short stroke down and a long one up, 7 pixels wide.
        painter.save();
        painter.setPen(
            enabled ? option.palette.color(QPalette::WindowText) : named(NamedColor::clBtnShadow));
        // The tick fills 7 by 7 pixels around the centre. In a box 13 wide from 0 the centre is 6
        // and the origin 3, so it covers columns 3 to 9. Its first row goes from (0,2) down to
        // (2,4) and up to (6,0), and the next two rows repeat that one pixel lower each.
        const QPoint origin = box.center() - QPoint(3, 3);
        for (int row = 0; row < 3; ++row) {
            const QPoint start = origin + QPoint(0, 2 + row);
            painter.drawLine(start, start + QPoint(2, 2));
            painter.drawLine(start + QPoint(2, 2), start + QPoint(6, -2));
        }
        painter.restore();
    }

    // Etches a frame from a shadow outline and a highlight outline shifted right and down by one
    // line width. The second reaches that much beyond the given rectangle, so callers must pass
    // one already shortened by a line at the right and bottom, or the highlight falls outside
    // their area.
    void drawGroupFrame(QPainter &painter, const QRect &frame, int line)
    {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        const auto outline = [&painter, line](const QRect &r) {
            const double half = line / 2.0;
            painter.drawRect(QRectF(r).adjusted(half, half, -half, -half));
        };
        painter.setPen(QPen(named(NamedColor::clBtnShadow), line));
        outline(frame);
        painter.setPen(QPen(named(NamedColor::clBtnHighlight), line));
        outline(frame.translated(line, line));
        painter.restore();
    }

    // A radio group: its colour all over (the base style tints the inside of a group box), an
    // etched frame from the middle of the title's line down, and the title, condensed as it
    // needs, on the group's colour.
    void drawRadioGroup(
        const RadioGroup &group, const QStyleOptionGroupBox &option, QPainter &painter)
    {
        const QColor back = option.palette.color(QPalette::Window);
        painter.fillRect(option.rect, back);
        const int line = scaledPixels(&group, 1);
        // The frame's top lies half a font height down: with a height of 16 it starts at 8, level
        // with the middle of the title.
        drawGroupFrame(
            painter, option.rect.adjusted(0, option.fontMetrics.height() / 2, -line, -line), line);

        const QRect room = group.titleRect();
        const QString text = group.drawnTitle();
        // Without a title the frame's top line stays unbroken.
        if (text.isEmpty())
            return;
        painter.save();
        const QFont fitted = fittingFont(painter.font(), text, room.size(), RadioGroup::TitleFlags);
        // The title is measured in the same fitted font it is drawn in, then cut to its room, so
        // the patch that breaks the frame is no wider than the visible text and one pixel on
        // either side.
        const QRect used = textRect(fitted, room, RadioGroup::TitleFlags, text).intersected(room);
        // This has to come after the frame and before the text: it wipes the frame's line out from
        // behind the title.
        painter.fillRect(used.adjusted(-1, 0, 1, 0), back);
        painter.setPen(option.state.testFlag(QStyle::State_Enabled)
                ? option.palette.color(QPalette::WindowText)
                : named(NamedColor::clGrayText));
        drawText(painter, fitted, room, RadioGroup::TitleFlags, text);
        painter.restore();
    }

    // Qt's own group box: the etched frame from the middle of the title's line, the title
    // breaking it where the base style places the title.
    void drawGroupBox(const QStyleOptionGroupBox &box, QPainter &painter, const QStyle &style,
        const QWidget *widget)
    {
        QRect title
            = style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, widget);
        // The classic title stands 8 pixels in, so that the frame shows on both sides of it.
        title.moveLeft(std::max(title.left(), box.rect.left() + 8));
        // One pixel is left free at the right and bottom for the highlight outline that
        // drawGroupFrame() shifts outward.
        QRect frame = box.rect.adjusted(0, 0, -1, -1);
        if (!box.text.isEmpty())
            frame.setTop(title.center().y());
        drawGroupFrame(painter, frame, 1);
        if (box.text.isEmpty())
            return;
        // The patch is two pixels wider than the title on both sides, which leaves a small gap
        // between the frame's line and the letters.
        painter.fillRect(title.adjusted(-2, 0, 2, 0), box.palette.color(QPalette::Window));
        style.drawItemText(&painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            box.palette, box.state.testFlag(QStyle::State_Enabled), box.text, QPalette::WindowText);
    }

    // The one colour of every pixel under `item`'s indicator when the item
    // comes to paint it: its group's face, where the indicator lies clear of
    // the group's frame and title and of every other control in the group.
    std::optional<QColor> groundOf(const RadioItem &item, const QRect &indicator)
    {
        const auto *group = qobject_cast<const RadioGroup *>(item.parentWidget());
        // The colour is known only if the group painted the ground itself and the item did not
        // paint over it. Each early return here means that the indicator is drawn directly, which
        // costs time but does not change the picture.
        if (!group || item.autoFillBackground() || !group->autoFillBackground())
            return std::nullopt;
        const QBrush &face = group->palette().brush(QPalette::Window);
        // A gradient, a texture or a translucent brush has no single colour that could stand for
        // the ground.
        if (face.style() != Qt::SolidPattern || !face.isOpaque())
            return std::nullopt;
        // The indicator's rectangle is in the item's coordinates and everything it is compared
        // with is in the group's. An item at (10,20) with its indicator at (0,2) gives (10,22).
        const QRect onGroup = indicator.translated(item.pos());
        // The etched frame takes two line widths from the edge, and the third is a margin. At
        // scale 2 a line is 2 pixels, the frame takes 4 and 6 are kept clear; at the top this
        // counts from where the frame starts, half a font height down.
        const int clear = 3 * scaledPixels(group, 1);
        const QRect inside = group->rect().adjusted(
            clear, group->fontMetrics().height() / 2 + clear, -clear, -clear);
        if (!inside.contains(onGroup) || onGroup.intersects(group->titleRect()))
            return std::nullopt;
        // Any other child lying across the indicator may have painted there first. A child counts
        // unless it is explicitly hidden, and children that are not widgets drop out through the
        // cast.
        for (const QObject *child : group->children()) {
            const auto *widget = qobject_cast<const QWidget *>(child);
            if (widget && widget != &item && !widget->isHidden()
                && widget->geometry().intersects(onGroup))
                return std::nullopt;
        }
        return face.color();
    }

    // Holds everything that decides the pixels of a cached indicator. If drawRadioIndicator()
    // comes to depend on another colour or state flag, it must be added here too, or an image made
    // for a different look would be copied.
    struct IndicatorKey {
        QSize size;
        int state;
        double scale;
        QImage::Format format;
        // The ground and every colour the indicator is drawn in.
        std::array<QRgb, 7> colors;

        bool operator==(const IndicatorKey &other) const
        {
            return size == other.size && state == other.state && scale == other.scale
                && format == other.format && colors == other.colors;
        }
    };

    // Mixes the same fields that the comparison tests, as QHash needs: equal keys must give equal
    // hashes.
    size_t qHash(const IndicatorKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.size.width(), key.size.height(), key.state, key.scale,
            int(key.format), qHashRange(key.colors.cbegin(), key.colors.cend()));
    }

    // Draws a radio item's indicator. A window shows many alike on one ground:
    // each look is drawn once on that ground, in the painter's own format, and
    // copied where it shows again, pixel for pixel what drawing it there gives.
    void drawRadioIndicatorOn(QPainter &painter, const QStyleOptionButton &indicator, double scale,
        std::optional<QColor> ground)
    {
        // The copy can match direct drawing pixel for pixel just where the target is an image
        // whose format is known; for another paint device the cast gives null and the indicator is
        // drawn directly.
        const auto *target = dynamic_cast<const QImage *>(painter.paintEngine()->paintDevice());
        const QTransform device = painter.deviceTransform();
        // Each condition rules out a case where copying could differ from drawing: a fractional
        // offset or a scale would resample the image, and opacity, clipping or another composition
        // mode would treat a filled square differently from a round shape. The image also covers
        // its whole rectangle with the ground, which is why that must be known.
        const bool copies = ground && target != nullptr && target->devicePixelRatio() == 1.0
            && device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
            && device.dy() == std::floor(device.dy()) && !painter.hasClipping()
            && painter.compositionMode() == QPainter::CompositionMode_SourceOver
            && painter.opacity() == 1.0 && !indicator.rect.isEmpty();
        if (!copies) {
            drawRadioIndicator(painter, indicator, scale);
            return;
        }
        // Only the two flags that drawRadioIndicator() reads are kept, so that hovering over an
        // item or moving the focus does not fill the cache with equal pictures.
        const int state = int(indicator.state & (QStyle::State_On | QStyle::State_Enabled));
        const IndicatorKey key { indicator.rect.size(), state, scale, target->format(),
            { ground->rgba(), named(NamedColor::clWindow).rgba(),
                named(NamedColor::clBtnFace).rgba(), named(NamedColor::clBtnShadow).rgba(),
                named(NamedColor::clBtnHighlight).rgba(), named(NamedColor::clWindowFrame).rgba(),
                indicator.palette.color(QPalette::WindowText).rgba() } };
        // Shared by all windows for the life of the process and used without a lock, so it relies
        // on painting staying in one thread.
        static QHash<IndicatorKey, QImage> drawn;
        auto found = drawn.constFind(key);
        if (found == drawn.cend()) {
            // At 64 looks the whole cache is dropped before the next one goes in, which bounds its
            // memory when scales or colours keep changing. The iterator is not used again until
            // insert() gives it a new value.
            if (drawn.size() >= 64)
                drawn.clear();
            QImage image(indicator.rect.size(), target->format());
            // The smoothed rim blends with whatever lies under it, so the ground has to be filled
            // in before the indicator is drawn, and its colour is part of the key.
            image.fill(*ground);
            QStyleOptionButton alone = indicator;
            // The cached image has its own origin; the real position comes back when the image is
            // copied.
            alone.rect.moveTopLeft(QPoint(0, 0));
            QPainter onImage(&image);
            drawRadioIndicator(onImage, alone, scale);
            // Painting has to end before the image is stored, because a QImage should not be
            // copied while a painter is active on it.
            onImage.end();
            found = drawn.insert(key, image);
        }
        painter.drawImage(indicator.rect.topLeft(), *found);
    }

    void drawRadioItem(const RadioItem &item, const QStyleOptionButton &option, QPainter &painter)
    {
        // The copy narrows the rectangle to the indicator, while the full option rectangle is
        // still needed below to bound the focus frame.
        QStyleOptionButton indicator = option;
        indicator.rect = item.indicatorRect();
        drawRadioIndicatorOn(painter, indicator, item.scale(), groundOf(item, indicator.rect));

        const QRect room = item.textRect();
        painter.save();
        painter.setPen(option.state.testFlag(QStyle::State_Enabled)
                ? option.palette.color(QPalette::WindowText)
                : named(NamedColor::clGrayText));
        const QFont fitted
            = fittingFont(painter.font(), option.text, room.size(), RadioItem::TextFlags);
        drawText(painter, fitted, room, RadioItem::TextFlags, option.text);
        if (showsFocusFrame(item)) {
            // The frame hugs the fitted text, not the whole room. drawFocusFrame() goes in by its
            // pen width of 1, so widening by 2 and 1 puts the dots one pixel beside the text and
            // level with its top and bottom. The scale of 1 keeps the dots fine in an enlarged
            // window.
            const QRect used
                = textRect(fitted, room, RadioItem::TextFlags, option.text).intersected(room);
            drawFocusFrame(painter, used.adjusted(-2, -1, 2, 1).intersected(option.rect),
                option.palette.color(QPalette::Window), 1.0);
        }
        painter.restore();
    }

    // One arrow button: a raised two-pixel frame (sunken while held) around a small solid
    // triangle, both in proportion to `scale`. A focused pair shows the classic selection colour,
    // navy with a white arrow.
    struct ArrowButton {
        // Callers fill this structure by position, so the order of the fields must not change
        // without changing drawSpinArrow() and drawSpinBox() as well.
        QRect rect;
        bool up = true;
        bool down = false;
        bool enabled = true;
        bool focused = false;
        double scale = 1.0;
    };

    void drawArrowButton(QPainter &painter, const ArrowButton &button, const QPalette &palette)
    {
        const QBrush fill(named(button.focused ? NamedColor::clNavy : NamedColor::clBtnFace));
        drawButtonFrame(painter, button.rect, palette, button.down, &fill);

        // The classic arrow is 5 pixels wide and 3 high at the design size.
        const int shift = button.down ? 1 : 0;
        const int width = button.rect.width();
        const int height = button.rect.height();
        // Setting the lowest bit makes the width odd, so that the tip stands over a middle pixel.
        // Scale 1 gives 5 wide and 3 high; scale 1.25 rounds to 6, becomes 7 and is 4 high.
        int wide = std::max(3, qRound(5 * button.scale)) | 1;
        // The limit leaves out the frame's two pixels on each side, again made odd: a button 8
        // wide allows 5. On a button too small for its frame the limits stop at 1, so the triangle
        // keeps a positive size.
        wide = std::min(wide, std::max(1, (width - 4) | 1));
        const int high = std::min((wide + 1) / 2, std::max(1, height - 4));
        // While the button is held, the arrow moves one pixel right and down along with the sunken
        // frame.
        const QPointF centre = QRectF(button.rect).center() + QPointF(shift, shift);
        const double top = centre.y() - high / 2.0;
        QPolygonF triangle;
        if (button.up)
            triangle << QPointF(centre.x(), top) << QPointF(centre.x() + wide / 2.0, top + high)
                     << QPointF(centre.x() - wide / 2.0, top + high);
        else
            triangle << QPointF(centre.x() - wide / 2.0, top)
                     << QPointF(centre.x() + wide / 2.0, top) << QPointF(centre.x(), top + high);
        // Disabled is tested first, so a greyed arrow stays grey even while the pair has the
        // focus.
        const NamedColor arrow = !button.enabled ? NamedColor::clGrayText
            : button.focused                     ? NamedColor::clWhite
                                                 : NamedColor::clBtnText;
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(named(arrow));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPolygon(triangle);
        painter.restore();
    }

    // An arrow of the window's spin buttons, which shows the pair's keyboard focus.
    void drawSpinArrow(
        const SpinButton &owner, const QStyleOptionToolButton &option, QPainter &painter)
    {
        // The focus is asked of the owning pair and not of the single arrow, so both arrows turn
        // navy together.
        drawArrowButton(painter,
            { option.rect, option.arrowType == Qt::UpArrow,
                option.state.testFlag(QStyle::State_Sunken),
                option.state.testFlag(QStyle::State_Enabled), showsFocusFrame(owner),
                owner.scale() },
            option.palette);
    }

    // Qt's own spin boxes: the base style's edit box with the classic arrows beside it.
    void drawSpinBox(const QStyleOptionSpinBox &box, QPainter &painter, const QStyle &base,
        const QStyle &style, const QWidget *widget)
    {
        // With both arrows taken out of the copy, the base style draws just the field. The call
        // goes to the base and not to this style, whose CC_SpinBox branch would lead straight back
        // here.
        QStyleOptionSpinBox edit = box;
        edit.subControls &= ~(QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown);
        base.drawComplexControl(QStyle::CC_SpinBox, &edit, &painter, widget);
        if (box.buttonSymbols == QAbstractSpinBox::NoButtons)
            return;
        const auto arrow = [&](QStyle::SubControl part, bool up,
                               QAbstractSpinBox::StepEnabledFlag step) {
            if (!(box.subControls & part))
                return;
            // State_Sunken describes the spin box as a whole; the active subcontrol tells which of
            // the two arrows is being held.
            const bool held
                = box.activeSubControls.testFlag(part) && box.state.testFlag(QStyle::State_Sunken);
            // An arrow is greyed as soon as its step is not allowed, for instance the upper one at
            // the maximum, even though the box itself is enabled.
            drawArrowButton(painter,
                { style.subControlRect(QStyle::CC_SpinBox, &box, part, widget), up, held,
                    box.state.testFlag(QStyle::State_Enabled) && box.stepEnabled.testFlag(step),
                    false, 1.0 },
                box.palette);
        };
        arrow(QStyle::SC_SpinBoxUp, true, QAbstractSpinBox::StepUpEnabled);
        arrow(QStyle::SC_SpinBoxDown, false, QAbstractSpinBox::StepDownEnabled);
    }

    // Qt's own tabs on top of their pages: raised, with the highlight on the left and top and the
    // shadow on the right; the selected tab stands two pixels taller and joins its page.
    void drawNorthTab(const QStyleOptionTab &tab, QPainter &painter)
    {
        const bool selected = tab.state.testFlag(QStyle::State_Selected);
        QRect r = tab.rect;
        // An unselected tab gives up its top two rows. The selected one instead spreads two pixels
        // to either side over its neighbours and one pixel down, over the edge of the page.
        if (!selected)
            r.setTop(r.top() + 2);
        else
            r.adjust(-2, 0, 2, 1);
        painter.save();
        painter.fillRect(r.adjusted(1, 1, -1, 0), tab.palette.color(QPalette::Button));
        painter.setPen(named(NamedColor::clBtnHighlight));
        // The left line starts two pixels down and the top line two pixels in, and the single
        // pixel at (1,1) joins them, which cuts the corner. The right side does the same in the
        // frame colour, with the shadow one column further in.
        painter.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.top() + 1);
        painter.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        painter.setPen(named(NamedColor::clWindowFrame));
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
        painter.setPen(named(NamedColor::clBtnShadow));
        painter.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
        painter.restore();
    }

    // The colour button draws itself in the classic way: a black frame while it is the default
    // button or has the focus, the two-pixel raised frame (a one-pixel shadow while held), the face
    // in its back colour and the caption condensed on one line.
    void drawColorButton(const TColorButton &button, const QStyleOptionButton &option,
        QPainter &painter, const QStyle &style)
    {
        const bool selected = option.state.testFlag(QStyle::State_Sunken);
        const bool focused = option.state.testFlag(QStyle::State_HasFocus);
        const bool framed = focused || option.features.testFlag(QStyleOptionButton::DefaultButton);
        const QRect item = option.rect;
        QRect face = item;
        painter.save();
        if (framed) {
            painter.setPen(named(NamedColor::clWindowFrame));
            painter.setBrush(Qt::NoBrush);
            // drawRect with a thin pen reaches one pixel beyond the width it is given, so the
            // rectangle is shortened by one: a face of 50 pixels is passed as 49 and outlined
            // exactly.
            painter.drawRect(face.adjusted(0, 0, -1, -1));
            face.adjust(1, 1, -1, -1);
        }
        if (selected) {
            painter.setPen(named(NamedColor::clBtnShadow));
            painter.setBrush(named(NamedColor::clBtnFace));
            painter.drawRect(face.adjusted(0, 0, -1, -1));
            face.adjust(1, 1, -1, -1);
            // Moving the face also moves the caption, since both are laid out in this rectangle;
            // that is what makes the button look pressed.
            face.translate(1, 1);
        } else {
            // The frame takes the inner highlight from the widget's own button role, not the face.
            drawButtonFrame(painter, face, button.palette(), false, nullptr);
            face.adjust(2, 2, -2, -2);
        }
        painter.fillRect(face, option.palette.color(QPalette::Button));

        const int flags = TColorButton::TextFlags;
        const QFont fitted = fittingFont(painter.font(), option.text, face.size(), flags);
        if (option.state.testFlag(QStyle::State_Enabled)) {
            painter.setPen(option.palette.color(QPalette::ButtonText));
            drawText(painter, fitted, face, flags, option.text);
        } else {
            // Greyed text: an etched highlight under the shadow-coloured caption.
            painter.setPen(named(NamedColor::clBtnHighlight));
            drawText(painter, fitted, face.translated(1, 1), flags, option.text);
            painter.setPen(named(NamedColor::clBtnShadow));
            drawText(painter, fitted, face, flags, option.text);
        }
        painter.restore();

        if (framed && focused) {
            QStyleOptionFocusRect focus;
            // Assigning the base part brings over the state and the palette, but the button's
            // rectangle too, so the inset one has to be set afterwards.
            focus.QStyleOption::operator=(option);
            const int inset = scaledPixels(&button, 4);
            focus.rect = item.adjusted(inset, inset, -inset, -inset);
            focus.backgroundColor = option.palette.color(QPalette::Button);
            // Going through drawPrimitive() leaves the decision to PE_FrameFocusRect, which shows
            // the frame only once the keyboard is in use.
            style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
        }
    }

    // The picture button's picture and caption, which the base style's label can neither wrap
    // nor put one above the other.
    void drawPictureButtonLabel(const BitBtn &button, const QStyleOption &option, QPainter &painter)
    {
        const bool enabled = option.state.testFlag(QStyle::State_Enabled);
        // placement() has already moved both rectangles for a button that is held, so nothing is
        // shifted here.
        const BitBtn::Placement placement = button.placement();
        if (!placement.glyph.isEmpty())
            button.icon().paint(&painter, placement.glyph, Qt::AlignCenter,
                enabled ? QIcon::Normal : QIcon::Disabled);
        painter.save();
        // The group is chosen from the option's state and not from the palette's current one, so a
        // button in an inactive window keeps its active colour.
        painter.setPen(option.palette.color(
            enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        drawFittingText(painter, placement.text, button.textFlags(), button.text());
        painter.restore();
    }

    // The tabs of a strip hanging from a line along its top: each leans in by `slant` at the
    // bottom like a card in a file; the selected one reaches lower and merges with the strip.
    void drawHangingTab(const QStyleOptionTab &tab, QPainter &painter, int slant)
    {
        const QRect r = tab.rect;
        QPolygon outline;
        // With a slant of 5, a tab from 0 to 49 runs from 5 to 44 at its bottom. Drawing it as a
        // polygon also closes the outline along the top edge.
        outline << r.topLeft() << QPoint(r.left() + slant, r.bottom())
                << QPoint(r.right() - slant, r.bottom()) << r.topRight();
        painter.save();
        painter.setPen(named(NamedColor::clBtnShadow));
        painter.setBrush(tab.state.testFlag(QStyle::State_Selected)
                ? tab.palette.color(QPalette::Window)
                : tab.palette.color(QPalette::Base));
        painter.drawPolygon(outline);
        painter.restore();
    }

    void drawTabLine(const QStyleOptionTabBarBase &base, QPainter &painter)
    {
        painter.save();
        painter.setPen(named(NamedColor::clBtnShadow));
        const QRect &strip = base.rect;
        const QRect &tab = base.selectedTabRect;
        // The line leaves out the stretch over the selected tab, so that the tab appears open
        // towards what lies above it. With no selected tab it runs the whole way.
        if (tab.isValid()) {
            painter.drawLine(strip.left(), strip.top(), tab.left(), strip.top());
            painter.drawLine(tab.right(), strip.top(), strip.right(), strip.top());
        } else {
            painter.drawLine(strip.topLeft(), strip.topRight());
        }
        painter.restore();
    }

} // namespace

// The proxy owns the Fusion style it is given. Requests that Fusion makes for parts of a control
// come back through this class, which is how the overrides also reach elements inside controls
// that Fusion draws.
ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    // This element belongs to this style and the base has no drawing for it, so the branch returns
    // even if the option is of another type. Whether the frame should show has been settled by the
    // caller; no keyboard test is made here.
    if (element == PE_FocusFrame) {
        if (const auto *focus = qstyleoption_cast<const FocusFrameOption *>(option))
            drawFocusFrame(*painter, focus->rect, focus->background, focus->scale);
        return;
    }
    switch (element) {
    case PE_FrameFocusRect:
        // Only once the user works the window by keyboard: for the window's controls from
        // the first key pressed in it, for Qt's own widgets once the focus moved by keyboard.
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
            focus != nullptr
            && (dynamic_cast<const ControlState *>(widget)
                    ? showsFocusFrame(*widget)
                    : bool(focus->state & State_KeyboardFocusChange))) {
            // An option without a valid background falls back to the window colour, since the ink
            // is chosen by contrast with it.
            const QColor background = focus->backgroundColor.isValid()
                ? focus->backgroundColor
                : focus->palette.color(QPalette::Window);
            // Widening by one offsets the inset that drawFocusFrame() makes, so at scale 1 the
            // dots lie on the outermost pixels of the requested rectangle.
            drawFocusFrame(
                *painter, focus->rect.adjusted(-1, -1, 1, 1), background, scaleOf(widget));
        }
        return;
    case PE_IndicatorRadioButton:
        drawRadioIndicator(*painter, *option, scaleOf(widget));
        return;
    case PE_IndicatorCheckBox:
        drawCheckIndicator(*painter, *option);
        return;
    case PE_FrameTabWidget:
        // The page under the tabs: the classic raised two-pixel frame.
        drawButtonFrame(*painter, option->rect, option->palette, false, nullptr);
        return;
    case PE_FrameGroupBox:
        drawGroupFrame(*painter, option->rect.adjusted(0, 0, -1, -1), 1);
        return;
    // Only a strip of triangular tabs below its page gets the classic line; for other shapes the
    // base style draws its own.
    case PE_FrameTabBarBase:
        if (const auto *base = qstyleoption_cast<const QStyleOptionTabBarBase *>(option);
            base && base->shape == QTabBar::TriangularSouth) {
            drawTabLine(*base, *painter);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element == CE_Panel) {
        if (const auto *panel = qstyleoption_cast<const PanelOption *>(option)) {
            painter->fillRect(panel->rect, panel->face);
            // The inner bevel goes into what the outer one leaves: a panel of 100 by 40 with an
            // edge of 1 has its inner bevel in 98 by 38. Without an outer bevel insideBevel()
            // returns the full rectangle and the inner one moves to the rim.
            drawBevel(*painter, panel->rect, panel->outer, panel->edge);
            drawBevel(*painter, insideBevel(panel->rect, panel->outer, panel->edge), panel->inner,
                panel->edge);
            if (!panel->text.isEmpty()) {
                painter->save();
                painter->setPen(panel->textColor);
                drawFittingText(*painter, panel->textRect, panel->textFlags, panel->text);
                painter->restore();
            }
        }
        return;
    }
    switch (element) {
    case CE_RadioButton:
        if (const auto *item = dynamic_cast<const RadioItem *>(widget)) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                drawRadioItem(*item, *button, *painter);
                return;
            }
        }
        break;
    // For a picture button only the label is replaced. The base style draws the button's body and
    // then asks for the label through the proxy, which arrives here.
    case CE_PushButtonLabel:
        if (const auto *button = dynamic_cast<const BitBtn *>(widget)) {
            drawPictureButtonLabel(*button, *option, *painter);
            return;
        }
        break;
    // The colour button is replaced as a whole, body and label together, so the base style takes
    // no part in it.
    case CE_PushButton:
        if (const auto *button = dynamic_cast<const TColorButton *>(widget)) {
            if (const auto *face = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                drawColorButton(*button, *face, *painter, *this);
                return;
            }
        }
        break;
    case CE_TabBarTabShape:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            if (tab->shape == QTabBar::TriangularSouth) {
                // A minimum of 0 lets the slant disappear at a very small scale. The label branch
                // below must use the same value, or the text would run into the slanted edges.
                drawHangingTab(*tab, *painter, scaledPixels(widget, ClassicStyle::TabSlant, 0));
                return;
            }
            if (tab->shape == QTabBar::RoundedNorth) {
                drawNorthTab(*tab, *painter);
                return;
            }
        }
        break;
    case CE_TabBarTabLabel:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
            tab && tab->shape == QTabBar::TriangularSouth) {
            // Clear of the slanted edges, condensed as it needs.
            const int slant = scaledPixels(widget, ClassicStyle::TabSlant, 0);
            painter->save();
            painter->setPen(tab->palette.color(QPalette::WindowText));
            drawFittingText(*painter, tab->rect.adjusted(slant, 0, -slant, 0),
                Qt::AlignCenter | Qt::TextSingleLine, tab->text);
            painter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    switch (control) {
    case CC_GroupBox:
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            if (const auto *group = dynamic_cast<const RadioGroup *>(widget)) {
                drawRadioGroup(*group, *box, *painter);
                return;
            }
            // A group box with a check box in its title is left to the base style, because
            // drawGroupBox() draws a title and nothing else.
            if (!(box->subControls & SC_GroupBoxCheckBox)) {
                drawGroupBox(*box, *painter, *this, widget);
                return;
            }
        }
        break;
    case CC_ToolButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            // The arrows of a spin button are tool buttons that are its direct children, so the
            // parent tells them from other tool buttons. The test for a null widget must come
            // before the parent is asked for.
            if (const auto *owner
                = dynamic_cast<const SpinButton *>(widget ? widget->parentWidget() : nullptr)) {
                drawSpinArrow(*owner, *button, *painter);
                return;
            }
            if (dynamic_cast<const SpeedButton *>(widget)) {
                // The flat button's own dotted frame, not the base style's.
                QStyleOptionToolButton flat = *button;
                // Without the focus flag the base style draws no focus mark of its own, and the
                // dotted frame is added afterwards on top of the finished button.
                flat.state &= ~State_HasFocus;
                QProxyStyle::drawComplexControl(control, &flat, painter, widget);
                if (showsFocusFrame(*widget))
                    drawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), widget);
                return;
            }
        }
        break;
    case CC_SpinBox:
        if (const auto *box = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) {
            drawSpinBox(*box, *painter, *baseStyle(), *this, widget);
            return;
        }
        break;
    case CC_Slider:
        if (dynamic_cast<const TrackBar *>(widget)) {
            // The base style draws the slider first, so that the focus frame lies over it and is
            // not painted away.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            if (showsFocusFrame(*widget))
                drawFocusFrame(*painter, option->rect, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QPalette ClassicStyle::standardPalette() const
{
    // keepClassicPalette() takes the roles a window has not set from here, when this is the
    // window's style.
    return baseStyle()->standardPalette();
}

void ClassicStyle::polish(QWidget *widget)
{
    // The base style goes first, so that the palette set below has the last word. This runs for
    // every control in a window, and keepClassicPalette() acts on the first of them.
    QProxyStyle::polish(widget);
    // A window of the classic controls keeps the colours it was designed in.
    if (ControlState::of(widget))
        keepClassicPalette(*widget->window());
}

void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect,
    const QColor &background, double scale)
{
    FocusFrameOption focus;
    // initFrom() also fills in the rectangle, with the whole widget, so the caller's values have
    // to be assigned after it.
    focus.initFrom(&widget);
    focus.rect = rect;
    focus.background = background;
    focus.scale = scale;
    // The request goes through the widget's own style, so a style that does not know PE_FocusFrame
    // decides for itself what to do with it.
    widget.style()->drawPrimitive(ClassicStyle::PE_FocusFrame, &focus, &painter, &widget);
}

void installClassicStyle(QApplication &application)
{
    Q_UNUSED(application);
    // The application takes ownership of the style. setStyle() is static, which leaves the
    // parameter with one use: a caller must have an application to pass.
    QApplication::setStyle(new ClassicStyle);
}

void keepClassicPalette(QWidget &window)
{
    constexpr char Kept[] = "zonerad_classicPalette";
    if (window.property(Kept).toBool())
        return;
    // The mark is set before the palette is changed, so that a further polish in the course of
    // that change finds the work done and returns.
    window.setProperty(Kept, true);
    // The window's own colours stay; every other role is the classic one, so that none
    // follows the platform's palette through the application's.
    QPalette palette = window.palette().resolve(window.style()->standardPalette());
    // With every bit set, each role counts as chosen for this window. A later change of the
    // application's palette then replaces none of them, which the merged colours alone would not
    // prevent.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    window.setPalette(palette);
}

} // namespace ui
