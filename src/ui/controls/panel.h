#pragma once

// A rectangular panel: read-out (its caption), clickable indicator (its
// colour), button and container of other controls, all in one.
//
// A panel used as a button takes the keyboard focus by Tab only (a click
// leaves the focus where it was, as it always has), shows it with a dotted
// frame, and takes Space or Enter as a click.

#include <functional>

#include <QWidget>

#include "ui/controls/bevel.h"
#include "ui/controls/controlstate.h"

namespace ui {

class Panel : public QWidget, public ControlState {
public:
    explicit Panel(const QString &name, QWidget *parent = nullptr);

    // The outer edge defaults to raised, the inner one to none.
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel);

    // Horizontal placement of the caption; it is always centred vertically.
    Qt::Alignment captionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // A double click runs onClick for its first click, then onDoubleClick.
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    // The focus moved into the panel's children, or out of them.
    std::function<void()> onEnter;
    std::function<void()> onExit;

    bool userClick();
    bool userDoubleClick();

    // Whether the panel acts on a click (or a double click) at all.
    bool takesClicks() const { return onClick || onDoubleClick; }
    // Where the caption is drawn: inside the edges, less the ends that a
    // control laid over the panel covers.
    QRect captionRect() const;
    QList<ShownText> shownTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void applyColors() override;

private:
    int captionFlags() const;
    QString shownCaption() const override { return shownText(caption()); }
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    Qt::Alignment m_captionAlignment = Qt::AlignHCenter;
    bool m_wordWrap = false;
    // Set by a plain press, not by the press that makes a double click, so
    // that the release after a double click is no second click.
    bool m_pressed = false;
};

} // namespace ui
