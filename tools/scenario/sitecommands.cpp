/*
 * Recognises, checks and carries out the `site` commands of a scenario script, working through the
 * site window's own tables and actions, and writes its state as JSON. The three public functions
 * build on each other: isSiteWindowCommand, then siteWindowCommandError, then
 * runSiteWindowCommand, since the later ones index words and look up names without checking again.
 * Commands that lead to a file dialog queue the reply in the shared ScenarioDialogs first and
 * trigger the action afterwards. The dump joins the calculated report with the window's view,
 * selection and dialog records.
 */
#include "sitecommands.h"

#include <charconv>
#include <map>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include "scenariodialogs.h"
#include "sitedump.h"
#include "ui/mainwindow.h"
#include "ui/site/sitewindow.h"

namespace scenario
{

namespace
{

    // The words after `site` each command takes.
    const std::map<std::string, std::size_t> &siteCommandWords()
    {
        // The counts leave out `site` and the command itself, so `set` with 4 means a line of six
        // words. A command added here also needs a branch in runSiteWindowCommand, which otherwise
        // returns true having done nothing.
        static const std::map<std::string, std::size_t> words = {
            { "open", 1 },
            { "new", 0 },
            { "add-station", 0 },
            { "set", 4 },
            { "save", 1 },
            { "print", 0 },
            { "dump", 0 },
            { "screenshot", 1 },
        };
        return words;
    }

    // The table cell each field of `site set` is typed into.
    const std::map<std::string, int> &antennaFields()
    {
        // These names are also the keys antennasJson writes, so a script sets a field by the name
        // it reads in the dump.
        static const std::map<std::string, int> fields = {
            { "name", ui::AntennaName },
            { "stationFile", ui::AntennaStation },
            { "x", ui::AntennaX },
            { "y", ui::AntennaY },
            { "height", ui::AntennaHeight },
            { "azimuth", ui::AntennaAzimuth },
            { "tilt", ui::AntennaTilt },
            { "transmitter", ui::AntennaTransmitter },
            { "frontToBack", ui::AntennaFrontToBack },
        };
        return fields;
    }

    const std::map<std::string, int> &pointFields()
    {
        static const std::map<std::string, int> fields = { { "name", ui::PointName },
            { "x", ui::PointX }, { "y", ui::PointY }, { "height", ui::PointHeight } };
        return fields;
    }

    // Corners have no name field: a script addresses them by number.
    const std::map<std::string, int> &cornerFields()
    {
        static const std::map<std::string, int> fields
            = { { "x", ui::CornerX }, { "y", ui::CornerY } };
        return fields;
    }

    // Any kind other than antenna or point ends up with the corner fields, so the kind has to be
    // checked beforehand, as siteWindowCommandError does.
    const std::map<std::string, int> &fieldsOf(const std::string &kind)
    {
        return kind == "antenna" ? antennaFields()
            : kind == "point"    ? pointFields()
                                 : cornerFields();
    }

    // Joins the names for an error message. The map keeps them sorted, so a point's list reads
    // "height, name, x, y".
    std::string fieldList(const std::map<std::string, int> &fields)
    {
        std::string list;
        for (const auto &[name, column] : fields)
            list += (list.empty() ? "" : ", ") + name;
        return list;
    }

    // JSON values hold doubles, so digits beyond double precision are dropped here.
    QJsonValue real(long double v)
    {
        return static_cast<double>(v);
    }

    QString text(const std::string &s)
    {
        return QString::fromStdString(s);
    }

