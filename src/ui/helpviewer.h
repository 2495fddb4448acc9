#pragma once

// The help window: the program's HTML help file shown offline, opened at its
// table of contents. It is a window of its own and never modal, so that the
// main window stays in use beside it.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace ui
{

inline constexpr char HelpFileName[] = "ZONERAD.html";

// The help file's names in the order they are looked for: the document in the
// user's language first ("ZONERAD_de_DE.html", "ZONERAD_de.html"), then the
// English one. An English locale looks for the English document only.
QStringList helpFileNames(const QLocale &locale);

// Where the help file is looked for, in this order: the working folder (where
// the program also finds its station and placement files), the installed copy
// (share/zonerad beside the program's bin folder) and the program's own folder
// (a build tree), each for the names of helpFileNames(). A file named twice is
// listed once.
QStringList helpFileCandidates(const QString &workingDirectory);

class HelpViewer : public QWidget
{
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the first of `candidates` that is a regular file of a help file's
    // size, at its table of contents, and brings the window up; when none is,
    // says which file was looked for, where, and why a file found there is not
    // shown. Returns the file shown, or an empty text.
    QString showContents(const QStringList &candidates);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace ui
