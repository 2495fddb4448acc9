/*
 * Turns the JSON text of a site into a Site and back, checking each known member on the way in.
 * Reading runs from readSiteFile through readSite to siteOf, which hands the nested objects to
 * antennaOf, pointOf and backgroundOf; these build on small typed getters that either return a
 * value or throw a Refusal. The first Refusal ends the read and becomes the error text in
 * readSite, except that antennaOf may catch one about a station file and keep the antenna. Members
 * the reader has no use for travel as JSON text in unknownMembers, and siteFileContent starts each
 * object from that text before it inserts the known members. A member added to the format
 * therefore needs its getter, its place in the known list and its insert.
 */
#include "site/files/sitefile.h"

#include <cmath>
#include <span>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "files/regularfile.h"
#include "report/standards.h"
#include "report/stationfromfile.h"

namespace site
{

namespace
{

    // Raised inside the reader only, caught at its top: the member and the reason.
    struct Refusal {
        // Shown to the user as it stands: "antennas[1].height: -3 is negative …", or a bare reason
        // when the document as a whole is refused.
        QString text;
    };

    // Since this never returns, callers use the checked value right after the test, with no else
    // branch.
    [[noreturn]] void refuse(const QString &member, const QString &reason)
    {
        throw Refusal { member + QStringLiteral(": ") + reason };
    }

    // Up to ten significant digits without trailing zeros, so -3.0 is shown as "-3" and 0.25 as
    // "0.25".
    QString number(double v)
    {
        return QString::number(v, 'g', 10);
    }

    // What a JSON value is, for a message: "a text", "true".
    QString described(const QJsonValue &v)
    {
        switch (v.type()) {
        case QJsonValue::String:
            return QStringLiteral("the text \"%1\"").arg(v.toString());
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Null:
            return QStringLiteral("null");
        default:
            return QStringLiteral("nothing");
        }
    }

    enum class Sign { Any, NotNegative };

    // Accepts JSON numbers only; the text "3" is refused, not converted. The finite test comes
    // before the sign test because a NaN compares false with 0 and would pass the latter.
    // NotNegative lets 0 through.
    long double numberOf(const QJsonValue &v, const QString &member, Sign sign)
    {
        if (!v.isDouble())
            refuse(member, described(v) + QStringLiteral(" is not a number"));
        const double value = v.toDouble();
        if (!std::isfinite(value))
            refuse(member, QStringLiteral("is not a finite number"));
        if (sign == Sign::NotNegative && value < 0.0)
            refuse(member,
                number(value) + QStringLiteral(" is negative; it is a height above ground"));
        // The widening is exact but adds no digits: the value has the precision of a double.
        return static_cast<long double>(value);
    }

    // The fallback stands in for an absent member only. A member that is present but null goes to
    // numberOf and is refused as "null is not a number". The fallback itself is not checked
    // against the sign.
    long double optionalNumber(const QJsonObject &o, const char *key, const QString &member,
        Sign sign, long double fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isUndefined() ? fallback : numberOf(v, member, sign);
    }

    long double requiredNumber(
        const QJsonObject &o, const char *key, const QString &member, Sign sign)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            refuse(member, QStringLiteral("is missing"));
        return numberOf(v, member, sign);
    }

