// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window with a calendar.dat of the test's own, and the steps
// the day-box tests share: writing and reading the file, finding a day's
// box, opening the editor.
#pragma once

#include "window_fixture.h"

#include "core/dates.h"
#include "main_window/edit_frm.h"
#include "main_window/main_frm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

namespace Tavrin::Testing {

struct DayBoxFixture : WindowFixture {
    using WindowFixture::WindowFixture;

    QString dataPath() const { return folder.path() + QStringLiteral("/calendar.dat"); }

    /// Replaces calendar.dat; false when it could not be written, which the
    /// test checks: QVERIFY(f.writeData(...)).
    [[nodiscard]] bool writeData(const QByteArray &bytes)
    {
        QFile file(dataPath());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray data() const
    {
        QFile file(dataPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    /// The box of a day of the shown month.
    int boxOf(int day) const
    {
        return Core::Start_Box(app.state.Shown_Month, app.state.Shown_Year, app.locale.firstDayOfWeek()) + day - 1;
    }
    MainWindow::CalendarLabel *caption(int day) { return labels().Box_Caption_Lbl[size_t(boxOf(day))]; }
    MainWindow::CalendarLabel *box(int day) { return labels().Box_Lbl[size_t(boxOf(day))]; }

    MainWindow::Edit_Frm *editor() { return MainWindow::windows(app).editFrm.data(); }
    /// Double-clicks the day's caption, as the user opens the editor.
    MainWindow::Edit_Frm *openEditor(int day)
    {
        QTest::mouseDClick(caption(day), Qt::LeftButton);
        return editor();
    }
    /// Replaces the editor's text as typing would.
    static void type(MainWindow::Edit_Frm *editor, const QString &text)
    {
        editor->Message_Txt->selectAll();
        editor->Message_Txt->insertPlainText(text);
    }

    void showMonth(int month, int year)
    {
        app.state.Shown_Month = qint16(month);
        app.state.Shown_Year = qint16(year);
        redraw();
    }
};

/// The bytes of a data file holding these entries, one record each.
inline QByteArray records(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += '"' + entry.toUtf8() + "\"\r\n";
    return bytes;
}

/// Runs the deletions that closed windows asked for.
inline void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Tavrin::Testing
