// The site file: a site read, saved and read again with what this program does not know kept;
// stations embedded and named; and every refusal naming its member and reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "model/stationrecord.h"
#include "site/files/sitefile.h"
#include "site/sitereport.h"
#include "sitestations.h"

namespace
{

// Encodes a station into the bytes of a station record. exampleSite embeds them as base64, and
// SetUp writes them raw as yagi.zrd, so both routes start from the same encoding.
QByteArray recordOf(const model::StationSettings &s)
{
    model::StationRecordCodec codec;
    codec.encode(s, { 0, 4, 0, 0 });
    // The length is passed explicitly because a record may hold zero bytes, which would end a
    // plain C string early. QByteArray copies the data, so the result outlives the local codec.
    return QByteArray(reinterpret_cast<const char *>(codec.buffer().data()),
        static_cast<qsizetype>(codec.buffer().size()));
}

// A site of two antennas, the dipole embedded and the Yagi from "yagi.zrd", with members this
// program does not know at every level.
QJsonObject exampleSite()
{
    // The dipole gives no frontToBack, so reading it must fill in the default, while the Yagi
    // gives 20. "colour", "photo" and "surveyor" are extra members at antenna, point and top level
    // that must survive a save.
    QByteArray text = R"({
      "format": "zonerad-site", "version": 1, "name": "Home station",
      "standard": "icnirp-2020", "evaluationHeight": 2.0, "patterns": true,
      "antennas": [
        { "name": "20 m dipole", "station": "DIPOLE", "x": 0, "y": 0, "height": 10,
          "azimuth": 90, "tilt": 0, "transmitter": "HF rig", "colour": "red" },
        { "name": "2 m Yagi", "stationFile": "yagi.zrd", "x": 3, "y": -2, "height": 12,
          "azimuth": 45, "tilt": 5, "frontToBack": 20, "transmitter": "VHF rig" }
      ],
      "points": [ { "name": "Neighbour's window", "x": 14, "y": 6, "height": 4.5,
                    "photo": "window.jpg" } ],
      "boundary": [[-8, -10], [20, -10], [20, 12], [-8, 12]],
      "background": { "file": "plans/garden.png", "points": [[10, 20], [110, 20]],
                      "distance": 5, "origin": [-2, 3], "opacity": 0.5 },
      "surveyor": { "name": "A. N. Other" }
    })";
    // The replacement is case-sensitive, so it hits the placeholder and not the name "20 m
    // dipole". Keep the placeholder's spelling out of the rest of the text, as every occurrence
    // would be replaced.
    text.replace("DIPOLE", recordOf(sitetest::dipoleStation()).toBase64());
    return QJsonDocument::fromJson(text).object();
}

// gtest builds a new fixture for each test, so each gets its own folder holding a good yagi.zrd,
// and files written by one test are not seen by another.
class SiteFile : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test reports a refused site
    // when the real trouble is the folder. The QFile closes as SetUp returns, which puts the
    // record on disk before any test reads it.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile yagi(folder.filePath(QStringLiteral("yagi.zrd")));
        ASSERT_TRUE(yagi.open(QIODevice::WriteOnly));
        yagi.write(recordOf(sitetest::yagiStation()));
    }

    // Reads with the folder as the base for relative station files, so "yagi.zrd" finds the file
    // from SetUp. No third argument is passed, so a station that cannot be read refuses the whole
    // site.
    site::SiteFileRead read(const QJsonObject &o) const
    {
        return site::readSite(QJsonDocument(o).toJson(), folder.path());
    }

    // Removes the directory and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// Goes from JSON to a site, to a file, and back to a site, checking the fields after the first
