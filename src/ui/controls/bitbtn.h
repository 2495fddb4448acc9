#pragma once

// A push button with an optional picture beside or above its caption. An '&'
// in the caption marks the letter that clicks the button with Alt.

#include "ui/controls/button.h"

class QStyleOptionButton;

namespace ui {

class BitBtn : public Button {
public:
    explicit BitBtn(const QString &name, QWidget *parent = nullptr);

    // The picture is the button's icon, drawn at iconSize(), beside the caption
    // or above it.
    void setGlyphOnTop(bool onTop);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    QList<ShownText> shownTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void applyColors() override;

private:
    struct Placement {
        QRect glyph;
        QRect text;
    };
    // Where the picture and the caption go, from the style's content area.
    Placement place(const QStyleOptionButton &option) const;
    int textFlags() const;
    bool m_glyphOnTop = false;
    bool m_wordWrap = false;
};

} // namespace ui
