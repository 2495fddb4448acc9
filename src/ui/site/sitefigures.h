#pragma once

// A site's report with its exact figures (the points', the boundary maximum, the plan grid)
// made on a thread of its own, so that an edit of a site of thousands of antennas and points
// returns to the window at once. One site at a time: a newer site takes the place of one not
// yet begun and makes the one under way give up, so the newest edit wins; its report reaches
// the window's thread through its event loop, and that of a site since replaced never does.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "site/sitereport.h"

class QObject;

namespace ui
{

class SiteFigures
{
public:
    // `done` is called on `context`'s thread with the report of the newest site started.
    SiteFigures(QObject &context, std::function<void(site::SiteReport)> done);
    ~SiteFigures();
    SiteFigures(const SiteFigures &) = delete;
    SiteFigures &operator=(const SiteFigures &) = delete;

    // The report of that site to be made; that of any earlier site is given up.
    void start(site::Site site, site::SiteReportRequest request);
    // Nothing more to be handed over (the window has the figures already).
    void cancel();
    // A report is still to come.
    bool pending() const { return m_pending; }
    // Until the report of the newest site has been handed over, the window kept painted but the
    // user's input held back.
    void wait();

private:
    struct Job {
        std::uint64_t generation = 0;
        site::Site site;
        site::SiteReportRequest request;
    };
    void run();
    void handOver(std::uint64_t generation, site::SiteReport report);

    QObject &m_context;
    std::function<void(site::SiteReport)> m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_next;
    std::uint64_t m_newest = 0; // under m_mutex
    bool m_stopping = false;
    bool m_pending = false; // the window's thread only
    std::thread m_thread;
};

} // namespace ui
