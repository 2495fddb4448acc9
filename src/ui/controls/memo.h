#pragma once

// A block of text lines shown on a coloured ground, each line wrapped at the
// memo's width, left-aligned or centred, inside the classic style's bevels. A
// memo that acts on a click takes Space or Enter as one when it has the focus.

#include <QFrame>
#include <QStringList>

#include "ui/controls/bevel.h"
#include "ui/controls/controlstate.h"

namespace ui
{

class Memo : public QFrame, public ControlState
{
    Q_OBJECT
public:
    explicit Memo(const QString &name, QWidget *parent = nullptr);

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList &lines);
    QStringList items() const override { return m_lines; }
    // The lines joined by line breaks.
    QString caption() const override;
    void setCaption(const QString &caption) override;

    bool centred() const { return m_centred; }
    void setCentred(bool centred);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);

    bool userClick();
    // Whether the memo acts on a click: something listens to clicked().
    bool takesClicks() const;

    QList<ShownText> shownTexts() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void applyColors() override;

private:
    // Each line and the room left for it below the lines before it.
    QList<ShownText> placeLines() const;
    QStringList m_lines;
    bool m_centred = false;
    bool m_pressed = false;
    Bevel m_bevelOuter = Bevel::None;
};

} // namespace ui
