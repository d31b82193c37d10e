// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window over test doubles (settings in memory that remember
// each write, scripted message boxes, a clock that stands still, en_GB, the
// headless desktop, wallpaper and logon start, a temporary program folder),
// and the settings dialog opened from it.
#pragma once

#include "../main_window/calendar_timers.h"

#include "core/settings_store.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/settings_frm.h"
#include "support/qt_services.h"
#include "support_lib/app_doubles.h"
#include "support_lib/memory_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace Tavrin::Testing {

/// Settings in memory; every write is kept as "Section/Key=text".
class RecordingStore final : public Core::SettingsStore {
public:
    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const override
    {
        return m_values.value(section, key);
    }
    void setValue(const QString &section, const QString &key, const QString &text) override
    {
        m_values.setValue(section, key, text);
        writes << QStringLiteral("%1/%2=%3").arg(section, key, text);
    }
    /// The keys written, in order, without sections and values; only those
    /// of section when one is given.
    [[nodiscard]] QStringList keysWritten(const QString &section = {}) const
    {
        QStringList keys;
        for (const QString &w : writes) {
            if (section.isEmpty() || w.section(QLatin1Char('/'), 0, 0) == section)
                keys << w.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        }
        return keys;
    }
    QStringList writes;

private:
    MemorySettingsStore m_values;
};

struct DialogFixture : TemporaryFolder, AppDoubles<RecordingStore> {
    /// Tuesday 5 March 2002, 9:41; with a Monday-first week today is in box 8.
    static QDateTime startTime() { return {QDate(2002, 3, 5), QTime(9, 41)}; }

    DialogFixture() : AppDoubles(folder.path()), instance(folder.path())
    {
        app.wallpaper = &wallpaper;
        app.logonStart = &logonStart;
        app.showSettingsDialog = [this] { SettingsDialog::showSettingsDialog(app); };
    }
    ~DialogFixture() { delete MainWindow::windows(app).settingsFrm.data(); }

    Support::SingleInstance instance;
    std::unique_ptr<MainWindow::Main_Frm> frm;

    QTimer *dateTimer() const { return Testing::dateTimer(*frm); }
    QTimer *compactTimer() const { return Testing::compactTimer(*frm); }

    void set(const QString &key, const QString &text)
    {
        const QString section = QStringList{QStringLiteral("Today"),
                                            QStringLiteral("Normal"),
                                            QStringLiteral("Fore"),
                                            QStringLiteral("Num"),
                                            QStringLiteral("Text"),
                                            QStringLiteral("Back"),
                                            QStringLiteral("Menu Colour Source")}
                                    .contains(key)
            ? QStringLiteral("Colours")
            : QStringLiteral("Settings");
        settings.setValue(section, key, text);
    }

    /// A theme pack "Tiny" whose March has the details "style-position-mode",
    /// chosen and switched on in the settings.
    void useThemePack(const QString &marchDetails)
    {
        const QString pack = folder.filePath(QStringLiteral("Tiny"));
        QDir().mkpath(pack);
        QFile details(pack + QStringLiteral("/settings.ini"));
        if (details.open(QIODevice::WriteOnly))
            details.write("\"3=" + marchDetails.toLatin1() + "\"\r\n");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(pack + QStringLiteral("/3.jpg"), "JPG");
        set(QStringLiteral("Pack Name"), QStringLiteral("Tiny"));
        set(QStringLiteral("Use Themes"), QStringLiteral("1"));
    }

    /// calendar.dat with these entries, one record each.
    void writeEvents(const QStringList &entries)
    {
        QFile file(folder.filePath(QStringLiteral("calendar.dat")));
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (const QString &entry : entries)
            file.write('"' + entry.toUtf8() + "\"\r\n");
    }

    /// Starts the calendar on the store as it stands, then forgets the
    /// writes made so far.
    bool loadCalendar()
    {
        frm = std::make_unique<MainWindow::Main_Frm>(app);
        const bool loaded = frm->Form_Load(instance);
        settings.writes.clear();
        return loaded;
    }

    /// Opens the dialog as F8 does.
    SettingsDialog::Settings_Frm *open()
    {
        app.showSettingsDialog();
        return qobject_cast<SettingsDialog::Settings_Frm *>(MainWindow::windows(app).settingsFrm.data());
    }
};

} // namespace Tavrin::Testing
