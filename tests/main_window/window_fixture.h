// SPDX-License-Identifier: GPL-3.0-or-later
// An App of test doubles around the calendar window: settings in memory,
// scripted message boxes, a clock that stands still, en_GB pinned, the
// headless desktop and a temporary program folder.
#pragma once

#include "calendar_timers.h"

#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "support/qt_services.h"
#include "support_lib/app_doubles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace Tavrin::Testing {

struct WindowFixture : TemporaryFolder, AppDoubles<> {
    /// Tuesday 5 March 2002, 9:41; March 2002 starts on a Friday, so with a
    /// Monday-first week day d lies in box d + 3 and today in box 8.
    static QDateTime startTime() { return {QDate(2002, 3, 5), QTime(9, 41)}; }

    explicit WindowFixture(const QString &localeName = QStringLiteral("en_GB"))
        : AppDoubles(folder.path(), localeName), instance(folder.path())
    {
    }

    Support::SingleInstance instance;
    std::unique_ptr<MainWindow::Main_Frm> frm;

    /// Builds the window and runs its start-up; false for a second copy.
    bool load()
    {
        frm = std::make_unique<MainWindow::Main_Frm>(app);
        return frm->Form_Load(instance);
    }
    const MainWindow::CalendarLabels &labels() const { return frm->labels(); }
    QTimer *dateTimer() const { return Testing::dateTimer(*frm); }
    QTimer *compactTimer() const { return Testing::compactTimer(*frm); }
    /// One tick of the date watch, and the change of day it may start.
    void tick()
    {
        fire(dateTimer());
        QCoreApplication::sendPostedEvents(frm.get(), QEvent::MetaCall);
    }
    /// F5: the shown month drawn again, title and all.
    void redraw() { QTest::keyClick(frm.get(), Qt::Key_F5); }

    /// A theme pack in the program folder whose March has the details
    /// "style-position-mode", chosen and switched on in the settings; false
    /// when the pack could not be written, which the test checks.
    [[nodiscard]] bool useThemePack(const QString &marchDetails)
    {
        const QString pack = folder.filePath(QStringLiteral("Tiny"));
        QFile details(pack + QStringLiteral("/settings.ini"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        if (!QDir().mkpath(pack) || !details.open(QIODevice::WriteOnly)
            || details.write("\"3=" + marchDetails.toLatin1() + "\"\r\n") < 0
            || !picture.save(pack + QStringLiteral("/3.jpg"), "JPG"))
            return false;
        settings.setValue(QStringLiteral("Settings"), QStringLiteral("Pack Name"), QStringLiteral("Tiny"));
        settings.setValue(QStringLiteral("Settings"), QStringLiteral("Use Themes"), QStringLiteral("1"));
        return true;
    }
};

} // namespace Tavrin::Testing
