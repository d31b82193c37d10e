// SPDX-License-Identifier: GPL-3.0-or-later
// Failures the program rides over without a message of its own, as the log
// shows them once the tavrin categories are turned on: which subsystem,
// which file or backend, and why.
#include "pack_fixture.h"
#include "support/platform/linux/wallpaper_session.h"
#include "support/platform/linux/xdg_autostart.h"
#include "support/qt_services.h"
#include "themes/default_pack.h"
#include "themes/theme_pack.h"
#include "themes/wallpaper_themes.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Tavrin;
using Testing::PackFixture;

namespace {

// A desktop that holds a picture and refuses every change, saying why.
class RefusingWallpaperService final : public Support::WallpaperService {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("refusing-desktop"); }
    bool setWallpaper(const QString &, Support::WallpaperLayout) override { return false; }
    // Holding a picture gives snapshot() something to take, so that restore() in the
    // WallpaperNotPutBack case has an old wallpaper to fail with.
    [[nodiscard]] std::optional<Support::WallpaperState> current() const override
    {
        return Support::WallpaperState{QStringLiteral("/usr/share/backgrounds/hills.png"),
                                       Support::WallpaperLayout::Stretch};
    }
    // The two wallpaper rows look for this exact text in the log, so it must stay equal to refusal
    // in logsWhatFailedAndWhy_data().
    [[nodiscard]] QString lastError() const override
    {
        return QStringLiteral("org.freedesktop.DBus.Error.AccessDenied: the key is locked");
    }
};

struct Logged {
    QString category;
    QtMsgType type;
    QString text;
};

// A Qt message handler is a plain function pointer and carries no state, so what it keeps has to
// lie outside the test object.
QList<Logged> logged;

// While installed, this takes the place of the usual handler: messages are kept here and are not
// printed, which is why a failing check prints the list itself.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logged.append({QString::fromLatin1(context.category), type, text});
}

} // namespace

// One value for each case of the switch in logsWhatFailedAndWhy(); a new failure needs a value, a
// case and a data row.
enum class Failure {
    WallpaperRefused,
    WallpaperNotPutBack,
    AutostartFolderBlocked,
    BitmapUnwritable,
    DefaultPackUnwritable,
    SettingsUnwritable
};

// Test data columns hold their values by metatype, so both enums must be declared before addColumn
// and QFETCH use them.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(QtMsgType)

class TestFailureLogs : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so every failure starts with an empty list and with all levels of
    // the tavrin categories on.
    void init()
    {
        // A message left from an earlier row could match as well and spoil the count of exactly
        // one.
        logged.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=true"));
        m_previousHandler = qInstallMessageHandler(keepMessage);
    }

    // Runs after a failed row too, so the handler and the filter rules do not leak into what
    // follows.
    void cleanup()
    {
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::setFilterRules(QString());
    }

    void logsWhatFailedAndWhy_data();
    void logsWhatFailedAndWhy();

private:
    QtMessageHandler m_previousHandler = nullptr;
};

void TestFailureLogs::logsWhatFailedAndWhy_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QtMsgType>("type");
    // Each must appear in the one message; @HOME@ stands for the program folder.
    QTest::addColumn<QStringList>("parts");

    const QString refusal = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied: the key is locked");
    // The picture need not exist: the path goes straight to the service, which refuses whatever it
    // is given.
    QTest::newRow("wallpaper backend refuses a picture")
        << Failure::WallpaperRefused << "tavrin.wallpaper" << QtWarningMsg
        << QStringList{"refusing-desktop", "@HOME@/Spring/3.bmp", refusal};
    QTest::newRow("wallpaper backend refuses to put the old one back")
        << Failure::WallpaperNotPutBack << "tavrin.wallpaper" << QtWarningMsg
        << QStringList{"refusing-desktop", "earlier wallpaper", refusal};
    QTest::newRow("autostart folder cannot be made")
        << Failure::AutostartFolderBlocked << "tavrin.logonstart" << QtWarningMsg
        << QStringList{"autostart folder", "@HOME@/config/autostart"};
    QTest::newRow("theme bitmap cannot be written") << Failure::BitmapUnwritable << "tavrin.themes" << QtWarningMsg
                                                    << QStringList{"bitmap cannot be written", "@HOME@/Spring/3.bmp"};
    QTest::newRow("Default pack cannot be written") << Failure::DefaultPackUnwritable << "tavrin.themes" << QtWarningMsg
                                                    << QStringList{"Default pack", "@HOME@/Default"};
    QTest::newRow("settings file cannot be written")
        << Failure::SettingsUnwritable << "tavrin.settings" << QtWarningMsg
        << QStringList{"settings file cannot be written", "@HOME@/blocked/Tavrin.conf"};
}

