/*
 * Turns a site into a report of its antennas, points and boundary, and writes that report as plain
 * text, CSV or HTML. The request's height and standard are applied first, then one calculation
 * built from that site supplies the antenna rows, the point figures, the plan grid and the
 * boundary maximum, in that order, since the boundary search reads the finished grid. Where exact
 * figures are not asked for or are given up, the report comes back marked as pending, and the
 * figures of a later report can be copied into it. The three formats share the same head lines and
 * tables, so they differ only in layout and escaping. Texts are built in English and go through
 * the report's lookup on their way out.
 */
#include "site/sitereport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

#include "report/escaping.h"
#include "report/standards.h"

namespace site
{

namespace
{

    // A figure still being worked out.
    constexpr const char *PendingText = "…";

    std::string fixed(long double v, int decimals)
    {
        // snprintf never writes past the buffer: a figure of more than 63 characters is cut short,
        // not overrun.
        char text[64];
        std::snprintf(text, sizeof text, "%.*Lf", decimals, v);
        return text;
    }

    // The plan grid is worked out in double; its figures are written as the others are.
    std::string fixed(double v, int decimals)
    {
        // The cast picks the long double overload, which the %Lf format needs; without it this
        // function would call itself without end.
        return fixed(static_cast<long double>(v), decimals);
    }

    // Six significant digits with trailing zeros dropped, for figures that span many orders of
    // magnitude. 14.2 gives "14.2", while 1500000 gives "1.5e+06", because %g turns to an exponent
    // from a million upwards.
    std::string significant(long double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.6Lg", v);
        return text;
    }

    // Describes the pattern the calculation really used, with only the parameters that pattern
    // depends on. The result is English and is translated later, when tablesOf lays out the row.
    std::string antennaText(const AntennaModel &m)
    {
        switch (m.pattern) {
        case PatternModel::HalfWaveDipole:
            return "half-wave dipole pattern";
        case PatternModel::Vertical:
            return "vertical, " + significant(m.verticalLengthWavelengths) + " λ";
        case PatternModel::GaussianLobe:
            return "beam, E " + fixed(m.eBeamwidthDeg, 1) + "° H " + fixed(m.hBeamwidthDeg, 1)
                + "°, F/B " + fixed(m.frontToBackDb, 1) + " dB";
        case PatternModel::DishEnvelope:
            return "dish, D/λ " + fixed(m.diameterOverWavelength, 1);
        // The main beam leaves the switch for the common return below, so every path gives a text.
        case PatternModel::MainBeam:
            break;
        }
        return "main beam";
    }

    // Reduces one category's exposure to what a report cell shows. The dominant index points into
    // the antenna list of the calculation that made the exposure, so `antennas` must be that same
    // list. Where nothing is counted there is no index and no name is set.
    CategoryFigure figureOf(const CategoryExposure &e, const std::vector<AntennaModel> &antennas)
    {
        CategoryFigure f;
        f.quotient = e.quotients.largest();
        f.binding = e.quotients.binding();
        if (e.dominantAntenna)
            f.dominant = antennas[*e.dominantAntenna].name;
        return f;
    }

    // Each field is escaped on its own before the commas are added, so a comma inside a name does
    // not split the row. Rows end in CR LF, the usual CSV line end.
    std::string csvRow(const std::vector<std::string> &fields)
    {
        std::string out;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            out.append(report::csvField(fields[i]));
        }
        out.append("\r\n");
        return out;
    }

    // The index follows categoryIndex: 0 is the general public, anything else occupational.
    const char *categoryName(std::size_t c)
    {
        return c == 0 ? "general public" : "occupational";
    }

    // The report's tables as rows of texts: a heading row, then the rows. Every format lays
    // out the same tables.
    struct Table {
        std::string title;
        std::vector<std::string> heading;
        // Each row has its cells in the order of the heading and as many of them, because
        // siteReportText pairs the two by index.
        std::vector<std::vector<std::string>> rows;
    };

    // The words of the report in the reader's language; names, figures and units as they are.
    std::string said(const SiteReport &r, const std::string &english)
    {
        return report::translated(r.lookUp, english);
    }

