#pragma once

// The user's settings (QSettings' user and system scopes) in a temporary folder for as long as
// this lives, so that a test or a benchmark neither reads nor changes the real user's.

#include <QSettings>
#include <QTemporaryDir>

namespace uitest
{

class IsolatedSettings
{
public:
    IsolatedSettings()
    {
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
            QSettings::setPath(
                format, QSettings::UserScope, m_folder.filePath(QStringLiteral("user")));
            QSettings::setPath(
                format, QSettings::SystemScope, m_folder.filePath(QStringLiteral("system")));
        }
    }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace uitest