// Each case provokes one failure and checks, where the call reports it, that it came back as
// failed; the log is then judged in one place for all of them.
void TestFailureLogs::logsWhatFailedAndWhy()
{
    QFETCH(Failure, failure);
    QFETCH(QString, category);
    QFETCH(QtMsgType, type);
    QFETCH(QStringList, parts);

    PackFixture f;
    const QString home = f.app.programFolder;
    // The double is reached through the lazy service, which gets only a function that makes it.
    std::unique_ptr<Support::WallpaperService> desktop = Support::Linux::createLazyWallpaperService(
        [] { return std::make_unique<RefusingWallpaperService>(); });
    switch (failure) {
    case Failure::WallpaperRefused:
        // Takes the place of the headless service that PackFixture attached, which would accept
        // the picture.
        f.app.wallpaper = desktop.get();
        Themes::Set_Wallpaper(f.app, home + "/Spring/3.bmp", 2);
        break;
    case Failure::WallpaperNotPutBack: QVERIFY(!desktop->restore(desktop->snapshot())); break;
    case Failure::AutostartFolderBlocked: {
        QVERIFY(QDir().mkpath(home + "/config"));
        // A plain file in the folder's place makes creating the folder fail for root too, which a
        // read-only parent would not. The Default pack and settings cases below use the same
        // means.
        QVERIFY(PackFixture::writeFile(home + "/config/autostart", "a file where the folder belongs"));
        Support::Linux::XdgAutostartService autostart(home + "/config", {home + "/etc-xdg"});
        QVERIFY(!autostart.setEnabled(home + "/bin/tavrin"));
        break;
    }
    case Failure::BitmapUnwritable:
        // The pack has a real JPEG for March, so the conversion has a source and can fail only
        // where the bitmap is written.
        QVERIFY(f.makePack("Spring", "3=1-0-2\r\n", {3}));
        // A folder stands where the bitmap goes.
        QVERIFY(QDir().mkpath(home + "/Spring/3.bmp"));
        QCOMPARE(Themes::Get_Paper_Path(f.app, "Spring", 3), std::nullopt);
        break;
    case Failure::DefaultPackUnwritable:
        QVERIFY(PackFixture::writeFile(home + "/Default", "a file where the pack belongs"));
        QVERIFY(!Themes::ensureDefaultPack(home));
        break;
    case Failure::SettingsUnwritable: {
        QVERIFY(PackFixture::writeFile(home + "/blocked", "a file where the folder belongs"));
        Support::QtSettingsStore store(home + "/blocked/Tavrin.conf");
        // setValue() returns nothing, so the failure shows in the result of sync().
        store.setValue(QStringLiteral("Settings"), QStringLiteral("Use_Themes"), QStringLiteral("1"));
        QVERIFY(!store.sync());
        break;
    }
    }

    // A part is taken by value because replace() changes it in place. With home at /tmp/x/home,
    // "@HOME@/Default" is looked for as "/tmp/x/home/Default".
    const auto matches = [&](const Logged &message) {
        return message.category == category && message.type == type
            && std::all_of(parts.begin(), parts.end(), [&](QString part) {
                   return message.text.contains(part.replace(QLatin1String("@HOME@"), home));
               });
    };
    QStringList seen;
    for (const Logged &message : std::as_const(logged))
        seen.append(message.category + u' ' + message.text);
    // None means the failure went unlogged, two that it was reported twice. On a mismatch every
    // message seen is printed with its category.
    QVERIFY2(std::count_if(logged.begin(), logged.end(), matches) == 1, qPrintable(seen.join(u'\n')));
}

QTEST_MAIN(TestFailureLogs)
#include "tst_failure_logs.moc"
