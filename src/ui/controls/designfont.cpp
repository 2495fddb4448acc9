#include "ui/controls/designfont.h"

#include <algorithm>
#include <iterator>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace ui
{

namespace
{

    constexpr const char *DesignPixelsProperty = "designFontPixels";

    constexpr const char *DesignFaces[] = { "Arial", "MS Sans Serif", "Tahoma", "Small Fonts" };

    // Liberation Sans shares Arial's metrics; Nimbus Sans shares Helvetica's, which
    // are nearly the same; DejaVu Sans is wider but always present.
    QStringList sansSubstitutes()
    {
        return { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
            QStringLiteral("DejaVu Sans") };
    }

    void registerSubstitutes()
    {
        static const bool registered = [] {
            const QStringList sans = sansSubstitutes();
            for (const char *face : DesignFaces)
                QFont::insertSubstitutions(QString::fromLatin1(face), sans);
            return true;
        }();
        Q_UNUSED(registered);
    }

    // The face that draws `family` here: a design face that is not installed is
    // drawn by the first substitute that is, as Qt finds it. The installed faces
    // are asked for once: the font database answers slowly.
    QString drawingFace(const QString &family)
    {
        static const QStringList installed = QFontDatabase::families();
        const auto isInstalled
            = [](const QString &face) { return installed.contains(face, Qt::CaseInsensitive); };
        static const QString substitute = [&isInstalled] {
            const QStringList sans = sansSubstitutes();
            const auto found = std::find_if(sans.cbegin(), sans.cend(), isInstalled);
            return found == sans.cend() ? QString() : *found;
        }();
        const bool designFace = std::any_of(std::begin(DesignFaces), std::end(DesignFaces),
            [&family](const char *face) { return family == QLatin1String(face); });
        if (!designFace || substitute.isEmpty() || isInstalled(family))
            return family;
        return substitute;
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

QFont windowFont(const QString &family, int pixelSize, bool bold)
{
    registerSubstitutes();
    return designFont(drawingFace(family), pixelSize, bold);
}

void setDesignFont(QWidget *widget, const QFont &design, double ratio)
{
    widget->setProperty(DesignPixelsProperty, pixelsOf(design));
    QFont font = design;
    font.setPixelSize(std::max(1, qRound(pixelsOf(design) * ratio)));
    widget->setFont(font);
}

double designFontPixels(const QWidget *widget)
{
    while (!widget->isWindow() && !widget->testAttribute(Qt::WA_SetFont) && widget->parentWidget())
        widget = widget->parentWidget();
    const QVariant kept = widget->property(DesignPixelsProperty);
    return kept.isValid() ? kept.toDouble() : pixelsOf(widget->font());
}

int pixelsOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace ui
