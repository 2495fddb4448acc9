#pragma once

// The classic desktop look, set once for the whole application so that the window's own
// controls and Qt's widgets (buttons, bars, message boxes, the report window) are drawn by one
// style whatever the platform offers. It works over Qt's Fusion style, whose push buttons, edit
// boxes, lists, scroll bars and sliders the window was designed with, and draws the rest in the
// classic way: raised and lowered bevels, round radio and square check indicators, etched group
// frames, dotted focus frames, spin arrows and hanging tabs.
//
// The window's controls scale their edges with the window (ControlState::scale()); the style
// reads that scale from the widget it draws, so that one look serves every window size.

#include <QColor>
#include <QProxyStyle>
#include <QStyleOption>

#include "ui/controls/bevel.h"

class QApplication;
class QPainter;

namespace ui
{

class ClassicStyle : public QProxyStyle
{
public:
    // The parts of the classic look that Qt has no element for.
    // The dotted frame of the control with the keyboard focus (FocusFrameOption).
    static constexpr PrimitiveElement PE_FocusFrame = PrimitiveElement(PE_CustomBase + 1);
    // A panel (PanelOption): its face, its outer and inner bevels and its caption.
    static constexpr ControlElement CE_Panel = ControlElement(CE_CustomBase + 1);
    // How far the hanging tabs (QTabBar::TriangularSouth) lean in at the bottom, at the
    // design size; their text stands clear of the slant.
    static constexpr int TabSlant = 3;

    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
    // The light palette the window was designed in; a window that keeps its colours whatever
    // the platform's palette sets this one on itself.
    QPalette standardPalette() const override;
    // A window holding the classic controls keeps the classic palette (keepClassicPalette).
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};

struct FocusFrameOption : QStyleOption {
    enum { Type = SO_CustomBase + 1, Version = 1 };
    FocusFrameOption()
        : QStyleOption(Version, Type)
    {
    }

    // The frame is dotted in black or white, whichever stands out on this.
    QColor background;
    // The window's scale, which widens the dots.
    double scale = 1.0;
};

struct PanelOption : QStyleOption {
    enum { Type = SO_CustomBase + 2, Version = 1 };
    PanelOption()
        : QStyleOption(Version, Type)
    {
    }

    QColor face;
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int edge = 1;
    // Drawn condensed as far as it needs to fit textRect.
    QString text;
    QRect textRect;
    int textFlags = 0;
    QColor textColor;
};

// Has the style draw the dotted focus frame just inside `rect` of `widget`, in black or white,
// whichever stands out on `background`, widened with the window's `scale`.
void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect,
    const QColor &background, double scale);

// Sets the classic style for `application`.
void installClassicStyle(QApplication &application);

// The classic palette on `window` and the widgets in it, so that a platform in another
// palette (a dark one) leaves its designed colours as they are. Windows of Qt's own widgets
// alone (the report window) follow the platform's palette.
void keepClassicPalette(QWidget &window);

} // namespace ui