// read, then the two sites against each other, then the saved JSON itself.
TEST_F(SiteFile, ReadSavedAndReadAgainKeepsTheSiteAndWhatItDoesNotKnow)
{
    const site::SiteFileRead first = read(exampleSite());
    // ASSERT and not EXPECT, because the next line dereferences the site; the reader's own message
    // is printed on failure.
    ASSERT_TRUE(first.site) << first.error.toStdString();
    const site::Site &s = *first.site;
    EXPECT_EQ(s.name, "Home station");
    EXPECT_EQ(s.standard, core::StandardId::Icnirp2020);
    ASSERT_EQ(s.antennas.size(), 2u);
    EXPECT_EQ(s.antennas[0].station.FrequencyMHz, 14.2L);
    EXPECT_EQ(s.antennas[1].station.FrequencyMHz, 144.0L);
    EXPECT_EQ(s.antennas[1].stationFile, "yagi.zrd");
    EXPECT_EQ(s.antennas[1].tiltDeg, 5.0L);
    EXPECT_EQ(s.antennas[0].frontToBackDb, site::DefaultFrontToBackDb);
    EXPECT_EQ(s.antennas[0].transmitter, "HF rig");
    ASSERT_EQ(s.points.size(), 1u);
    EXPECT_EQ(s.points[0].heightM, 4.5L);
    EXPECT_EQ(s.boundary.size(), 4u);
    ASSERT_TRUE(s.background);
    EXPECT_EQ(s.background->file, "plans/garden.png");
    EXPECT_EQ(s.background->points[1].xM, 110.0L);
    // The two picture points are (10, 20) and (110, 20), 100 pixels apart, and the distance
    // between them is 5 m: 5 / 100 = 0.05 m per pixel.
    EXPECT_EQ(s.background->metresPerPixel(), 0.05L);
    // The origin [-2, 3] is the site position of the first picture point, (10, 20). The left edge
    // lies 10 pixels further left: -2 - 10 * 0.05 = -2.5.
    EXPECT_EQ(s.background->topLeft().xM, -2.5L);
    // Pixel rows count downwards while y grows upwards, so the 20 rows above the first point are
    // added: 3 + 20 * 0.05 = 4.
    EXPECT_EQ(s.background->topLeft().yM, 4.0L);

    // Saved in the same folder as yagi.zrd, because the second read is given just the path and
    // still has to find the Yagi's relative station file.
    const QString path = folder.filePath(QStringLiteral("home.zsite"));
    ASSERT_EQ(site::saveSiteFile(path, s).status, files::StationFileStatus::Ok);
    const site::SiteFileRead again = site::readSiteFile(path);
    ASSERT_TRUE(again.site) << again.error.toStdString();
    // Compares the two sites through their written form. A member the writer drops would be absent
    // from both sides and go unnoticed, which is why the saved file is also parsed and checked
    // below.
    EXPECT_EQ(site::siteFileContent(*again.site), site::siteFileContent(s));
    EXPECT_EQ(again.site->antennas[0].stationRecord, s.antennas[0].stationRecord);

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(saved.readAll()).object();
    EXPECT_EQ(o.value(QStringLiteral("surveyor")).toObject().value(QStringLiteral("name")),
        QStringLiteral("A. N. Other"));
    const QJsonArray antennas = o.value(QStringLiteral("antennas")).toArray();
    EXPECT_EQ(antennas[0].toObject().value(QStringLiteral("colour")), QStringLiteral("red"));
    EXPECT_EQ(
        antennas[1].toObject().value(QStringLiteral("stationFile")), QStringLiteral("yagi.zrd"));
    // An antenna that came from a station file is saved by that file's name alone; its record is
    // not embedded as well.
    EXPECT_FALSE(antennas[1].toObject().contains(QStringLiteral("station")));
    EXPECT_EQ(
        o.value(QStringLiteral("points")).toArray()[0].toObject().value(QStringLiteral("photo")),
        QStringLiteral("window.jpg"));
    const QJsonObject background = o.value(QStringLiteral("background")).toObject();
    EXPECT_EQ(background.value(QStringLiteral("opacity")), 0.5);
    EXPECT_EQ(background.value(QStringLiteral("distance")), 5);
    EXPECT_EQ(background.value(QStringLiteral("origin")), (QJsonArray { -2, 3 }));

    // Works on a copy, as s is const. With the background reset the whole member must go,
    // including the "opacity" that was read along with it.
    site::Site none = s;
    none.background.reset();
    EXPECT_FALSE(QJsonDocument::fromJson(site::siteFileContent(none))
                     .object()
                     .contains(QStringLiteral("background")));
}

