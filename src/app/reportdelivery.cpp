/*
 * Takes a report that is complete in memory to its one destination, and turns a failure on the way
 * into a message and exit status 1.
 */
#include "app/reportdelivery.h"

#include <cstdio>

#include "app/commandoutput.h"
#include "app/commandtext.h"
#include "files/stationfile.h"
#include "ui/controls/controlstate.h"
#include "ui/reportoutput.h"

namespace app
{

int deliverReport(const QByteArray &content, const QString &outputFile)
{
    // Empty content means that the layout failed. Tested first, so that an earlier file is not
    // replaced by an empty one.
    if (content.isEmpty())
        return failWith(1, commandText("the report could not be laid out."));
    if (!outputFile.isEmpty()) {
        const files::StationFileSave saved = ui::saveReportFile(outputFile, content);
        if (saved.status != files::StationFileStatus::Ok)
            return failWith(1,
                commandText("the report was not saved to %1: %2. Any earlier file of that "
                            "name is unchanged.")
                    .arg(quotedPath(outputFile), ui::shownText(saved.reason)));
        return 0;
    }
    const auto size = static_cast<std::size_t>(content.size());
    // A short report may still sit in the stream's buffer after fwrite, so a full disk can show up
    // first in the flush.
    if (std::fwrite(content.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return failWith(1, commandText("the report could not be written to standard output."));
    return 0;
}

} // namespace app