    // An empty text that is present is kept as empty; the fallback is for an absent member. So
    // "name": "" stays unnamed and does not become "Antenna 1".
    std::string optionalText(const QJsonObject &o, const char *key, const QString &member,
        const std::string &fallback = {})
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            refuse(member, described(v) + QStringLiteral(" is not a text"));
        return v.toString().toStdString();
    }

    // The members of `o` not named in `known`, as a JSON object's text.
    std::string unknownMembers(QJsonObject o, std::initializer_list<const char *> known)
    {
        // The object was passed by value, so these removals leave the caller's copy whole.
        for (const char *key : known)
            o.remove(QLatin1String(key));
        // No leftover members give an empty string, not "{}"; knownFrom takes the empty string as
        // an empty object.
        if (o.isEmpty())
            return {};
        return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    }

    // The reverse of unknownMembers. siteFileContent uses the result as its starting object, and
    // insert replaces a member of the same name, so a known value wins over a leftover one. Text
    // that does not parse as an object yields an empty object.
    QJsonObject knownFrom(const std::string &unknown)
    {
        if (unknown.empty())
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(unknown)).object();
    }

    // Shared by both ways of giving a station; `member` says which of them a refusal names. The
    // antenna is changed only after the record has been parsed, so a refusal leaves its station
    // fields as they were.
    void loadStation(SiteAntenna &a, const QByteArray &bytes, const QString &member)
    {
        // The span only views the buffer, so `bytes` has to outlive this call.
        const report::StationFromFile read = report::stationFromFile(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                static_cast<std::size_t>(bytes.size())));
        if (!read.station)
            refuse(member,
                QStringLiteral("holds no station: %1").arg(QString::fromStdString(read.problem)));
        a.station = *read.station;
        a.spareContent = read.spareContent;
        // The bytes are kept exactly as read, because siteFileContent encodes them again and does
        // not rebuild them from the parsed station.
        a.stationRecord.assign(bytes.begin(), bytes.end());
    }

    // `index` counts from 0 in messages and from 1 in default names: the first antenna is
    // "antennas[0]" in a refusal and "Antenna 1" when it has no name.
    SiteAntenna antennaOf(
        const QJsonValue &value, int index, const QString &siteFolder, MissingStations missing)
    {
        const QString at = QStringLiteral("antennas[%1]").arg(index);
        if (!value.isObject())
            refuse(at, described(value) + QStringLiteral(" is not an antenna object"));
        const QJsonObject o = value.toObject();
        const auto member
            = [&](const char *key) { return at + QLatin1Char('.') + QLatin1String(key); };
        SiteAntenna a;
        a.name = optionalText(o, "name", member("name"), "Antenna " + std::to_string(index + 1));
        const bool embedded = o.contains(QLatin1String("station"));
        const bool named = o.contains(QLatin1String("stationFile"));
        // Equal flags mean both members or neither. The test looks at presence alone, so a null
        // "station" counts as given and is refused further down for its type.
        if (embedded == named)
            refuse(at,
                embedded ? QStringLiteral("has both \"station\" and \"stationFile\"; give one")
                         : QStringLiteral("has no station: give \"station\" (the station "
                                          "record in base64) or \"stationFile\""));
        if (embedded) {
            const QJsonValue v = o.value(QLatin1String("station"));
            if (!v.isString())
                refuse(member("station"), described(v) + QStringLiteral(" is not base64 text"));
            // Without the abort option the decoder skips characters outside the base64 alphabet
            // and would return a shortened record; with it, such text is refused here.
            const auto decoded = QByteArray::fromBase64Encoding(
                v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                refuse(member("station"), QStringLiteral("is not base64"));
            loadStation(a, *decoded, member("station"));
        } else {
            a.stationFile = optionalText(o, "stationFile", member("stationFile"));
            // An empty stationFile is how siteFileContent recognises an embedded station, so an
            // empty name must not get into the antenna. This refusal lies outside the try below
            // and holds even with MissingStations::Keep.
            if (a.stationFile.empty())
                refuse(member("stationFile"), QStringLiteral("names no file"));
            // A relative name is joined to the site's folder, so "yagi.zrd" is looked up beside
            // the site file; an absolute name is used unchanged.
            const QString path = QDir(siteFolder).filePath(QString::fromStdString(a.stationFile));
            const files::StationFileRead file = files::readStationFile(path);
            // Only reading and parsing the station file can be forgiven. Position, height and the
            // other members are checked after this block and refuse the site in either mode.
            try {
                if (file.status != files::StationFileStatus::Ok)
                    refuse(member("stationFile"),
                        QStringLiteral("cannot read \"%1\": %2")
                            .arg(QString::fromStdString(a.stationFile), file.reason));
                loadStation(a, file.bytes, member("stationFile"));
            } catch (const Refusal &r) {
                if (missing == MissingStations::Refuse)
                    throw;
                // The reason without the member it names.
                const QString prefix = member("stationFile") + QStringLiteral(": ");
                // Cutting by length works because each refusal in the try names this same member:
                // "antennas[1].stationFile: holds no station: …" becomes "holds no station: …". A
                // refusal added there under another member would lose the wrong characters. The
                // antenna goes on with its stationFile set and its station fields at their
                // defaults.
                a.stationProblem = r.text.mid(prefix.size()).toStdString();
            }
        }
        a.xM = requiredNumber(o, "x", member("x"), Sign::Any);
        a.yM = requiredNumber(o, "y", member("y"), Sign::Any);
        a.heightM = requiredNumber(o, "height", member("height"), Sign::NotNegative);
        // The azimuth has no range check and is not wrapped: 450 stays 450 and is saved that way.
        a.azimuthDeg = optionalNumber(o, "azimuth", member("azimuth"), Sign::Any, 0.0L);
        a.tiltDeg = optionalNumber(o, "tilt", member("tilt"), Sign::Any, 0.0L);
        // Both ends are allowed: -90 and 90 pass, 90.5 is refused.
        if (a.tiltDeg < -90.0L || a.tiltDeg > 90.0L)
            refuse(member("tilt"),
                number(static_cast<double>(a.tiltDeg))
                    + QStringLiteral(" lies outside -90 … 90 degrees"));
        // Read with Sign::Any and tested separately, because the NotNegative message speaks of a
        // height above ground, which would mislead here. A ratio of 0 dB is accepted.
        a.frontToBackDb = optionalNumber(
            o, "frontToBack", member("frontToBack"), Sign::Any, DefaultFrontToBackDb);
        if (a.frontToBackDb < 0.0L)
            refuse(member("frontToBack"),
                number(static_cast<double>(a.frontToBackDb))
                    + QStringLiteral(" is negative; the floor is in dB below the main beam"));
        a.transmitter = optionalText(o, "transmitter", member("transmitter"));
        // The list must name each member read above. One left out would also be stored as unknown,
        // and for members written conditionally the old value would come back on save: a cleared
        // transmitter would reappear, or "station" would stand beside "stationFile", which the
        // next read refuses.
        a.unknownMembers = unknownMembers(o,
            { "name", "station", "stationFile", "x", "y", "height", "azimuth", "tilt",
                "frontToBack", "transmitter" });
        return a;
    }

    // Works like antennaOf: "points[0]" in messages, "Point 1" as the default name. All three
    // coordinates are required, and the height may be 0 but not negative.
    SitePoint pointOf(const QJsonValue &value, int index)
    {
        const QString at = QStringLiteral("points[%1]").arg(index);
        if (!value.isObject())
            refuse(at, described(value) + QStringLiteral(" is not a point object"));
        const QJsonObject o = value.toObject();
        const auto member
            = [&](const char *key) { return at + QLatin1Char('.') + QLatin1String(key); };
        SitePoint p;
        p.name = optionalText(o, "name", member("name"), "Point " + std::to_string(index + 1));
        p.xM = requiredNumber(o, "x", member("x"), Sign::Any);
        p.yM = requiredNumber(o, "y", member("y"), Sign::Any);
        p.heightM = requiredNumber(o, "height", member("height"), Sign::NotNegative);
        p.unknownMembers = unknownMembers(o, { "name", "x", "y", "height" });
        return p;
    }

    // An absent optional list reads as empty, while a null one is refused. An empty list passes
    // even when the list is required, so callers that need entries test the size themselves.
    QJsonArray arrayOf(const QJsonObject &o, const char *key, bool required)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return {};
        if (v.isUndefined())
            refuse(QLatin1String(key), QStringLiteral("is missing"));
        if (!v.isArray())
            refuse(QLatin1String(key), described(v) + QStringLiteral(" is not a list"));
        return v.toArray();
    }

    PlanPosition pairOf(const QJsonValue &v, const QString &member)
    {
        // toArray gives an empty array for a value of another type, so it can be called before the
        // type test.
        const QJsonArray pair = v.toArray();
        if (!v.isArray() || pair.size() != 2)
            refuse(member, QStringLiteral("is not a pair [x, y]"));
        return { numberOf(pair[0], member + QStringLiteral("[0]"), Sign::Any),
            numberOf(pair[1], member + QStringLiteral("[1]"), Sign::Any) };
    }

    // Checks the picture's name only; the picture itself is not opened, so a missing one does not
    // refuse the site.
    SiteBackground backgroundOf(const QJsonValue &v)
    {
        const QString member = QStringLiteral("background");
        if (!v.isObject())
            refuse(member, described(v) + QStringLiteral(" is not an object"));
        const QJsonObject o = v.toObject();
        SiteBackground b;
        const QJsonValue file = o.value(QLatin1String("file"));
        if (!file.isString() || file.toString().isEmpty())
            refuse(member + QStringLiteral(".file"), QStringLiteral("names no picture file"));
        b.file = file.toString().toStdString();
        const QJsonValue points = o.value(QLatin1String("points"));
        if (!points.isArray() || points.toArray().size() != 2)
            refuse(member + QStringLiteral(".points"),
                QStringLiteral("is not two points [[x, y], [x, y]] of the picture"));
        for (int i = 0; i < 2; ++i)
            b.points[static_cast<std::size_t>(i)]
                = pairOf(points.toArray()[i], member + QStringLiteral(".points[%1]").arg(i));
        // Equal points are 0 pixels apart, and no scale follows from that. Points at [120, 80] and
        // [620, 80] with a distance of 25 are 500 pixels for 25 m, or 0.05 m a pixel.
        if (b.points[0].xM == b.points[1].xM && b.points[0].yM == b.points[1].yM)
            refuse(member + QStringLiteral(".points"), QStringLiteral("are one point"));
        // Sign::Any again, since 0 has to be refused as well and the message is about a distance,
        // not a height.
        b.distanceM
            = requiredNumber(o, "distance", member + QStringLiteral(".distance"), Sign::Any);
        if (b.distanceM <= 0.0L)
            refuse(member + QStringLiteral(".distance"), QStringLiteral("is not above 0 m"));
        // Without this member the origin keeps the value SiteBackground starts with.
        if (const QJsonValue origin = o.value(QLatin1String("origin")); !origin.isUndefined())
            b.origin = pairOf(origin, member + QStringLiteral(".origin"));
        b.unknownMembers = unknownMembers(o, { "file", "points", "distance", "origin" });
        return b;
    }

    // Format and version are checked before any other member, so a file of another kind or of a
    // newer version is refused for that reason and not for some member it writes differently.
    Site siteOf(const QByteArray &content, const QString &siteFolder, MissingStations missing)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(content, &error);
        if (document.isNull())
            throw Refusal {
                QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset)
            };
        if (!document.isObject())
            throw Refusal { QStringLiteral("not a site: the JSON is no object") };
        const QJsonObject o = document.object();

        const QJsonValue format = o.value(QLatin1String("format"));
        if (format.isUndefined())
            refuse(QStringLiteral("format"),
                QStringLiteral("is missing; a site file says \"%1\"")
                    .arg(QLatin1String(SiteFormatName)));
        // toString gives an empty string for a value that is not a text, so a wrong type fails
        // this comparison too. The name must match in case.
        if (format.toString() != QLatin1String(SiteFormatName))
            refuse(QStringLiteral("format"),
                QStringLiteral("%1 is not \"%2\"")
                    .arg(described(format), QLatin1String(SiteFormatName)));
        const QJsonValue version = o.value(QLatin1String("version"));
        if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble())
            || version.toDouble() < 1.0)
            refuse(QStringLiteral("version"),
                described(version) + QStringLiteral(" is not a version number (1, 2, …)"));
        // Versions from 1 up to the current one all go through the same code below.
        if (version.toDouble() > SiteFormatVersion)
            refuse(QStringLiteral("version"),
                QStringLiteral("%1 is newer than this program reads (%2); open the site with "
                               "the newer program that wrote it")
                    .arg(number(version.toDouble()))
                    .arg(SiteFormatVersion));

        Site site;
        site.name = optionalText(o, "name", QStringLiteral("name"));
        const std::string standard
            = optionalText(o, "standard", QStringLiteral("standard"), "icnirp-2020");
        // A name that is not known refuses the site; falling back to the default would apply
        // another standard than the file asks for.
        const std::optional<core::StandardId> id = report::parseStandardName(standard);
        if (!id)
            refuse(QStringLiteral("standard"),
                QStringLiteral("\"%1\" is no standard this program knows (%2)")
                    .arg(QString::fromStdString(standard),
                        QString::fromStdString(report::standardNameList())));
        site.standard = *id;
        site.evaluationHeightM = optionalNumber(o, "evaluationHeight",
            QStringLiteral("evaluationHeight"), Sign::NotNegative, DefaultEvaluationHeightM);
        const QJsonValue patterns = o.value(QLatin1String("patterns"));
        // toBool(true) returns true for a value of any other type as well, so without this test
        // the text "no" would switch the patterns on.
        if (!patterns.isUndefined() && !patterns.isBool())
            refuse(QStringLiteral("patterns"),
                described(patterns) + QStringLiteral(" is not true or false"));
        site.patterns = patterns.toBool(true);

        const QJsonArray antennas = arrayOf(o, "antennas", true);
        if (antennas.isEmpty())
            refuse(QStringLiteral("antennas"), QStringLiteral("the site has no antenna"));
        // Antennas keep the file's order, so the index in a refusal or a default name is also the
        // position in site.antennas.
        for (int i = 0; i < antennas.size(); ++i)
            site.antennas.push_back(antennaOf(antennas[i], i, siteFolder, missing));
        const QJsonArray points = arrayOf(o, "points", false);
        for (int i = 0; i < points.size(); ++i)
            site.points.push_back(pointOf(points[i], i));

        // A missing boundary is refused here as "is missing"; an empty list gets through and is
        // refused below as having 0 corners.
        const QJsonArray boundary = arrayOf(o, "boundary", true);
        for (int i = 0; i < boundary.size(); ++i) {
            const QString at = QStringLiteral("boundary[%1]").arg(i);
            const QJsonArray corner = boundary[i].toArray();
            if (!boundary[i].isArray() || corner.size() != 2)
                refuse(at, QStringLiteral("is not a corner [x, y]"));
            site.boundary.push_back({ numberOf(corner[0], at + QStringLiteral("[0]"), Sign::Any),
                numberOf(corner[1], at + QStringLiteral("[1]"), Sign::Any) });
        }
        if (site.boundary.size() < 3)
            refuse(QStringLiteral("boundary"),
                QStringLiteral("has %1 corners; a boundary has three or more")
                    .arg(site.boundary.size()));
        // Only an absent member means no background; null is refused as not being an object.
        if (const QJsonValue b = o.value(QLatin1String("background")); !b.isUndefined())
            site.background = backgroundOf(b);
        site.unknownMembers = unknownMembers(o,
            { "format", "version", "name", "standard", "evaluationHeight", "patterns", "antennas",
                "points", "boundary", "background" });
        return site;
    }

    // JSON numbers are doubles here. Values that came from a file fit exactly and return
    // unchanged; a long double set in some other way is rounded to the nearest double.
    QJsonValue real(long double v)
    {
        return static_cast<double>(v);
    }

    QString text(const std::string &s)
    {
        return QString::fromStdString(s);
    }

} // namespace