    // Takes the list by value and rewrites that copy in place, so the order stays and headings
    // still match their columns.
    std::vector<std::string> saidAll(const SiteReport &r, std::vector<std::string> english)
    {
        for (std::string &text : english)
            text = said(r, text);
        return english;
    }

    // The quotient with the check that binds it, as in "0.532 (whole body)" for 0.5321 from the
    // averaged check under ICNIRP 2020.
    std::string quotientCell(
        const SiteReport &r, const CategoryFigure &f, core::StandardId standard)
    {
        return quotientText(f.quotient) + " (" + said(r, kindText(f.binding, standard)) + ")";
    }

    std::vector<Table> tablesOf(const SiteReport &r)
    {
        // The report carries its standard as a name, so it is parsed back here. It only decides
        // whether the averaged check is called "whole body" or "averaged"; a name that does not
        // parse falls back to ICNIRP 2020 and changes no figure.
        const core::StandardId standard
            = report::parseStandardName(r.standardName).value_or(core::StandardId::Icnirp2020);
        Table antennas { said(r, "Antennas"),
            saidAll(r,
                { "Antenna", "Station", "Frequency (MHz)", "Pattern", "Gain (dBi)", "Peak EIRP (W)",
                    "Average EIRP (W)", "x (m)", "y (m)", "Height (m)", "Azimuth (°)", "Tilt (°)",
                    "Transmitter", "Far field from (m)" }),
            {} };
        // Station files and transmitters have names the user chose, which might match a word of
        // the report. Those two cells are therefore translated only where the flags say they hold
        // "embedded" or "own".
        for (const AntennaRow &a : r.antennas)
            antennas.rows.push_back({ a.name, a.stationEmbedded ? said(r, a.station) : a.station,
                significant(a.frequencyMHz), said(r, a.antenna), fixed(a.gainDbi, 2),
                significant(a.peakEirpW), significant(a.averageEirpW), fixed(a.xM, 2),
                fixed(a.yM, 2), fixed(a.heightM, 2), fixed(a.azimuthDeg, 1), fixed(a.tiltDeg, 1),
                a.ownTransmitter ? said(r, a.transmitter) : a.transmitter,
                a.counted ? fixed(a.farFieldDistanceM, 2) : said(r, "not counted") });
        Table points { said(r, "Points"),
            saidAll(r,
                { "Point", "x (m)", "y (m)", "Height (m)", "Quotient, general public",
                    "Quotient, occupational", "Dominant antenna",
                    "Within the general-public levels" }),
            {} };
        // While figures are pending, the name and position are known and written, and the other
        // four cells hold the placeholder, so the row keeps its eight cells. The dominant antenna
        // and the verdict are those of the general public, category 0. The verdict compares the
        // unrounded quotient: 1.0004 is written "1.000" and still gets "no", as does a quotient
        // that is not a number.
        for (const PointRow &p : r.points)
            if (r.figuresPending)
                points.rows.push_back({ p.name, fixed(p.xM, 2), fixed(p.yM, 2), fixed(p.heightM, 2),
                    PendingText, PendingText, PendingText, PendingText });
            else
                points.rows.push_back({ p.name, fixed(p.xM, 2), fixed(p.yM, 2), fixed(p.heightM, 2),
                    quotientCell(r, p.category[0], standard),
                    quotientCell(r, p.category[1], standard), p.category[0].dominant,
                    said(r, p.category[0].quotient <= 1.0L ? "yes" : "no") });
        Table boundary { said(r, "On or outside the boundary"),
            saidAll(r, { "Category", "Largest quotient", "x (m)", "y (m)", "Dominant antenna" }),
            {} };
        // One row per category, in index order, which is also the order boundaryRows fills them
        // in.
        for (std::size_t c = 0; c < CategoryCount; ++c)
            if (r.figuresPending)
                boundary.rows.push_back({ said(r, categoryName(c)), PendingText, PendingText,
                    PendingText, PendingText });
            else
                boundary.rows.push_back({ said(r, categoryName(c)),
                    quotientCell(r, r.boundary[c].figure, standard), fixed(r.boundary[c].xM, 2),
                    fixed(r.boundary[c].yM, 2), r.boundary[c].figure.dominant });
        return { antennas, points, boundary };
    }

