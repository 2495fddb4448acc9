#include "ui/controls/designfont.h"

#include <QStringList>

namespace ui {

namespace {

void registerSubstitutes()
{
    static const bool registered = [] {
        // Liberation Sans shares Arial's metrics; Nimbus Sans shares Helvetica's,
        // which are nearly the same; DejaVu Sans is wider but always present.
        const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                  QStringLiteral("DejaVu Sans")};
        for (const char *face : {"Arial", "MS Sans Serif", "Tahoma", "Small Fonts"})
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QFont designFont(const QString &family, int pixelSize, bool bold)
{
    registerSubstitutes();
    QFont font(family);
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(bold);
    return font;
}

} // namespace ui
