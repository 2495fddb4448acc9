// The site window from the main window: the command that opens it (the right-click menu and
// Ctrl+L), and the window itself, made on first use.

#include <QAction>

#include "ui/controls/controlstate.h"
#include "ui/mainwindow.h"
#include "ui/site/sitewindow.h"

namespace ui
{

void MainWindow::wireSiteCommand()
{
    m_sitePlanAction = new QAction(shownText(QStringLiteral("Site plan…")), this);
    m_sitePlanAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_sitePlanAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_sitePlanAction);
    connect(m_sitePlanAction, &QAction::triggered, this, [this] { openSiteWindow(*this); });
}

SiteWindow &MainWindow::siteWindow()
{
    if (!m_siteWindow)
        m_siteWindow = new SiteWindow(*this);
    return *m_siteWindow;
}

} // namespace ui
