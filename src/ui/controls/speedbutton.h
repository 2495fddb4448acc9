#pragma once

// A flat button that shows its frame only while the mouse is over it, with an
// optional picture beside its caption. It takes the keyboard focus by Tab only,
// and Space, Return or Enter click it then; the classic style draws its dotted
// focus frame.

#include <QToolButton>

#include "ui/controls/controlstate.h"

namespace ui
{

class SpeedButton : public QToolButton, public ControlState
{
public:
    explicit SpeedButton(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;
    // The caption translated, which the control shows as its text.
    QString shownCaption() const override { return QToolButton::text(); }

    bool userClick();

    QList<ShownText> shownTexts() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void applyColors() override;

private:
    // The caption as the program set it; the control's text is its translation.
    QString m_caption;
};

} // namespace ui
