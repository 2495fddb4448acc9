#pragma once

// What every control of the window offers whatever its kind, so that the
// window (which reaches controls by their layout names) and the state dump can
// treat them alike. Each control is a QWidget that also implements this
// interface; the widget's object name is the control's name.

#include <functional>

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "engine/controlid.h"
#include "ui/controls/controlcolor.h"

class QObject;
class QWidget;

namespace ui
{

// A text a control shows, with the box it is drawn into (in the control's
// coordinates), its font and its Qt alignment and text flags, so that a check
// can tell whether the text fits the room it is given.
struct ShownText {
    QString text;
    QRect box;
    QFont font;
    int flags = 0;
    // Whether the control draws the text condensed when it would not fit
    // (see textfit.h); a text the style draws is shown in its font as it is.
    bool condensed = false;
};

// A text of the window as the user reads it: in the user's language where the window's
// translation (context "Window") has it, else the text itself. The program works with the
// text; only what is drawn and read out is translated. The report looks its texts up the same
// way in a context of its own ("Report").
QString shownText(const QString &text, const char *context = "Window");
// Every translator the program installs is told here, and again when it goes; while there is
// none, shownText gives every text as it is without looking it up.
void translatorInstalled();
void translatorRemoved();

class ControlState
{
public:
    ControlState(QWidget *self, engine::ControlKind kind);
    virtual ~ControlState();
    ControlState(const ControlState &) = delete;
    ControlState &operator=(const ControlState &) = delete;

    // The control behind a widget, or null for a widget that is no control.
    static ControlState *of(QObject *object);
    // The control named `name` among the descendants of `root`, or null.
    static ControlState *find(const QWidget *root, const QString &name);
    // Every control below `root`, depth first in creation order.
    static QList<ControlState *> allIn(const QWidget *root);

    QWidget *widget() const { return m_self; }
    QString name() const;
    engine::ControlKind kind() const { return m_kind; }

    virtual QString caption() const;
    virtual void setCaption(const QString &caption);
    // The caption as the user reads it: in the user's language where the kind of control shows
    // its caption translated (shownText), else the caption itself.
    virtual QString shownCaption() const { return caption(); }

    // The control's own visibility flag, readable whatever its parent shows.
    bool ownVisible() const;
    void setOwnVisible(bool visible);
    // The control's own enabled flag; a disabled parent does not clear it.
    bool ownEnabled() const;
    void setOwnEnabled(bool enabled);

    virtual ControlColor color() const;
    virtual void setColor(ControlColor color);
    virtual ControlColor fontColor() const;
    virtual void setFontColor(ControlColor color);

    // The hint is the widget's tool tip; assistive technology reads it as the
    // control's description.
    QString hint() const;
    // The hint as the user reads it.
    QString shownHint() const;
    void setHint(const QString &hint);

    // What assistive technology reads as the control's name: its caption; for
    // a control with a label beside it (a read-out, an indicator, a spin
    // button), the label's name followed by the caption; or a title given by
    // the window in place of the label. A state that only a colour shows is
    // added after a comma ("ARPNSA standard, chosen"). Never empty: a control
    // with nothing else to go by is named by its hint.
    QString accessibleName() const;
    void setAccessibleLabel(const ControlState *label) { m_accessibleLabel = label; }
    void setAccessibleTitle(const QString &title);
    // Says the state the control's colour shows, or nothing.
    void setAccessibleState(std::function<QString(const ControlState &)> state);

    // Stacking among the siblings of the same parent.
    void bringToFront();
    void sendToBack();

    // Selected item of a radio group, list box or tab strip (−1: none); other
    // kinds have none. Changing it from code runs the control's own handler,
    // exactly as a user click would, when the value changes.
    virtual int itemIndex() const { return -1; }
    virtual void setItemIndex(int /*index*/) { }
    // Items of a radio group or list box, tabs of a tab strip, lines of a memo.
    virtual QStringList items() const { return {}; }
    // The items as drawn, in the user's language where the control translates them.
    virtual QStringList shownItems() const { return items(); }
    // Track bar position; other kinds have none.
    virtual int position() const { return 0; }

    // The window's size against its design size, as the fonts follow it: the
    // control draws its edges, margins, indicators and arrows this much larger
    // or smaller. 1 at the design size.
    double scale() const { return m_scale; }
    virtual void setScale(double scale);
    // `designPixels` at the current scale, rounded, never below `minimum`.
    int scaled(int designPixels, int minimum = 1) const;
    // How the window's height stands to its design height, for a control that
    // places its parts down its height as the layout places controls.
    double verticalScale() const { return m_verticalScale; }
    void setVerticalScale(double scale) { m_verticalScale = scale > 0.0 ? scale : 1.0; }

    // Whether the control places the widgets inside it itself, so that the
    // window's resizing leaves them to it.
    virtual bool arrangesOwnChildren() const { return false; }

    // The texts the control shows now and where, for fitting checks; none by
    // default.
    virtual QList<ShownText> shownTexts() const { return {}; }

protected:
    // Puts color() and fontColor() on screen. The default uses the palette's
    // window and text roles; controls that paint themselves override it.
    virtual void applyColors();

private:
    QWidget *m_self;
    engine::ControlKind m_kind;
    QString m_caption;
    QString m_hint;
    ControlColor m_color { engine::NamedColor::clBtnFace };
    ControlColor m_fontColor { engine::NamedColor::clWindowText };
    double m_scale = 1.0;
    double m_verticalScale = 1.0;
    const ControlState *m_accessibleLabel = nullptr;
    QString m_accessibleTitle;
    std::function<QString(const ControlState &)> m_accessibleState;
};

} // namespace ui
