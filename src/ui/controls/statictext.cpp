/*
 * Passes its own control kind to Label, which does the rest.
 */
#include "ui/controls/statictext.h"

namespace ui
{

StaticText::StaticText(const QString &name, QWidget *parent)
    : Label(name, parent, engine::ControlKind::StaticText)
{
}

} // namespace ui