    // Each index is compared with the current list before use, so a selection that points past the
    // end is reported as "none" instead of reading outside the vector.
    QJsonObject selectionJson(const ui::SiteWindow &window)
    {
        const ui::SiteSelection &s = window.selection();
        const site::Site &site = window.site();
        if (s.kind == ui::SiteSelection::Kind::Antenna && s.index < site.antennas.size())
            return { { QStringLiteral("kind"), QStringLiteral("antenna") },
                { QStringLiteral("index"), static_cast<qint64>(s.index) },
                { QStringLiteral("name"), text(site.antennas[s.index].name) } };
        if (s.kind == ui::SiteSelection::Kind::Point && s.index < site.points.size())
            return { { QStringLiteral("kind"), QStringLiteral("point") },
                { QStringLiteral("index"), static_cast<qint64>(s.index) },
                { QStringLiteral("name"), text(site.points[s.index].name) } };
        // The name is the number counted from 1, the same one `site set corner` takes: index 0 is
        // dumped with the name "1".
        if (s.kind == ui::SiteSelection::Kind::Corner && s.index < site.boundary.size())
            return { { QStringLiteral("kind"), QStringLiteral("corner") },
                { QStringLiteral("index"), static_cast<qint64>(s.index) },
                { QStringLiteral("name"), QString::number(s.index + 1) } };
        return { { QStringLiteral("kind"), QStringLiteral("none") } };
    }

    // Both choices are two-way: any tab but the first is dumped as "side view", and any category
    // but GeneralPublic as "occupational".
    QJsonObject viewJson(ui::SiteWindow &window)
    {
        ui::SitePlanView &plan = window.planView();
        return {
            { QStringLiteral("tab"),
                window.views().currentIndex() == 0 ? QStringLiteral("plan")
                                                   : QStringLiteral("side view") },
            { QStringLiteral("category"),
                window.category() == core::Category::GeneralPublic
                    ? QStringLiteral("generalPublic")
                    : QStringLiteral("occupational") },
            { QStringLiteral("centre"),
                QJsonArray { real(plan.centre().xM), real(plan.centre().yM) } },
            { QStringLiteral("metresPerPixel"), plan.metresPerPixel() },
            { QStringLiteral("sideView"),
                QJsonObject { { QStringLiteral("antenna"), window.sideViewAntenna().currentText() },
                    { QStringLiteral("bearing"), window.sideViewBearing().value() } } },
        };
    }

    // Each antenna's values, with its station as the table shows it and why a station file named
    // is missing.
    QJsonArray antennasJson(ui::SiteWindow &window)
    {
        QJsonArray antennas;
        // The row advances in step with the antennas, so the table must have a row for each
        // antenna, in the site's order, with an item in the station column; item() gives null for
        // a cell that has none.
        int row = 0;
        for (const site::SiteAntenna &a : window.site().antennas)
            antennas.append(QJsonObject {
                { QStringLiteral("name"), text(a.name) },
                { QStringLiteral("station"),
                    window.antennaTable().item(row++, ui::AntennaStation)->text() },
                { QStringLiteral("stationFile"), text(a.stationFile) },
                { QStringLiteral("missing"), text(a.stationProblem) },
                { QStringLiteral("x"), real(a.xM) },
                { QStringLiteral("y"), real(a.yM) },
                { QStringLiteral("height"), real(a.heightM) },
                { QStringLiteral("azimuth"), real(a.azimuthDeg) },
                { QStringLiteral("tilt"), real(a.tiltDeg) },
                { QStringLiteral("frontToBack"), real(a.frontToBackDb) },
                { QStringLiteral("transmitter"), text(a.transmitter) },
            });
        return antennas;
    }

