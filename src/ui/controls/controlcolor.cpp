/*
 * Turns stored RGB numbers into opaque Qt colours and readable names.
 */
#include "ui/controls/controlcolor.h"

namespace ui
{

QColor ControlColor::toQColor() const
{
    // fromRgb ignores the alpha byte, which is zero here.
    return QColor::fromRgb(m_rgb);
}

QString ControlColor::name() const
{
    if (m_named) {
        const std::string_view text = engine::colorName(*m_named);
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Padded to six digits: 0xFF gives "#0000FF".
    return QStringLiteral("#%1").arg(m_rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QColor toQColor(engine::NamedColor color)
{
    return QColor::fromRgb(engine::colorRgb(color));
}

} // namespace ui
