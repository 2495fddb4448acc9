#pragma once

// A push button with an optional picture beside or above its caption. An '&'
// in the caption marks the letter that clicks the button with Alt. The classic
// style draws it, placing the picture and the caption where placement() says.

#include "ui/controls/button.h"

namespace ui
{

class BitBtn : public Button
{
public:
    explicit BitBtn(const QString &name, QWidget *parent = nullptr);

    // The picture is the button's icon, drawn at iconSize(), beside the caption
    // or above it.
    void setGlyphOnTop(bool onTop);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    QList<ShownText> shownTexts() const override;

    // Where the picture (empty without one) and the caption go inside the
    // style's content area, and how the caption is drawn there.
    struct Placement {
        QRect glyph;
        QRect text;
    };
    Placement placement() const;
    int textFlags() const;

protected:
    void applyColors() override;

private:
    bool m_glyphOnTop = false;
    bool m_wordWrap = false;
};

} // namespace ui