    QJsonObject windowJson(ui::SiteWindow &window, ScenarioDialogs &dialogs)
    {
        // The calculated report is the base object and the window's state is added to it. insert
        // replaces an existing key, so a key of the same name in the report would be overwritten.
        QJsonObject dumped = siteJson(window.exactReport());
        QJsonArray boundary;
        for (const site::PlanPosition &c : window.site().boundary)
            boundary.append(QJsonArray { real(c.xM), real(c.yM) });
        // Only the file name is written, without its folder, so the dump does not change with the
        // directory the scenario runs in.
        dumped.insert(QStringLiteral("file"), QFileInfo(window.filePath()).fileName());
        dumped.insert(QStringLiteral("title"), window.windowTitle());
        dumped.insert(QStringLiteral("modified"), window.isModified());
        dumped.insert(QStringLiteral("undoSteps"), window.undoStack().index());
        dumped.insert(QStringLiteral("selection"), selectionJson(window));
        dumped.insert(QStringLiteral("view"), viewJson(window));
        dumped.insert(QStringLiteral("antennas"), antennasJson(window));
        dumped.insert(QStringLiteral("boundary"), boundary);
        dumped.insert(QStringLiteral("status"), window.statusBar()->currentMessage());
        dumped.insert(QStringLiteral("messages"), dialogs.takeMessages());
        dumped.insert(QStringLiteral("dialogs"), dialogs.takeDialogs());
        dumped.insert(QStringLiteral("printed"), dialogs.takePrinted());
        return dumped;
    }

    // The row of the first antenna or point of that name, or of the corner of that number (from
    // 1); -1 for none.
    int rowNamed(const ui::SiteWindow &window, const std::string &kind, const std::string &name)
    {
        const site::Site &site = window.site();
        if (kind == "corner") {
            std::size_t number = 0;
            const auto [end, error]
                = std::from_chars(name.data(), name.data() + name.size(), number);
            // The whole word must be a number: "2x", "-1" and an empty name are refused, as is a
            // number too large for size_t. With four corners, "4" gives row 3, while "0" and "5"
            // give -1.
            const bool whole = error == std::errc() && end == name.data() + name.size();
            return whole && number >= 1 && number <= site.boundary.size()
                ? static_cast<int>(number - 1)
                : -1;
        }
        const bool antenna = kind == "antenna";
        const std::size_t count = antenna ? site.antennas.size() : site.points.size();
        // When names repeat, the later items cannot be reached until the first one is renamed.
        for (std::size_t i = 0; i < count; ++i)
            if ((antenna ? site.antennas[i].name : site.points[i].name) == name)
                return static_cast<int>(i);
        return -1;
    }

