// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the settings dialog (F8 on the calendar to the dialog shown and
// painted) over a 100,000-entry calendar.dat and 50 theme packs, with themes
// off and on, against the budget of under 150 ms.
#include "generated_data.h"
#include "offscreen_main.h"

#include "core/calendar_locale.h"
#include "core/event_file.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/settings_frm.h"
#include "support/app.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"
#include "support/qt_services.h"
#include "support_lib/app_doubles.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Tavrin;

namespace {

// Every Calendar below gets a data file of this many entries, made from the fixed seed, so the
// runs with and without themes read the same calendar.
constexpr int entryCount = 100000;
// The packs are named Pack 00 to Pack 49. The themed run chooses Pack 25, so this must stay above
// 25.
constexpr int packCount = 50;

// Packs of twelve 640 x 480 pictures, as packs people make carry them.
void writePacks(const QString &folder)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::darkCyan);
    painter.setPen(Qt::white);
    painter.drawEllipse(picture.rect().adjusted(40, 40, -40, -40));
    painter.end();
    QByteArray jpeg;
    {
        // The picture is encoded once and the same bytes go into all 600 files. The inner scope
        // closes the buffer before jpeg is read.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
    }
    for (int p = 0; p < packCount; ++p) {
        // The number is padded to two digits, so p = 7 gives "Pack 07".
        const QString pack = QStringLiteral("%1/Pack %2").arg(folder).arg(p, 2, 10, QLatin1Char('0'));
        QDir().mkpath(pack);
        QByteArray details;
        // One quoted line per month, ended by CR LF. The middle number is the month's last digit,
        // with 7 replaced by 0: month 6 gives "6=1-6-2", month 7 gives "7=1-0-2" and month 12
        // gives "12=1-2-2".
        for (int month = 1; month <= 12; ++month)
            details += "\"" + QByteArray::number(month) + "=1-" + QByteArray::number(month % 10 == 7 ? 0 : month % 10)
                + "-2\"\r\n";
        QFile ini(pack + QStringLiteral("/settings.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(details);
        for (int month = 1; month <= 12; ++month) {
            QFile file(QStringLiteral("%1/%2.jpg").arg(pack).arg(month));
            if (file.open(QIODevice::WriteOnly))
                file.write(jpeg);
        }
    }
}

// The base that holds the folder comes first, so the folder exists before AppDoubles and instance
// are given its path, and it outlives both. The constructor writes the data file, packs and
// settings before it makes the window.
struct Calendar : Testing::TemporaryFolder, Testing::AppDoubles<> {
    explicit Calendar(bool themes) : AppDoubles(folder.path()), instance(folder.path())
    {
        const bool written = Core::writeFileAtomically(Core::dataFilePath(folder.path()),
                                                       Bench::generatedDataFile(entryCount));
        Q_ASSERT(written);
        Q_UNUSED(written)
        writePacks(folder.path());
        if (themes) {
            Core::storeSettingText(settings, Core::Keys::Use_Themes, QStringLiteral("1"));
            Core::storeSettingText(settings, Core::Keys::Pack_Name, QStringLiteral("Pack 25"));
        }
        // The app holds plain pointers to these members, so they must live as long as the app is
        // used.
        app.wallpaper = &wallpaper;
        app.logonStart = &logonStart;
        // The lambda keeps this, so a Calendar must stay where it was built; openDialog holds it
        // as a local.
        app.showSettingsDialog = [this] { SettingsDialog::showSettingsDialog(app); };
        frm = std::make_unique<MainWindow::Main_Frm>(app);
        loaded = frm->Form_Load(instance);
    }

    // Members are destroyed in reverse order, so the window goes before the instance its Form_Load
    // was given.
    Support::SingleInstance instance;
    std::unique_ptr<MainWindow::Main_Frm> frm;
    bool loaded = false;
};

// The calendar is built before the loop and so is not timed. Google Benchmark may call this
// several times with growing iteration counts, and each call builds a new one.
void openDialog(benchmark::State &state, bool themes)
{
    Calendar calendar(themes);
    if (!calendar.loaded) {
        state.SkipWithError("the calendar did not start");
        return;
    }
    for (auto _ : state) {
        // The event is sent, not posted, so the key's handlers have run when this returns and
        // their time is counted.
        Bench::releaseKey(calendar.frm.get(), Qt::Key_F8);
        QWidget *dialog = MainWindow::windows(calendar.app).settingsFrm.data();
        if (!dialog) {
            // After SkipWithError the loop has to be left at once, which the return does.
            state.SkipWithError("no dialog opened");
            return;
        }
        // The first frame: the visible tab painted.
        dialog->repaint();
        // Closing and deleting the dialog stay out of the measured time.
        state.PauseTiming();
        dialog->close();
        // No event loop runs here to carry out deferred deletions, so they are sent by hand, for
        // all objects, before the next key.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenSettingsDialog(benchmark::State &state)
{
    openDialog(state, false);
}
void BM_OpenSettingsDialogThemes(benchmark::State &state)
{
    openDialog(state, true);
}

} // namespace

BENCHMARK(BM_OpenSettingsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSettingsDialogThemes)->Unit(benchmark::kMillisecond);

TAVRIN_BENCHMARK_OFFSCREEN_MAIN()
