#pragma once

// The site report: the antennas with their stations, the points with their quotients, the
// largest quotient on or outside the boundary and where, the plan grid's extent and maximum, and
// the notes the figures rest on; as text, CSV and HTML. Built from the site calculation alone
// (no Qt), so that the command line, the scenario runner and a window show the same figures.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/identity.h"
#include "report/textlookup.h"
#include "site/siteexposure.h"

namespace site
{

struct SiteReportRequest {
    std::string siteFile; // the site file's name
    std::string programVersion;
    std::string madeAt;
    // Who reports on what station: only the texts given are shown, after the site file.
    report::StationIdentity identity;
    // In place of the site's own evaluation height and standard.
    std::optional<long double> heightM;
    std::optional<core::StandardId> standard;
    // The plan grid the boundary maximum is searched over (cells a side).
    std::size_t gridCells = 400;
    unsigned threads = 2;
    // Whether the report's figures (the points', the boundary maximum, the plan grid) are worked
    // out; without them it holds the site's antennas, points, corners and notes, and
    // figuresPending says that the figures are to come (takeFigures puts them in).
    bool exactFigures = true;
    // Asked between runs of a few points: true gives the figures up (figuresPending stays set),
    // as a newer site is to be worked out instead.
    std::function<bool()> abandon;
    // The reader's language for the report's words (report/textlookup.h); none: English.
    report::TextLookup lookUp = {};
};

struct AntennaRow {
    std::string name;
    std::string station; // the station file named, or "embedded"
    std::string antenna; // what the pattern takes it for: "half-wave dipole", "Yagi, E 24.2°…"
    std::string transmitter; // "own" when it has none
    bool stationEmbedded = false;
    bool ownTransmitter = false;
    PatternModel pattern = PatternModel::MainBeam;
    bool counted = true;
    // Its station file was missing when the site was read; the antenna is not counted.
    bool stationMissing = false;
    long double frequencyMHz = 0.0L;
    long double gainDbi = 0.0L;
    // Ground reflection included, as the densities take them.
    long double peakEirpW = 0.0L;
    long double averageEirpW = 0.0L;
    long double xM = 0.0L, yM = 0.0L, heightM = 0.0L, azimuthDeg = 0.0L, tiltDeg = 0.0L;
    long double farFieldDistanceM = 0.0L;
};

struct CategoryFigure {
    long double quotient = 0.0L;
    QuotientKind binding = QuotientKind::Averaged;
    std::string dominant; // the antenna's name; empty when nothing is counted
};

struct PointRow {
    std::string name;
    long double xM = 0.0L, yM = 0.0L, heightM = 0.0L;
    std::array<CategoryFigure, CategoryCount> category;
};

struct BoundaryRow {
    CategoryFigure figure;
    long double xM = 0.0L, yM = 0.0L;
};

struct SiteReport {
    std::string siteName;
    std::string siteFile;
    std::string standardName;
    std::string standardTitle;
    long double heightM = 0.0L;
    bool patterns = true;
    std::string programVersion;
    std::string madeAt;
    std::vector<report::ReportField> identity;
    std::vector<AntennaRow> antennas;
    std::vector<PointRow> points;
    std::array<BoundaryRow, CategoryCount> boundary;
    std::vector<PlanPosition> boundaryCorners;
    // The plan at the evaluation height, for the picture and the grid's figures.
    PlanGrid plan;
    std::vector<std::string> notes;
    // Every point and the boundary within the general-public levels (quotient at most 1).
    bool compliant = true;
    // The figures are still to come: the renderers write "…" for them and say so.
    bool figuresPending = false;
    // The reader's language, in which the renderers write every word; empty: English.
    report::TextLookup lookUp = {};
};

// A site whose antennas, points or corners lie farther than this from its origin is drawn to a
// scale at which the rest of it shrinks to a dot: most likely a typing slip.
inline constexpr long double FarFromOriginM = 100000.0L;

// What in the site makes its figures or its plan doubtful: a place farther than FarFromOriginM
// from the origin (the first of each kind), a boundary that encloses no area. None for a sound
// site. The report's notes begin with them.
std::vector<std::string> siteCautions(const Site &site);

SiteReport buildSiteReport(Site site, const SiteReportRequest &request);
// The figures of `exact` (the same site's report, made with them) put into a report made
// without: its points, boundary maximum, plan grid and compliance.
void takeFigures(SiteReport &report, const SiteReport &exact);

// "0.412", "3.07", "128"; "< 0.001" below a thousandth.
std::string quotientText(long double quotient);
// "whole body", "local", "peak"; "averaged" under the standards of one check.
std::string kindText(QuotientKind kind, core::StandardId standard);

std::string siteReportText(const SiteReport &report);
std::string siteReportCsv(const SiteReport &report);
std::string siteReportHtml(const SiteReport &report);

} // namespace site
