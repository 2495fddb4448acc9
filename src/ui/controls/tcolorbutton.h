#pragma once

// A push button whose face colour, caption colour and mouse-over colour can be
// chosen. The classic style draws it: a frame, the face filled with BackColor,
// and the caption on one line, centred (a long caption is condensed, never
// wrapped). With the focus, Space, Return and Enter click it.

#include <QPushButton>

#include "ui/controls/controlstate.h"

namespace ui
{

class TColorButton : public QPushButton, public ControlState
{
public:
    explicit TColorButton(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;
    // The caption translated, which the control shows as its text.
    QString shownCaption() const override;

    // Each setter repaints only when the value changes.
    ControlColor backColor() const { return m_backColor; }
    void setBackColor(ControlColor color);
    ControlColor foreColor() const { return m_foreColor; }
    void setForeColor(ControlColor color);
    ControlColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(ControlColor color);

    // The face colour and the caption colour.
    ControlColor color() const override { return m_backColor; }
    void setColor(ControlColor color) override { setBackColor(color); }
    ControlColor fontColor() const override { return m_foreColor; }
    void setFontColor(ControlColor color) override { setForeColor(color); }

    bool userClick();
    bool userHoverEnter();
    bool userHoverLeave();

    QList<ShownText> shownTexts() const override;
    static constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The face and caption colours as the style's button and button text.
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    // The caption as the program set it; the control's text is its translation.
    QString m_caption;
    // The face inside the frames, where the caption is drawn.
    QRect faceRect() const;

    ControlColor m_backColor { engine::NamedColor::clBtnFace };
    ControlColor m_foreColor { engine::NamedColor::clBtnText };
    ControlColor m_hoverColor { engine::NamedColor::clBtnFace };
    // BackColor as it was when the mouse came in; the mouse leaving restores
    // it even when BackColor was changed meanwhile.
    ControlColor m_savedBackColor { engine::NamedColor::clBtnFace };
};

} // namespace ui