// Each case spoils one thing in an otherwise good site, so the refusal can come from that change
// alone. The message has to start with the member's path, with the index for list items, such as
// "antennas[1].height".
TEST_F(SiteFile, RefusalsNameTheMemberAndTheReason)
{
    struct Case {
        const char *name;
        // A std::function, since some of the lambdas capture the helpers below by reference and so
        // cannot be plain function pointers.
        std::function<void(QJsonObject &)> change;
        // The start of the expected message, not all of it: "cannot read \"gone.zrd\": " is
        // followed by a reason this table does not fix.
        const char *error;
    };
    // Sets one member of antenna i, or removes it when v is Undefined. The Qt JSON getters return
    // copies, so the changed antenna must be put back in the array and the array back in the site;
    // without either step the site would stay as it was.
    const auto antenna = [](QJsonObject &o, int i, const char *key, const QJsonValue &v) {
        QJsonArray antennas = o.value(QStringLiteral("antennas")).toArray();
        QJsonObject a = antennas[i].toObject();
        if (v.isUndefined())
            a.remove(QLatin1String(key));
        else
            a.insert(QLatin1String(key), v);
        antennas[i] = a;
        o.insert(QStringLiteral("antennas"), antennas);
    };
    // The same for a member of the background object, with one level less to write back.
    const auto background = [](QJsonObject &o, const char *key, const QJsonValue &v) {
        QJsonObject b = o.value(QStringLiteral("background")).toObject();
        if (v.isUndefined())
            b.remove(QLatin1String(key));
        else
            b.insert(QLatin1String(key), v);
        o.insert(QStringLiteral("background"), b);
    };
    const Case cases[] = {
        { "wrong format name",
            [](QJsonObject &o) {
                o.insert(QStringLiteral("format"), QStringLiteral("zonerad-station"));
            },
            "format: the text \"zonerad-station\" is not \"zonerad-site\"" },
        { "no format", [](QJsonObject &o) { o.remove(QStringLiteral("format")); },
            "format: is missing; a site file says \"zonerad-site\"" },
        { "newer version", [](QJsonObject &o) { o.insert(QStringLiteral("version"), 2); },
            "version: 2 is newer than this program reads (1); open the site with the newer "
            "program that wrote it" },
        { "version a text",
            [](QJsonObject &o) { o.insert(QStringLiteral("version"), QStringLiteral("1")); },
            "version: the text \"1\" is not a version number (1, 2, …)" },
        { "unknown standard",
            [](QJsonObject &o) {
                o.insert(QStringLiteral("standard"), QStringLiteral("icnirp-2030"));
            },
            "standard: \"icnirp-2030\" is no standard this program knows (arpansa-rps3, "
            "arpansa-rps-s1, icnirp-1998, icnirp-2020, fcc, sc6)" },
        { "negative height", [&](QJsonObject &o) { antenna(o, 1, "height", -3); },
            "antennas[1].height: -3 is negative; it is a height above ground" },
        { "coordinate a text", [&](QJsonObject &o) { antenna(o, 0, "x", QStringLiteral("east")); },
            "antennas[0].x: the text \"east\" is not a number" },
        { "coordinate missing", [&](QJsonObject &o) { antenna(o, 0, "y", QJsonValue::Undefined); },
            "antennas[0].y: is missing" },
        { "negative evaluation height",
            [](QJsonObject &o) { o.insert(QStringLiteral("evaluationHeight"), -1); },
            "evaluationHeight: -1 is negative; it is a height above ground" },
        { "missing station file",
            [&](QJsonObject &o) { antenna(o, 1, "stationFile", QStringLiteral("gone.zrd")); },
            "antennas[1].stationFile: cannot read \"gone.zrd\": " },
        { "damaged station",
            [&](QJsonObject &o) {
                // Valid base64 of 100 bytes, so decoding succeeds and the length check is what
                // refuses: 100 is not a multiple of 336.
                antenna(o, 0, "station", QString::fromLatin1(QByteArray(100, 'x').toBase64()));
            },
            "antennas[0].station: holds no station: its length, 100 bytes, is not a whole number "
            "of 336-byte records" },
        { "station not base64",
            [&](QJsonObject &o) { antenna(o, 0, "station", QStringLiteral("%%%")); },
            "antennas[0].station: is not base64" },
        { "no station", [&](QJsonObject &o) { antenna(o, 0, "station", QJsonValue::Undefined); },
            "antennas[0]: has no station" },
        { "two boundary corners",
            [](QJsonObject &o) {
                // Both corners are well formed, so the count is the one thing left to refuse.
                o.insert(QStringLiteral("boundary"),
                    QJsonArray { QJsonArray { 0, 0 }, QJsonArray { 1, 1 } });
            },
            "boundary: has 2 corners; a boundary has three or more" },
        { "a corner of one number",
            [](QJsonObject &o) {
                // Three corners, enough to satisfy the count, so the refusal must come from the
                // first one having a single number.
                o.insert(QStringLiteral("boundary"),
                    QJsonArray { QJsonArray { 0 }, QJsonArray { 1, 1 }, QJsonArray { 2, 0 } });
            },
            "boundary[0]: is not a corner [x, y]" },
        { "background of one point",
            [&](QJsonObject &o) {
                // Two equal points are 0 pixels apart, and no scale can be had from dividing the
                // distance by 0.
                background(o, "points", QJsonArray { QJsonArray { 4, 4 }, QJsonArray { 4, 4 } });
            },
            "background.points: are one point" },
        { "background of no distance", [&](QJsonObject &o) { background(o, "distance", 0); },
            "background.distance: is not above 0 m" },
        { "background without a file",
            [&](QJsonObject &o) { background(o, "file", QJsonValue::Undefined); },
            "background.file: names no picture file" },
        { "background point of one number",
            [&](QJsonObject &o) {
                background(o, "points", QJsonArray { QJsonArray { 4 }, QJsonArray { 5, 4 } });
            },
            "background.points[0]: is not a pair [x, y]" },
        { "no antennas",
            [](QJsonObject &o) { o.insert(QStringLiteral("antennas"), QJsonArray {}); },
            "antennas: the site has no antenna" },
        { "point below ground",
            [](QJsonObject &o) {
                o.insert(QStringLiteral("points"),
                    QJsonArray { QJsonObject { { QLatin1String("x"), 1 }, { QLatin1String("y"), 1 },
                        { QLatin1String("height"), -0.5 } } });
            },
            "points[0].height: -0.5 is negative; it is a height above ground" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh site for each case, so changes do not add up from one to the next.
        QJsonObject o = exampleSite();
        c.change(o);
        const site::SiteFileRead r = read(o);
        EXPECT_FALSE(r.site);
        // Decoded as UTF-8 because the expected texts are not all ASCII: the version message holds
        // an ellipsis character.
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.error))) << r.error.toStdString();
    }
    // Text cut off after a key fails in the JSON parser, before any member is looked at, so no
    // member is named.
    const site::SiteFileRead notJson = site::readSite("{ \"format\": ", folder.path());
    EXPECT_TRUE(notJson.error.startsWith(QStringLiteral("not JSON: ")))
        << notJson.error.toStdString();
    // This parses as JSON, but its top level is an array, which is a separate refusal.
    EXPECT_EQ(site::readSite("[1, 2]", folder.path()).error,
        QStringLiteral("not a site: the JSON is no object"));
}