    // Makes the edit through the table instead of changing the site data, so it takes the path of
    // a user's edit. The row comes from the site's lists and is used directly as a table row, so
    // both must keep the same order. False means only that no such row exists; the value itself is
    // not judged here.
    bool setField(ui::SiteWindow &window, ScenarioDialogs &dialogs, const ScriptLine &line,
        std::string &message)
    {
        const std::string &kind = line.words[2];
        const std::string &name = line.words[3];
        const std::string &field = line.words[4];
        const std::string &value = line.words[5];
        const int row = rowNamed(window, kind, name);
        if (row < 0) {
            message = kind == "corner" ? "the boundary has no corner " + name
                                       : "the site has no " + kind + " named '" + name + "'";
            return false;
        }
        // at() throws for an unknown field, so this relies on siteWindowCommandError having passed
        // the line.
        const int column = fieldsOf(kind).at(field);
        QTableWidget &table = kind == "antenna" ? window.antennaTable()
            : kind == "point"                   ? window.pointTable()
                                                : window.cornerTable();
        if (kind == "antenna" && column == ui::AntennaStation) {
            // The station cell is double-clicked and the file chosen in the dialog.
            dialogs.queueDialogReply(QString::fromStdString(value));
            // Directly connected slots run before emit returns, so the reply has to be in the
            // queue by now.
            emit table.cellDoubleClicked(row, column);
            return true;
        }
        // The cell is made current before its text changes, as it would be for a user typing into
        // it.
        table.setCurrentCell(row, column);
        table.item(row, column)->setText(QString::fromStdString(value));
        return true;
    }

} // namespace

// The size test comes first so that both words exist when they are read. A `site` line with a word
// outside the table gives false and is left to the caller.
bool isSiteWindowCommand(const ScriptLine &line)
{
    return line.words.size() >= 2 && line.words[0] == "site"
        && siteCommandWords().count(line.words[1]) != 0;
}

// Returns an empty string for a line that is in order. Call it only when isSiteWindowCommand is
// true: at() throws for an unknown command, and the subtraction below needs at least two words.
std::string siteWindowCommandError(const ScriptLine &line)
{
    const std::string &command = line.words[1];
    const std::size_t words = siteCommandWords().at(command);
    // For example, `site set point A x` has five words, so 3 is compared with 4 and the answer is
    // "'site set' takes KIND NAME FIELD VALUE".
    if (line.words.size() - 2 != words) {
        static const std::map<std::string, std::string> usage = {
            { "open", "a site file" },
            { "save", "a site file" },
            { "screenshot", "a PNG file" },
            { "set", "KIND NAME FIELD VALUE" },
        };
        // Commands without an entry are reported as taking no word, so a new command that takes
        // words needs one here too.
        const auto it = usage.find(command);
        return "'site " + command + "' takes " + (it == usage.end() ? "no word" : it->second);
    }
    if (command == "set") {
        const std::string &kind = line.words[2];
        if (kind != "antenna" && kind != "point" && kind != "corner")
            return "'site set' takes antenna, point or corner, not '" + kind + "'";
        const auto &fields = fieldsOf(kind);
        // Only the field name can be checked without a window; whether NAME exists is found out in
        // setField. `site set corner 1 height 2` gives "a corner has no field 'height' (x, y)".
        if (fields.count(line.words[4]) == 0) {
            std::string problem = kind == "antenna" ? "an " : "a ";
            problem.append(kind).append(" has no field '").append(line.words[4]);
            problem.append("' (").append(fieldList(fields)).append(")");
            return problem;
        }
    }
    return {};
}

// Expects a line that siteWindowCommandError found in order. False comes with a message for a
// missing window, an unknown item or an unwritten screenshot; for the other actions, true says
// only that the window was asked to do them.
bool runSiteWindowCommand(ui::MainWindow *form, ScenarioDialogs &dialogs, const ScriptLine &line,
    std::ostream &out, std::string &message)
{
    const std::string &command = line.words[1];
    if (!form) {
        message = "'site " + command + "' before 'start'";
        return false;
    }
    // These two are handled before the check for an open window because they are the ones that
    // open it. A relative path is resolved against the working directory.
    if (command == "open" || command == "new") {
        ui::SiteWindow &window = ui::openSiteWindow(*form);
        if (command == "new")
            window.newSite();
        else
            window.openFile(QFileInfo(QString::fromStdString(line.words[2])).absoluteFilePath());
        return true;
    }
    // The pointer may be null, so the check comes before siteWindow() is used. A window that
    // exists but is hidden counts as not open.
    const ui::SiteWindow *made = form->siteWindowIfMade();
    if (!made || !made->isVisible()) {
        message = "'site " + command + "' needs the site window open ('site new' or 'site open')";
        return false;
    }
    ui::SiteWindow &window = form->siteWindow();
    if (command == "add-station") {
        window.addStation();
    } else if (command == "set") {
        return setField(window, dialogs, line, message);
    } else if (command == "save") {
        // Queued before saveAs, for the same reason as the station file in setField.
        dialogs.queueDialogReply(QString::fromStdString(line.words[2]));
        window.saveAs();
    } else if (command == "print") {
        window.print();
    } else if (command == "screenshot") {
        // The format is fixed, so the image is a PNG whatever extension the script gives.
        if (!window.grab().save(QString::fromStdString(line.words[2]), "PNG")) {
            message = "cannot write " + line.words[2];
            return false;
        }
    } else if (command == "dump") {
        // The compact form has no line breaks, so each dump takes exactly one line of the output.
        const QJsonObject dumped { { QStringLiteral("site"), windowJson(window, dialogs) } };
        out << QJsonDocument(dumped).toJson(QJsonDocument::Compact).toStdString() << '\n';
        // Flushed at once so that a program reading the output gets the dump before the next
        // command runs.
        out.flush();
    }
    return true;
}

} // namespace scenario
