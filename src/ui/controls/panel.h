#pragma once

// A rectangular panel: read-out (its caption), clickable indicator (its
// colour), button and container of other controls, all in one.
//
// A panel used as a button takes the keyboard focus by Tab only (a click
// leaves the focus where it was, as it always has), shows it with a dotted
// frame, and takes Space or Enter as a click. It is a button to Qt, which
// reports its clicks (clicked()); the classic style draws it.

#include <QAbstractButton>

#include "ui/controls/bevel.h"
#include "ui/controls/controlstate.h"

namespace ui
{

class Panel : public QAbstractButton, public ControlState
{
    Q_OBJECT
public:
    explicit Panel(const QString &name, QWidget *parent = nullptr);

    // The outer edge defaults to raised, the inner one to none.
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);

    // Horizontal placement of the caption; it is always centred vertically.
    Qt::Alignment captionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    void setCaption(const QString &caption) override;

    bool userClick();
    bool userDoubleClick();

    // Whether the panel acts on a click (or a double click) at all: something
    // listens to clicked() or doubleClicked().
    bool takesClicks() const;
    // Where the caption is drawn: inside the edges, less the ends that a
    // control laid over the panel covers.
    QRect captionRect() const;
    QList<ShownText> shownTexts() const override;

signals:
    // A double click is reported as clicked() for its first click, then as this.
    void doubleClicked();
    // The focus moved into the panel's children, or out of them.
    void focusEntered();
    void focusLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void applyColors() override;

private:
    int captionFlags() const;
    // The caption translated, once for each caption rather than at every paint.
    QString shownCaption() const override { return m_shownCaption; }
    QString m_shownCaption;
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    Qt::Alignment m_captionAlignment = Qt::AlignHCenter;
    bool m_wordWrap = false;
};

} // namespace ui
