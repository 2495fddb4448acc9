#pragma once

// Builds the window's controls from the layout: each control is created with
// its layout name, parent, place and caption, registered, and then given its
// look with the small setters below.

#include <QRect>
#include <QString>
#include <QStringList>

#include "engine/controlid.h"
#include "ui/controls/controlcolor.h"

// Forward declarations are enough, as these types appear only as pointers and references. A source
// file that calls a control's own methods, or passes it as a ControlState, has to include that
// control's header.
class QWidget;

namespace ui
{

class BitBtn;
class Button;
class Chart;
class ControlRegistry;
class ControlState;
class Edit;
class Label;
class ListBox;
class Memo;
class Panel;
class RadioGroup;
class SpeedButton;
class SpinButton;
class StaticText;
class TabSet;
class TColorButton;
class TrackBar;

// The layout's fonts: face and height in pixels.
struct FontSpec {
    // Only the pointer is kept, so it must refer to text that outlives the FontSpec, as a string
    // literal does.
    const char *family;
    int pixels;
    bool bold = false;
};

inline constexpr FontSpec Arial9 { "Arial", 9 };
inline constexpr FontSpec Arial11 { "Arial", 11 };
inline constexpr FontSpec Arial11Bold { "Arial", 11, true };
inline constexpr FontSpec Arial12Bold { "Arial", 12, true };
inline constexpr FontSpec Arial13Bold { "Arial", 13, true };
inline constexpr FontSpec SansSerif11 { "MS Sans Serif", 11 };
inline constexpr FontSpec SansSerif11Bold { "MS Sans Serif", 11, true };
inline constexpr FontSpec SmallFonts9 { "Small Fonts", 9 };
inline constexpr FontSpec Tahoma11 { "Tahoma", 11 };

class LayoutBuilder
{
public:
    explicit LayoutBuilder(ControlRegistry &registry)
        : m_registry(registry)
    {
    }

    Panel &panel(engine::Control name, QWidget *parent, QRect place, const char *caption = "");
    Label &label(engine::Control name, QWidget *parent, QRect place, const char *caption);
    StaticText &staticText(engine::Control name, QWidget *parent, QRect place, const char *caption);
    RadioGroup &radioGroup(engine::Control name, QWidget *parent, QRect place, const char *caption,
        const QStringList &items, int columns = 1);
    SpinButton &spinButton(engine::Control name, QWidget *parent, QRect place);
    TrackBar &trackBar(engine::Control name, QWidget *parent, QRect place);
    TabSet &tabSet(engine::Control name, QWidget *parent, QRect place, const QStringList &tabs);
    ListBox &listBox(engine::Control name, QWidget *parent, QRect place, const QStringList &items);
    Memo &memo(engine::Control name, QWidget *parent, QRect place, const QStringList &lines);
    Edit &edit(engine::Control name, QWidget *parent, QRect place);
    Button &button(engine::Control name, QWidget *parent, QRect place, const char *caption);
    BitBtn &bitBtn(engine::Control name, QWidget *parent, QRect place, const char *caption);
    SpeedButton &speedButton(
        engine::Control name, QWidget *parent, QRect place, const char *caption);
    TColorButton &colorButton(
        engine::Control name, QWidget *parent, QRect place, const char *caption);
    Chart &chart(engine::Control name, QWidget *parent, QRect place);

    // Lets a caller register what the creators do not, namely the series of a chart.
    ControlRegistry &registry() { return m_registry; }

private:
    void registerControl(engine::Control name, ControlState &control, QWidget &widget, QRect place);

    ControlRegistry &m_registry;
};

// Look setters, applied after creation.
// The font is set at the layout font ratio of the control's window (see below).
void setFont(ControlState &control, FontSpec font);
// The ratio to their design at which the fonts of controls built in `window` from here on are
// set (1 unless set): the window's proportional resize keeps their design.
void setLayoutFontRatio(QWidget *window, double ratio);
void setFontColor(ControlState &control, ControlColor color);
void setHint(ControlState &control, const char *hint);
void hide(ControlState &control);

QString text(const char *utf8);
QString qControlName(engine::Control name);

} // namespace ui
