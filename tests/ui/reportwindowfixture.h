/*
 * Runs a real main window inside a temporary folder and drives it through simulated user actions.
 * The fixture makes that folder the current directory, builds the window there and hands it
 * dialogs whose replies a test sets beforehand. A test queues paths or names a print file, clicks
 * controls by name, then reads back what the dialogs recorded or compares two reports cell by
 * cell. Destroying the fixture restores the previous current directory.
 */
#pragma once

// The main window on a fresh first screen in a folder of its own, with dialogs a test answers,
// and the clicks a user makes, for the station report's window tests.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "report/stationreport.h"
#include "silentdialogs.h"
#include "ui/controls/button.h"
#include "ui/controls/controlstate.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/mainwindow.h"

namespace uitest
{

// Answers the file dialogs with queued paths and sends every print job to a PDF file.
class AnsweringDialogs : public SilentDialogs
{
public:
    std::optional<QString> openFile(QWidget *, const ui::FileDialogOptions &) override
    {
        return next();
    }
    // Keeps the options of the latest save request for a test to inspect; opening a file records
    // nothing.
    std::optional<QString> saveFile(QWidget *, const ui::FileDialogOptions &options) override
    {
        offered = options;
        return next();
    }
    bool printerSetup(QWidget *, QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        // An empty printFile answers as if the user had cancelled the printer dialog.
        return !printFile.isEmpty();
    }
    void pagesPrinted(int pages) override { printed += pages; }

    // Open and save requests draw on this one queue, so paths must be pushed in the order the
    // window will ask. Once it is empty, each request gets nullopt, the answer of a cancelled
    // dialog.
    std::deque<QString> paths;
    QString printFile;
    ui::FileDialogOptions offered;
    int printed = 0;

private:
    std::optional<QString> next()
    {
        if (paths.empty())
            return std::nullopt;
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Every table cell, every input and every note of two reports (not the date or the file name).
inline void expectSameReport(const report::StationReport &a, const report::StationReport &b)
{
    // The size checks come before the indexing they guard. A failed ASSERT leaves just this
    // function, so the calling test carries on.
    ASSERT_EQ(a.tables.size(), b.tables.size());
    for (std::size_t t = 0; t < a.tables.size(); ++t) {
        ASSERT_EQ(a.tables[t].rows.size(), b.tables[t].rows.size()) << a.tables[t].key;
        for (std::size_t r = 0; r < a.tables[t].rows.size(); ++r) {
            for (std::size_t c = 0; c < a.tables[t].columns.size(); ++c)
                EXPECT_EQ(a.tables[t].rows[r].cells[c].text, b.tables[t].rows[r].cells[c].text)
                    << a.tables[t].key << " " << a.tables[t].rows[r].key << " "
                    << a.tables[t].columns[c].key;
        }
    }
    ASSERT_EQ(a.inputs.size(), b.inputs.size());
    for (std::size_t i = 0; i < a.inputs.size(); ++i)
        EXPECT_EQ(a.inputs[i].value, b.inputs[i].value) << a.inputs[i].key;
    EXPECT_EQ(a.notes, b.notes);
}

class MainWindow
{
public:
    MainWindow()
        : m_previous(QDir::currentPath())
    {
        // The window is built only after the directory change, and gets its dialogs before it is
        // shown, so questions raised while showing already reach the test's answers.
        EXPECT_TRUE(QDir::setCurrent(m_folder.path()));
        form = std::make_unique<ui::MainWindow>();
        form->setDialogs(&dialogs);
        form->show();
        form->windowActivated();
    }
    ~MainWindow()
    {
        // The window goes first, while its folder is still current; the folder is deleted
        // afterwards, when the members are destroyed.
        form.reset();
        QDir::setCurrent(m_previous);
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    ui::ControlState &control(const char *name) const
    {
        ui::ControlState *c = ui::ControlState::find(form.get(), QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    QString caption(const char *name) const { return control(name).caption(); }
    bool shown(const char *name) const { return control(name).ownVisible(); }

    // The casts are tried in order and the first match gets the click. A click the control answers
    // with false fails the test, as does a control of another type.
    void click(const char *name) const
    {
        ui::ControlState &c = control(name);
        if (auto *panel = dynamic_cast<ui::Panel *>(&c))
            EXPECT_TRUE(panel->userClick()) << name;
        else if (auto *button = dynamic_cast<ui::Button *>(&c))
            EXPECT_TRUE(button->userClick()) << name;
        else if (auto *colorButton = dynamic_cast<ui::TColorButton *>(&c))
            EXPECT_TRUE(colorButton->userClick()) << name;
        else
            ADD_FAILURE() << name << " takes no click here";
    }
    void item(const char *name, int index) const
    {
        auto *group = dynamic_cast<ui::RadioGroup *>(&control(name));
        ASSERT_NE(group, nullptr) << name;
        group->userSelectItem(index);
    }
    void up(const char *name) const
    {
        auto *spin = dynamic_cast<ui::SpinButton *>(&control(name));
        ASSERT_NE(spin, nullptr) << name;
        EXPECT_TRUE(spin->userClickUp()) << name;
    }
    void tab(const char *name, int index) const
    {
        auto *tabs = dynamic_cast<ui::TabSet *>(&control(name));
        ASSERT_NE(tabs, nullptr) << name;
        tabs->userClickTab(index);
    }

    // Declared before form, which holds a pointer to it, so that it outlives the window.
    AnsweringDialogs dialogs;
    std::unique_ptr<ui::MainWindow> form;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

} // namespace uitest