// Exactly one of site and error is set afterwards. A half-read site never gets out, because the
// assignment happens only once siteOf has returned. Exceptions other than Refusal pass through to
// the caller.
SiteFileRead readSite(const QByteArray &content, const QString &siteFolder, MissingStations missing)
{
    SiteFileRead out;
    try {
        out.site = siteOf(content, siteFolder, missing);
    } catch (const Refusal &r) {
        out.error = r.text;
    }
    return out;
}

SiteFileRead readSiteFile(const QString &filePath, MissingStations missing)
{
    const files::RegularFileRead file = files::readRegularFile(filePath, MaxSiteFileBytes);
    if (file.status != files::RegularFileStatus::Ok) {
        SiteFileRead out;
        // Both arguments go into one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        out.error = QStringLiteral("cannot read \"%1\": %2").arg(filePath, file.reason);
        return out;
    }
    // The folder is that of the site file, not the working directory: "/home/plans/a.zsite" looks
    // for its stations in "/home/plans".
    return readSite(file.bytes, QFileInfo(filePath).absolutePath(), missing);
}

// Members with defaults are written out even when they hold the default, so the saved site does
// not depend on a later change of defaults. An antenna's stationProblem is not written; it is
// found anew on the next read.
QByteArray siteFileContent(const Site &site)
{
    QJsonObject o = knownFrom(site.unknownMembers);
    o.insert(QStringLiteral("format"), QLatin1String(SiteFormatName));
    o.insert(QStringLiteral("version"), SiteFormatVersion);
    o.insert(QStringLiteral("name"), text(site.name));
    // A string_view need not end in a null character, so its length is passed along.
    const std::string_view standard = report::standardName(site.standard);
    o.insert(QStringLiteral("standard"),
        QString::fromUtf8(standard.data(), static_cast<qsizetype>(standard.size())));
    o.insert(QStringLiteral("evaluationHeight"), real(site.evaluationHeightM));
    o.insert(QStringLiteral("patterns"), site.patterns);
    QJsonArray antennas;
    for (const SiteAntenna &a : site.antennas) {
        QJsonObject ao = knownFrom(a.unknownMembers);
        ao.insert(QStringLiteral("name"), text(a.name));
        // The file name wins although stationRecord is filled in this case too, so the next read
        // takes the station file as it is then. It also lets an antenna kept without its station
        // be saved and keep its reference.
        if (!a.stationFile.empty())
            ao.insert(QStringLiteral("stationFile"), text(a.stationFile));
        else
            ao.insert(QStringLiteral("station"),
                QString::fromLatin1(
                    QByteArray(reinterpret_cast<const char *>(a.stationRecord.data()),
                        static_cast<qsizetype>(a.stationRecord.size()))
                        .toBase64()));
        ao.insert(QStringLiteral("x"), real(a.xM));
        ao.insert(QStringLiteral("y"), real(a.yM));
        ao.insert(QStringLiteral("height"), real(a.heightM));
        ao.insert(QStringLiteral("azimuth"), real(a.azimuthDeg));
        ao.insert(QStringLiteral("tilt"), real(a.tiltDeg));
        ao.insert(QStringLiteral("frontToBack"), real(a.frontToBackDb));
        // Left out when empty; the reader turns the absent member back into an empty text.
        if (!a.transmitter.empty())
            ao.insert(QStringLiteral("transmitter"), text(a.transmitter));
        antennas.append(ao);
    }
    o.insert(QStringLiteral("antennas"), antennas);
    QJsonArray points;
    for (const SitePoint &p : site.points) {
        QJsonObject po = knownFrom(p.unknownMembers);
        po.insert(QStringLiteral("name"), text(p.name));
        po.insert(QStringLiteral("x"), real(p.xM));
        po.insert(QStringLiteral("y"), real(p.yM));
        po.insert(QStringLiteral("height"), real(p.heightM));
        points.append(po);
    }
    o.insert(QStringLiteral("points"), points);
    QJsonArray boundary;
    for (const PlanPosition &c : site.boundary)
        boundary.append(QJsonArray { real(c.xM), real(c.yM) });
    o.insert(QStringLiteral("boundary"), boundary);
    if (site.background) {
        const SiteBackground &b = *site.background;
        QJsonObject bo = knownFrom(b.unknownMembers);
        bo.insert(QStringLiteral("file"), text(b.file));
        bo.insert(QStringLiteral("points"),
            QJsonArray { QJsonArray { real(b.points[0].xM), real(b.points[0].yM) },
                QJsonArray { real(b.points[1].xM), real(b.points[1].yM) } });
        bo.insert(QStringLiteral("distance"), real(b.distanceM));
        bo.insert(QStringLiteral("origin"), QJsonArray { real(b.origin.xM), real(b.origin.yM) });
        o.insert(QStringLiteral("background"), bo);
    } else {
        // siteOf never leaves this key in unknownMembers. The removal matters for a Site whose
        // text was filled otherwise, where a leftover member would bring back a background the
        // site no longer has.
        o.remove(QStringLiteral("background"));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The whole content is built in memory before the file is touched.
files::StationFileSave saveSiteFile(const QString &filePath, const Site &site)
{
    return files::saveStationFile(filePath, siteFileContent(site));
}

} // namespace site
