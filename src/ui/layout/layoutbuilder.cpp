/*
 * Creates the window's controls and gives them their look. Nearly every builder method takes the
 * same path: construct the control under its parent with its layout name, fill in its content,
 * then let registerControl place it and enter it in the registry; charts alone have an entry call
 * of their own. The caller gets a reference and applies the setters at the end of the file. The
 * setters work on ControlState, so they serve any kind of control. Fonts depend on a ratio stored
 * on the window, which has to be set before the controls are given their fonts.
 */
#include "ui/layout/layoutbuilder.h"

#include <QVariant>
#include <QWidget>

#include "ui/charts/chart.h"
#include "ui/controlregistry.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/designfont.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/statictext.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"

namespace ui
{

// Layout strings are read as UTF-8, so captions and hints may hold characters beyond ASCII. Qt
// turns a null pointer into a null, and so empty, QString.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString qControlName(engine::Control name)
{
    // A string_view need not end in a zero byte, so the length is passed along with the data.
    const std::string_view view = engine::controlName(name);
    return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
}

// Callers pass the same object twice, once as ControlState for the registry and once as QWidget
// for the geometry. The registry is given a plain pointer.
void LayoutBuilder::registerControl(
    engine::Control name, ControlState &control, QWidget &widget, QRect place)
{
    widget.setGeometry(place);
    m_registry.add(name, &control);
}

// The caption is set before registration, so the registry is handed a control that already has its
// text. The object is created with new and handed to its parent, so the reference returned must
// not be deleted by the caller.
Panel &LayoutBuilder::panel(engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *p = new Panel(qControlName(name), parent);
    p->setCaption(text(caption));
    registerControl(name, *p, *p, place);
    return *p;
}

// Auto-sizing goes off first and the geometry comes last, so the size from the layout is the one
// that stays.
Label &LayoutBuilder::label(engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *l = new Label(qControlName(name), parent);
    // Placed by the layout: no fitting to the caption first.
    l->setAutoSize(false);
    l->setCaption(text(caption));
    registerControl(name, *l, *l, place);
    return *l;
}

StaticText &LayoutBuilder::staticText(
    engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *t = new StaticText(qControlName(name), parent);
    // Placed by the layout: no fitting to the caption first.
    t->setAutoSize(false);
    t->setCaption(text(caption));
    registerControl(name, *t, *t, place);
    return *t;
}

// The column count is set before the items, so it is already known when they arrive.
RadioGroup &LayoutBuilder::radioGroup(engine::Control name, QWidget *parent, QRect place,
    const char *caption, const QStringList &items, int columns)
{
    auto *g = new RadioGroup(qControlName(name), parent);
    g->setCaption(text(caption));
    g->setColumns(columns);
    g->setItems(items);
    registerControl(name, *g, *g, place);
    return *g;
}

SpinButton &LayoutBuilder::spinButton(engine::Control name, QWidget *parent, QRect place)
{
    auto *s = new SpinButton(qControlName(name), parent);
    registerControl(name, *s, *s, place);
    return *s;
}

// Only creates, places and registers: range, ticks and position are the caller's task, as in
// towerHeightBar.
TrackBar &LayoutBuilder::trackBar(engine::Control name, QWidget *parent, QRect place)
{
    auto *t = new TrackBar(qControlName(name), parent);
    registerControl(name, *t, *t, place);
    return *t;
}

TabSet &LayoutBuilder::tabSet(
    engine::Control name, QWidget *parent, QRect place, const QStringList &tabs)
{
    auto *t = new TabSet(qControlName(name), parent);
    t->setTabs(tabs);
    registerControl(name, *t, *t, place);
    return *t;
}

ListBox &LayoutBuilder::listBox(
    engine::Control name, QWidget *parent, QRect place, const QStringList &items)
{
    auto *l = new ListBox(qControlName(name), parent);
    l->setItems(items);
    registerControl(name, *l, *l, place);
    return *l;
}

Memo &LayoutBuilder::memo(
    engine::Control name, QWidget *parent, QRect place, const QStringList &lines)
{
    auto *m = new Memo(qControlName(name), parent);
    m->setLines(lines);
    registerControl(name, *m, *m, place);
    return *m;
}

Edit &LayoutBuilder::edit(engine::Control name, QWidget *parent, QRect place)
{
    auto *e = new Edit(qControlName(name), parent);
    registerControl(name, *e, *e, place);
    return *e;
}

Button &LayoutBuilder::button(
    engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *b = new Button(qControlName(name), parent);
    b->setCaption(text(caption));
    registerControl(name, *b, *b, place);
    return *b;
}

BitBtn &LayoutBuilder::bitBtn(
    engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *b = new BitBtn(qControlName(name), parent);
    b->setCaption(text(caption));
    registerControl(name, *b, *b, place);
    return *b;
}

SpeedButton &LayoutBuilder::speedButton(
    engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *b = new SpeedButton(qControlName(name), parent);
    b->setCaption(text(caption));
    registerControl(name, *b, *b, place);
    return *b;
}

TColorButton &LayoutBuilder::colorButton(
    engine::Control name, QWidget *parent, QRect place, const char *caption)
{
    auto *b = new TColorButton(qControlName(name), parent);
    b->setCaption(text(caption));
    registerControl(name, *b, *b, place);
    return *b;
}

// Does not go through registerControl: a chart is entered with addChart, so the geometry is set
// here. Its series are registered separately by the caller.
Chart &LayoutBuilder::chart(engine::Control name, QWidget *parent, QRect place)
{
    auto *c = new Chart(qControlName(name), parent);
    c->setGeometry(place);
    m_registry.addChart(name, c);
    return *c;
}

namespace
{
    // The key of a dynamic property on the window, written by setLayoutFontRatio and read by
    // setFont; both must use this one name.
    constexpr const char *LayoutFontRatioProperty = "layoutFontRatio";
} // namespace

// The ratio is looked up on the top-level window at the moment of the call, so the control must
// already have its parent there. Without a stored ratio 1.0 applies. With 1.5 stored, Arial11 is
// handed over as an 11 pixel design font together with the 1.5.
void setFont(ControlState &control, FontSpec font)
{
    QWidget *widget = control.widget();
    const QVariant ratio = widget->window()->property(LayoutFontRatioProperty);
    setDesignFont(widget, windowFont(QString::fromLatin1(font.family), font.pixels, font.bold),
        ratio.isValid() ? ratio.toDouble() : 1.0);
}

// A ratio of exactly 1.0 stores an invalid QVariant, which makes Qt remove the property, and
// setFont then falls back to 1.0. Pass the top-level window itself: a ratio stored on a child
// widget is not seen by setFont.
void setLayoutFontRatio(QWidget *window, double ratio)
{
    window->setProperty(LayoutFontRatioProperty, ratio == 1.0 ? QVariant() : QVariant(ratio));
}

void setFontColor(ControlState &control, ControlColor color)
{
    control.setFontColor(color);
}

void setHint(ControlState &control, const char *hint)
{
    control.setHint(text(hint));
}

// Clears the control's own visibility flag and leaves it registered.
void hide(ControlState &control)
{
    control.setOwnVisible(false);
}

} // namespace ui