// Read for the window, an antenna whose station file is gone or holds no station is kept with
// the reason, counted nowhere and written back as it was read; the command line's read still
// refuses the site.
TEST_F(SiteFile, AMissingStationFileIsKeptAndMarkedWhenAsked)
{
    QFile notStation(folder.filePath(QStringLiteral("notes.zrd")));
    ASSERT_TRUE(notStation.open(QIODevice::WriteOnly));
    // These 13 bytes are no whole number of 336-byte records, so the file opens but holds no
    // station.
    notStation.write("not a station");
    // Closed by hand because the file is read while notStation is still in scope; bytes left in
    // its buffer would not be on disk yet.
    notStation.close();
    struct Case {
        const char *file;
        const char *problem;
    };
    // The two ways a station file can fail: it cannot be opened, or it opens and its content is
    // not a station.
    for (const Case &c : { Case { "gone.zrd", "cannot read \"gone.zrd\": " },
             Case { "notes.zrd", "holds no station: " } }) {
        SCOPED_TRACE(c.file);
        QJsonObject o = exampleSite();
        QJsonArray antennas = o.value(QStringLiteral("antennas")).toArray();
        // Kept after the change as the reference for the saved antenna further down.
        QJsonObject yagi = antennas[1].toObject();
        yagi.insert(QStringLiteral("stationFile"), QLatin1String(c.file));
        antennas[1] = yagi;
        o.insert(QStringLiteral("antennas"), antennas);
        const QByteArray content = QJsonDocument(o).toJson();

        // The same bytes are refused without the Keep argument, which shows that the argument
        // alone makes the difference.
        EXPECT_FALSE(site::readSite(content, folder.path()).site);
        const site::SiteFileRead kept
            = site::readSite(content, folder.path(), site::MissingStations::Keep);
        ASSERT_TRUE(kept.site) << kept.error.toStdString();
        const site::SiteAntenna &a = kept.site->antennas[1];
        EXPECT_TRUE(QString::fromStdString(a.stationProblem).startsWith(QLatin1String(c.problem)))
            << a.stationProblem;
        EXPECT_TRUE(kept.site->antennas[0].stationProblem.empty());
        EXPECT_EQ(a.stationFile, c.file);
        EXPECT_EQ(a.heightM, 12.0L);

        const QJsonObject saved = QJsonDocument::fromJson(site::siteFileContent(*kept.site))
                                      .object()
                                      .value(QStringLiteral("antennas"))
                                      .toArray()[1]
                                      .toObject();
        // Compares every member the antenna had on input, so the unusable file name is written
        // back along with position, angles and transmitter.
        for (const QString &key : yagi.keys())
            EXPECT_EQ(saved.value(key), yagi.value(key)) << key.toStdString();
        // The loop above looks at input keys only and would miss an added one, so an embedded
        // station is ruled out separately.
        EXPECT_FALSE(saved.contains(QStringLiteral("station")));

        // The empty request carries no lookup, so the report's words are the English ones compared
        // below.
        const site::SiteReport report = site::buildSiteReport(*kept.site, {});
        EXPECT_TRUE(report.antennas[1].stationMissing);
        EXPECT_FALSE(report.antennas[1].counted);
        EXPECT_EQ(report.antennas[1].station, "missing: " + std::string(c.file));
        EXPECT_FALSE(report.antennas[0].stationMissing);
        const auto note = std::find_if(report.notes.begin(), report.notes.end(),
            [](const std::string &n) { return n.starts_with("2 m Yagi: its station file"); });
        EXPECT_NE(note, report.notes.end());
        // Only the dipole adds to the figures.
        EXPECT_EQ(report.points[0].category[0].dominant, "20 m dipole");
    }
}

} // namespace
