#pragma once

// A static text: drawn like a label, but a control kind of its own in the
// window layout.

#include "ui/controls/label.h"

namespace ui
{

class StaticText : public Label
{
public:
    explicit StaticText(const QString &name, QWidget *parent = nullptr);
};

} // namespace ui
