#include "ui/layout/texts.h"

namespace ui {

QStringList warningLines()
{
    return {
        QStringLiteral("                                         ++++ WARNING +++"),
        QString(),
        QStringLiteral("The Controlled Exposure and Instantaneous RMS options are only provided"),
        QStringLiteral("for specific situations that are legally applicable to designated"),
        QStringLiteral("RF workers in controlled situations."),
        QString(),
        QStringLiteral("These conditions are normally NOT applicable for the Amateur Service."),
    };
}

QStringList disclaimerLines()
{
    return {
        QString(),
        QStringLiteral("The accuracy of this software is in accordance with the calculation"),
        QStringLiteral("methods of the selected standard."),
        QString(),
        QStringLiteral("The safety exclusion zone is the limit for the general public"),
        QStringLiteral("(uncontrolled environment)."),
        QString(),
        QStringLiteral("The calculated exclusion zone is only a guide and must not be"),
        QStringLiteral("relied upon as safe for human exposure."),
        QString(),
        QStringLiteral("External influences can cause significant variations that"),
        QStringLiteral("software cannot predict."),
        QString(),
        QStringLiteral("The exclusion zone should be measured in the prescribed manner"),
        QStringLiteral("and the measured readings treated as absolute for all"),
        QStringLiteral("safety matters."),
        QString(),
    };
}

} // namespace ui