    std::vector<std::pair<std::string, std::string>> headOf(const SiteReport &r)
    {
        std::vector<std::pair<std::string, std::string>> head {
            { "Site", r.siteName },
            { "Site file", r.siteFile },
        };
        // The identity fields come between the site's file and the standard, and their number
        // varies, so the positions of the later lines are counted from the size of `head` and not
        // fixed.
        for (const report::ReportField &f : r.identity)
            head.emplace_back(f.label, f.value);
        const std::vector<std::pair<std::string, std::string>> rest {
            { "Standard", r.standardTitle + " (" + r.standardName + ")" },
            { "Evaluation height", fixed(r.heightM, 2) + " m" },
            { "Patterns", r.patterns ? "on" : "off: main beam toward every point" },
            { "Plan grid",
                std::to_string(r.plan.request.columns) + " × " + std::to_string(r.plan.request.rows)
                    + " cells, x " + fixed(r.plan.request.x0M, 1) + " … "
                    + fixed(r.plan.request.x1M, 1) + " m, y " + fixed(r.plan.request.y0M, 1) + " … "
                    + fixed(r.plan.request.y1M, 1) + " m; largest quotient "
                    + (r.figuresPending ? PendingText
                                        : quotientText(static_cast<long double>(r.plan.maximum[0])))
                    + " (general public), "
                    + (r.figuresPending ? PendingText
                                        : quotientText(static_cast<long double>(r.plan.maximum[1])))
                    + " (occupational)" },
            { "Result",
                r.figuresPending ? "The figures are still being worked out."
                    : r.compliant
                    ? "Every point and the boundary are within the general-public levels."
                    : "The general-public levels are exceeded at a point or on or outside "
                      "the boundary." },
            { "Made", r.madeAt + ", Zonerad " + r.programVersion },
        };
        // Every label is said; of the values, the site's name, its file's, the identity the user
        // typed, the standard's and the date are names, the rest is said.
        const std::size_t firstSaid = head.size() + 1;
        head.insert(head.end(), rest.begin(), rest.end());
        // Relies on "Standard" being the first and "Made" the last entry of `rest`. With two
        // identity fields the head has 4 entries before the insert, so firstSaid is 5 and the
        // total 10: values 5 to 8, from the evaluation height to the result, are translated, while
        // 4 and 9 stay as they are. A new line whose value is a name needs this range looked at
        // again.
        for (std::size_t i = 0; i < head.size(); ++i) {
            head[i].first = said(r, head[i].first);
            if (i >= firstSaid && i + 1 < head.size())
                head[i].second = said(r, head[i].second);
        }
        return head;
    }

} // namespace

// Fewer decimals as the quotient grows: 0.5321 gives "0.532", 12.34 gives "12.3" and 1234.5 has
// none. The limits are tested before rounding, so 9.9996 still takes three decimals and is written
// "10.000".
std::string quotientText(long double q)
{
    // Catches not-a-number as well as infinity, so neither can pass as an ordinary figure.
    if (!std::isfinite(q))
        return "∞";
    // An exact zero is kept apart from a tiny sum, which the next test writes as "< 0.001" so that
    // it does not look like none at all.
    if (q == 0.0L)
        return "0";
    if (q < 0.001L)
        return "< 0.001";
    if (q < 10.0L)
        return fixed(q, 3);
    if (q < 1000.0L)
        return fixed(q, 1);
    return fixed(q, 0);
}

