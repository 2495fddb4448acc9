/*
 * A worker thread waits for a job, builds its report and posts the result to the context's thread,
 * where handOver() passes it on. Each start() and cancel() raises m_newest; a job whose generation
 * no longer matches is abandoned or its report dropped. m_pending has no lock, so start(),
 * cancel() and wait() belong on the context's thread.
 */
#include "ui/site/sitefigures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

namespace ui
{

// m_thread is declared last, so run() starts with the mutex and the other members already built.
SiteFigures::SiteFigures(QObject &context, std::function<void(site::SiteReport)> done)
    : m_context(context)
    , m_done(std::move(done))
    , m_thread([this] { run(); })
{
}

SiteFigures::~SiteFigures()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Makes abandon() true for a build that join() would otherwise wait out.
        ++m_newest;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SiteFigures::start(site::Site site, site::SiteReportRequest request)
{
    {
        const std::lock_guard lock(m_mutex);
        m_next = Job { ++m_newest, std::move(site), std::move(request) };
    }
    m_pending = true;
    m_wake.notify_one();
}

void SiteFigures::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        m_next.reset();
        ++m_newest;
    }
    m_pending = false;
}

void SiteFigures::wait()
{
    // The hand-over is itself a queued event, so it both wakes this loop and clears m_pending.
    while (m_pending)
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void SiteFigures::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_next; });
            if (m_stopping)
                return;
            job = std::move(*m_next);
            m_next.reset();
        }
        const std::uint64_t generation = job.generation;
        job.request.exactFigures = true;
        job.request.abandon = [this, generation] {
            const std::lock_guard lock(m_mutex);
            return m_newest != generation;
        };
        site::SiteReport report = site::buildSiteReport(std::move(job.site), job.request);
        if (report.figuresPending)
            continue; // given up for a newer site
        QMetaObject::invokeMethod(
            &m_context,
            [this, generation, report = std::move(report)]() mutable {
                handOver(generation, std::move(report));
            },
            Qt::QueuedConnection);
    }
}

void SiteFigures::handOver(std::uint64_t generation, site::SiteReport report)
{
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_newest)
            return; // a newer site was started since: its report is to come
    }
    // Cleared first, and m_done called without the lock, so that m_done may call start():
    // m_pending then stays true and the mutex is free.
    m_pending = false;
    m_done(std::move(report));
}

} // namespace ui
