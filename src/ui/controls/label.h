#pragma once

// A text on the window: transparent over its parent unless given a colour of
// its own, left-aligned at the top by default. A text longer than the label is
// condensed to fit rather than cut.

#include <QLabel>

#include "ui/controls/controlstate.h"

namespace ui
{

class Label : public QLabel, public ControlState
{
public:
    explicit Label(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;
    // The caption translated, which the control shows as its text.
    QString shownCaption() const override;

    // Transparent until a colour is set; then the colour fills the label.
    ControlColor color() const override;
    void setColor(ControlColor color) override;
    bool isTransparent() const { return !m_hasColor; }
    void setTransparent();

    // With AutoSize the label fits its text whenever the caption or font
    // changes (only its height when it wraps words). On by default.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    QList<ShownText> shownTexts() const override;

protected:
    Label(const QString &name, QWidget *parent, engine::ControlKind kind);
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void applyColors() override;

private:
    // The caption as the program set it; the control's text is its translation.
    QString m_caption;
    void fitText();
    int textFlags() const;

    bool m_hasColor = false;
    bool m_autoSize = true;
};

} // namespace ui
