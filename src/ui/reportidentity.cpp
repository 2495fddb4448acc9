/*
 * Keeps the station's identity in the user's settings, one string for each row of a table that
 * pairs a settings key with a member of the identity. Loading and saving both walk that table, so
 * a row added there is handled both ways. A key renamed there no longer finds the text saved under
 * its old name.
 */
#include "ui/reportidentity.h"

#include <QSettings>

namespace ui
{

namespace
{

    struct Key {
        const char *name;
        std::string report::StationIdentity::*text;
    };

    constexpr Key Keys[] = {
        { "callsign", &report::StationIdentity::callsign },
        { "licensee", &report::StationIdentity::licensee },
        { "site", &report::StationIdentity::site },
        { "antenna", &report::StationIdentity::antenna },
        { "assessor", &report::StationIdentity::assessor },
        { "notes", &report::StationIdentity::notes },
    };

    QSettings userSettings()
    {
        return { QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zonerad"),
            QStringLiteral("zonerad") };
    }

} // namespace

report::StationIdentity loadReportIdentity()
{
    const QSettings settings = userSettings();
    report::StationIdentity identity;
    for (const Key &key : Keys) {
        identity.*key.text = settings.value(QStringLiteral("report/") + QLatin1String(key.name))
                                 .toString()
                                 .toStdString();
    }
    return identity;
}

void saveReportIdentity(const report::StationIdentity &identity)
{
    QSettings settings = userSettings();
    for (const Key &key : Keys) {
        const QString name = QStringLiteral("report/") + QLatin1String(key.name);
        // An emptied field has its key removed; loading then finds no value and gets the same
        // empty text back.
        if ((identity.*key.text).empty())
            settings.remove(name);
        else
            settings.setValue(name, QString::fromStdString(identity.*key.text));
    }
}

} // namespace ui
