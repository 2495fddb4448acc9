#pragma once

// Where a report command's finished content goes: into the file -o names (atomically, an earlier
// file of that name kept on failure) or to standard output.

#include <QByteArray>
#include <QString>

namespace app
{

// Writes `content` to `outputFile`, or to standard output when it is empty. The exit status: 0
// when written, 1 (with the reason on standard error) when the content is empty or could not be
// written.
int deliverReport(const QByteArray &content, const QString &outputFile);

} // namespace app
