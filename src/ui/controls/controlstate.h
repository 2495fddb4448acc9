#pragma once

// What every control of the window offers whatever its kind, so that the
// window (which reaches controls by their layout names) and the state dump can
// treat them alike. Each control is a QWidget that also implements this
// interface; the widget's object name is the control's name.

#include <QList>
#include <QString>
#include <QStringList>

#include "engine/controlid.h"
#include "ui/controls/controlcolor.h"

class QObject;
class QWidget;

namespace ui {

class ControlState {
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

    // The hint is the widget's tool tip.
    QString hint() const;
    void setHint(const QString &hint);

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
    // Track bar position; other kinds have none.
    virtual int position() const { return 0; }

protected:
    // Puts color() and fontColor() on screen. The default uses the palette's
    // window and text roles; controls that paint themselves override it.
    virtual void applyColors();

private:
    QWidget *m_self;
    engine::ControlKind m_kind;
    QString m_caption;
    ControlColor m_color{engine::NamedColor::clBtnFace};
    ControlColor m_fontColor{engine::NamedColor::clWindowText};
};

} // namespace ui