std::string kindText(QuotientKind kind, core::StandardId standard)
{
    switch (kind) {
    case QuotientKind::Averaged:
        return core::isIcnirp2020Based(standard) ? "whole body" : "averaged";
    case QuotientKind::Local:
        return "local";
    case QuotientKind::Peak:
        return "peak";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a new kind
    // needs its own case here.
    return {};
}

std::vector<std::string> siteCautions(const Site &site)
{
    std::vector<std::string> cautions;
    // Written as a negated "within" test so that a coordinate that is not a number counts as far
    // out too. A place exactly at the limit is still near.
    const auto far = [](long double x, long double y) {
        return !(std::fabs(x) <= FarFromOriginM && std::fabs(y) <= FarFromOriginM);
    };
    const auto where = [](long double x, long double y) {
        return "x " + significant(x) + " m, y " + significant(y) + " m";
    };
    const std::string check = "; the plan is drawn to a scale at which the rest of the site "
                              "shrinks to a dot. Its values are kept as they are: check them.";
    // Stops at the first antenna found, as the loops below do for points and corners, so a site
    // placed far out as a whole gets at most one caution of each sort.
    for (const SiteAntenna &a : site.antennas)
        if (far(a.xM, a.yM)) {
            cautions.push_back("The antenna " + a.name + " lies at " + where(a.xM, a.yM)
                + ", more than " + significant(FarFromOriginM / 1000.0L) + " km out" + check);
            break;
        }
    for (const SitePoint &p : site.points)
        if (far(p.xM, p.yM)) {
            cautions.push_back("The point " + p.name + " lies at " + where(p.xM, p.yM)
                + ", more than " + significant(FarFromOriginM / 1000.0L) + " km out" + check);
            break;
        }
    for (std::size_t i = 0; i < site.boundary.size(); ++i)
        if (far(site.boundary[i].xM, site.boundary[i].yM)) {
            // Corners have no names, so they are numbered, counting from 1.
            cautions.push_back("The boundary's corner " + std::to_string(i + 1) + " lies at "
                + where(site.boundary[i].xM, site.boundary[i].yM) + ", more than "
                + significant(FarFromOriginM / 1000.0L) + " km out" + check);
            break;
        }
    // Twice the area the corners enclose, against the square of the boundary's size.
    long double area = 0.0L, size = 0.0L;
    // The shoelace sum; the modulo joins the last corner back to the first. `size` is the longest
    // step in x or y between neighbouring corners.
    for (std::size_t i = 0; i < site.boundary.size(); ++i) {
        const PlanPosition &a = site.boundary[i];
        const PlanPosition &b = site.boundary[(i + 1) % site.boundary.size()];
        area += a.xM * b.yM - b.xM * a.yM;
        size = std::max({ size, std::fabs(a.xM - b.xM), std::fabs(a.yM - b.yM) });
    }
    // The absolute value makes the direction of the corners irrelevant, and the threshold grows
    // with the boundary's size. A 10 m by 20 m rectangle gives 400 against 4e-7 and passes.
    // Corners at (0, 0), (5, 5) and (10, 10) give 0 against 1e-7 and are reported. A single corner
    // gives 0 against 0, which the strict comparison also reports. No boundary at all is not a
    // caution.
    if (!site.boundary.empty() && !(std::fabs(area) > size * size * 1e-9L))
        cautions.push_back("The boundary encloses no area: its corners lie on one line or at "
                           "one place. The boundary maximum is searched along it and over the "
                           "plan grid outside it; give it corners around the ground you control.");
    return cautions;
}

namespace
{

    // The site as the request has it looked at: at its height, under its standard.
    void applyRequest(Site &site, const SiteReportRequest &request)
    {
        // An option left unset keeps the site's own value. This must come before the
        // SiteCalculation is built, since that takes the standard from the site.
        if (request.heightM)
            site.evaluationHeightM = *request.heightM;
        if (request.standard)
            site.standard = *request.standard;
    }

    // The rows of the site's points with their figures, the points taken in runs of a few by
    // each of the threads; none when `abandon` said so between runs.
    std::optional<std::vector<PointRow>> pointRows(const Site &site, const SiteCalculation &calc,
        unsigned threads, const std::function<bool()> &abandon)
    {
        constexpr std::size_t Run = 64;
        const std::size_t count = site.points.size();
        // Sized in full before any thread starts: each thread writes only the elements of its own
        // runs, so the rows need no lock, and the vector must not grow meanwhile.
        std::vector<PointRow> rows(count);
        std::atomic<std::size_t> next { 0 };
        std::atomic<bool> abandoned { false };
        const auto work = [&] {
            std::vector<Position> places;
            for (;;) {
                // Each worker asks `abandon` itself, perhaps at the same moment as another, so the
                // callback must bear concurrent calls. The shared flag stops the others at their
                // next pass. The question comes before a run is claimed, even when none is left,
                // so a yes at that moment still discards finished rows.
                if (abandoned || (abandon && abandon())) {
                    abandoned = true;
                    return;
                }
                // The atomic add hands each run to one worker only. With 150 points the runs start
                // at 0, 64 and 128, the last cut to 22 points by the min below; the next claim
                // gets 192 and ends the worker.
                const std::size_t first = next.fetch_add(Run);
                if (first >= count)
                    return;
                const std::size_t last = std::min(first + Run, count);
                places.clear();
                for (std::size_t i = first; i < last; ++i)
                    places.push_back(
                        { site.points[i].xM, site.points[i].yM, site.points[i].heightM });
                // One call for the whole run, so the antennas' sources are worked out once per run
                // and not once per point.
                const std::vector<PointExposure> exposures = calc.exposuresAt(places);
                for (std::size_t i = first; i < last; ++i) {
                    const SitePoint &p = site.points[i];
                    PointRow &row = rows[i];
                    row = { p.name, p.xM, p.yM, p.heightM, {} };
                    // `exposures` counts from the start of the run while `rows` counts over the
                    // whole site, hence the offset by `first`.
                    for (std::size_t c = 0; c < CategoryCount; ++c)
                        row.category[c]
                            = figureOf(exposures[i - first].category[c], calc.antennas());
                }
            }
        };
        // No more workers than there are runs: 150 points make 3 runs, so 8 threads become 3. The
        // inner max keeps the upper bound at 1 for a site without points, as clamp needs bounds in
        // order, and a request for 0 threads becomes 1.
        const std::size_t workers = std::clamp<std::size_t>(
            threads, 1, std::max<std::size_t>(1, (count + Run - 1) / Run));
        if (workers == 1)
            work();
        else {
            std::vector<std::thread> pool;
            // Each thread gets a copy of the lambda, but its captures are references, so all share
            // the same counter, flag and rows.
            for (std::size_t t = 0; t < workers; ++t)
                pool.emplace_back(work);
            // Joining comes before anything else: the threads refer to locals of this function,
            // and the rows are complete only once all have ended.
            for (std::thread &t : pool)
                t.join();
        }
        // Some rows may be unfilled after an abandon, so none are handed out.
        if (abandoned)
            return std::nullopt;
        return rows;
    }

    // An antenna's row of the report: as the site names it, and its figures as the calculation
    // took them.
    AntennaRow antennaRow(const SiteAntenna &a, const AntennaModel &m)
    {
        AntennaRow row;
        row.name = a.name;
        // No file name means the station is held in the site itself; a file with a recorded
        // problem keeps its name after "missing: ", so the reader can tell which one it is.
        row.station = a.stationFile.empty() ? "embedded"
            : a.stationProblem.empty()      ? a.stationFile
                                            : "missing: " + a.stationFile;
        row.stationEmbedded = a.stationFile.empty();
        row.antenna = antennaText(m);
        row.transmitter = a.transmitter.empty() ? "own" : a.transmitter;
        row.ownTransmitter = a.transmitter.empty();
        row.pattern = m.pattern;
        row.counted = m.status == AntennaStatus::Counted;
        row.stationMissing = m.status == AntennaStatus::StationMissing;
        row.frequencyMHz = m.frequencyMHz;
        row.gainDbi = m.gainDbi;
        // EIRP is the power at the feed times the linear gain. 100 W at a gain of 1.64 gives 164 W
        // peak; with an overall transmission factor of 0.2 the average is 32.8 W.
        row.peakEirpW = m.powerAtFeedW * m.gainLinear;
        row.averageEirpW = m.powerAtFeedW * m.overallTransmissionFactor * m.gainLinear;
        row.xM = a.xM;
        row.yM = a.yM;
        row.heightM = a.heightM;
        row.azimuthDeg = a.azimuthDeg;
        row.tiltDeg = a.tiltDeg;
        row.farFieldDistanceM = m.farFieldDistanceM;
        return row;
    }

    // The boundary's largest figure in each category and where it is, on the plan grid of `r`.
    void boundaryRows(SiteReport &r, const Site &site, const SiteCalculation &calc)
    {
        // The plan must already hold its worked-out cells, as boundaryMaximum searches them as
        // well as the boundary's edges.
        const PlanGrid &grid = r.plan;
        for (std::size_t c = 0; c < CategoryCount; ++c) {
            const core::Category category
                = c == 0 ? core::Category::GeneralPublic : core::Category::Occupational;
            const BoundaryMaximum m = calc.boundaryMaximum(grid, category, site.evaluationHeightM);
            BoundaryRow &row = r.boundary[c];
            row.xM = m.xM;
            row.yM = m.yM;
            // The maximum says where the largest quotient is but not which check binds there, so
            // the exposure is worked out once more at that place to fill the figure.
            const CategoryExposure there
                = calc.exposureAt({ m.xM, m.yM, site.evaluationHeightM }).category[c];
            row.figure = figureOf(there, calc.antennas());
        }
    }

} // namespace

// Fills a pending report with the figures of a finished one. Antenna rows, notes and head texts
// stay as they were and nothing compares the two, so both must come from the same site and
// request.
void takeFigures(SiteReport &report, const SiteReport &exact)
{
    report.points = exact.points;
    report.boundary = exact.boundary;
    report.plan = exact.plan;
    report.compliant = exact.compliant;
    report.figuresPending = exact.figuresPending;
}

// Takes the site by value, so the request's height and standard change only this copy.
SiteReport buildSiteReport(Site site, const SiteReportRequest &request)
{
    applyRequest(site, request);
    const SiteCalculation calc(site);
    SiteReport r;
    r.siteName = site.name;
    r.siteFile = request.siteFile;
    r.standardName = report::standardName(site.standard);
    r.standardTitle = report::standardShortName(site.standard);
    r.heightM = site.evaluationHeightM;
    r.patterns = site.patterns;
    r.programVersion = request.programVersion;
    r.madeAt = request.madeAt;
    r.lookUp = request.lookUp;
    r.identity = report::identityFields(request.identity);
    // The calculation's antennas are matched to the site's by index, so the two lists must keep
    // the same order.
    for (std::size_t i = 0; i < site.antennas.size(); ++i) {
        const SiteAntenna &a = site.antennas[i];
        r.antennas.push_back(antennaRow(a, calc.antennas()[i]));
        if (const auto note = model::spareContentNote(a.spareContent))
            r.notes.push_back(a.name + ": " + *note);
    }
    r.boundaryCorners = site.boundary;
    const std::vector<std::string> cautions = siteCautions(site);
    // Cautions go to the front, ahead of the antennas' own notes; the calculation's notes and the
    // three fixed explanations follow.
    r.notes.insert(r.notes.begin(), cautions.begin(), cautions.end());
    r.notes.insert(r.notes.end(), calc.notes().begin(), calc.notes().end());
    // The formats pass each note's English text to the lookup, so rewording one here also changes
    // what the lookup is asked for.
    r.notes.push_back("The EIRPs include each station's ground-reflection factor; the average "
                      "EIRP is also after its mode's form factor and averaging share.");
    r.notes.push_back("The boundary maximum is searched along the boundary every 0.25 m and over "
                      "the plan grid's cells outside it.");
    r.notes.push_back("A quotient is the density over the binding level of the check at each "
                      "antenna's frequency, summed over the transmitters (of one transmitter's "
                      "antennas the largest); at most 1 is within the levels.");
    PlanGridRequest plan = defaultPlan(site, request.gridCells, request.gridCells);
    plan.threads = request.threads;
    // Set before any figure exists so that a pending report can still state the grid's size and
    // extent.
    r.plan.request = plan;
    std::optional<std::vector<PointRow>> points;
    if (request.exactFigures)
        points = pointRows(site, calc, request.threads, request.abandon);
    // Reached both when exact figures were not asked for and when the points were abandoned. The
    // rows get names and places only, and the return skips the plan and the boundary.
    if (!points) {
        for (const SitePoint &p : site.points)
            r.points.push_back({ p.name, p.xM, p.yM, p.heightM, {} });
        r.figuresPending = true;
        return r;
    }
    r.points = std::move(*points);
    // Compliance rests on category 0, the general public, alone. One point above 1 turns the flag
    // off, and nothing after that turns it on again.
    for (const PointRow &row : r.points)
        r.compliant = r.compliant && row.category[0].quotient <= 1.0L;
    // Has to precede boundaryRows, which reads this grid. `abandon` is asked only during the
    // points, so from here on the work runs to its end.
    r.plan = calc.planGrid(plan);
    boundaryRows(r, site, calc);
    r.compliant = r.compliant && r.boundary[0].figure.quotient <= 1.0L;
    return r;
}

std::string siteReportText(const SiteReport &r)
{
    std::ostringstream out;
    out << said(r, "Site report") << "\n\n";
    for (const auto &[label, value] : headOf(r))
        out << label << ": " << value << "\n";
    for (const Table &t : tablesOf(r)) {
        out << "\n" << t.title << "\n";
        for (const auto &row : t.rows) {
            // The first cell, the row's name or category, heads the block without a label; the
            // others follow with their headings, which is why the loop starts at 1.
            out << "  " << row[0] << "\n";
            for (std::size_t i = 1; i < row.size(); ++i)
                out << "    " << t.heading[i] << ": " << row[i] << "\n";
        }
    }
    out << "\n" << said(r, "Notes") << "\n";
    for (const std::string &n : r.notes)
        out << "  - " << said(r, n) << "\n";
    return out.str();
}

std::string siteReportCsv(const SiteReport &r)
{
    std::string out = csvRow({ said(r, "Site report") });
    for (const auto &[label, value] : headOf(r))
        out += csvRow({ label, value });
    for (const Table &t : tablesOf(r)) {
        // The row before already ended its line, so this extra line end leaves an empty line
        // between the tables.
        out += "\r\n" + csvRow({ t.title }) + csvRow(t.heading);
        for (const auto &row : t.rows)
            out += csvRow(row);
    }
    out += "\r\n" + csvRow({ said(r, "Notes") });
    for (const std::string &n : r.notes)
        out += csvRow({ said(r, n) });
    return out;
}

std::string siteReportHtml(const SiteReport &r)
{
    std::ostringstream out;
    // Escaped once here and then written both as the page title and as the heading, so it must not
    // be escaped again below.
    const std::string title = report::htmlEscaped(said(r, "Site report"));
    // The language the words are in, as the lookup gives the English tag.
    out << "<!DOCTYPE html>\n<html lang=\"" << report::htmlEscaped(said(r, "en"))
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << title << ": "
        << report::htmlEscaped(r.siteName) << "</title>\n</head>\n<body>\n<h1>" << title
        << "</h1>\n<dl>\n";
    for (const auto &[label, value] : headOf(r))
        out << "<dt>" << report::htmlEscaped(label) << "</dt><dd>" << report::htmlEscaped(value)
            << "</dd>\n";
    out << "</dl>\n";
    // Every title, heading and cell is escaped as it is written, translated words included, since
    // names may hold characters that HTML would read as markup.
    for (const Table &t : tablesOf(r)) {
        out << "<h2>" << report::htmlEscaped(t.title) << "</h2>\n<table>\n<tr>";
        for (const std::string &h : t.heading)
            out << "<th scope=\"col\">" << report::htmlEscaped(h) << "</th>";
        out << "</tr>\n";
        for (const auto &row : t.rows) {
            out << "<tr>";
            for (const std::string &cell : row)
                out << "<td>" << report::htmlEscaped(cell) << "</td>";
            out << "</tr>\n";
        }
        out << "</table>\n";
    }
    out << "<h2>" << report::htmlEscaped(said(r, "Notes")) << "</h2>\n<ul>\n";
    for (const std::string &n : r.notes)
        out << "<li>" << report::htmlEscaped(said(r, n)) << "</li>\n";
    out << "</ul>\n</body>\n</html>\n";
    return out.str();
}

} // namespace site
