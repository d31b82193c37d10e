// SPDX-License-Identifier: GPL-3.0-or-later
// GIO first: its headers use "signals" as a name.
#include <gio/gio.h>

#include "support/platform/linux/gsettings_wallpaper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Support;
using Desktop = Tavrin::Support::Linux::GSettingsWallpaperService::Desktop;
using Tavrin::Support::Linux::GSettingsWallpaperService;

// Registers the enum with Qt's meta-type system, so that a test table can hold it as a column and
// QFETCH can take it out again by type.
Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

namespace {

// Gives the schema id as a string literal, so callers never free it. The switch has no default,
// which lets the compiler warn about an unhandled enumerator; MATE leaves it by break, so that
// every path still ends in a return.
const char *schemaOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return "org.gnome.desktop.background";
    case Desktop::Cinnamon: return "org.cinnamon.desktop.background";
    case Desktop::Mate: break;
    }
    return "org.mate.background";
}

// Has to be asked before g_settings_new(), which ends the whole program when the schema is
// missing. The default source is null when no compiled schemas exist at all, hence the check
// before the lookup. TRUE makes the lookup go on into the parent sources.
bool schemaInstalled(Desktop desktop)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, schemaOf(desktop), TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    // The reference is already given back here: the pointer is only compared with null, not
    // followed.
    return schema != nullptr;
}

// Reads and writes keys the way another program would: its own GSettings.
QString readKey(Desktop desktop, const char *key)
{
    // A fresh object for each read, so the value comes from the backend and not from an object the
    // service holds. The caller must have checked schemaInstalled() first.
    GSettings *settings = g_settings_new(schemaOf(desktop));
    // An enum key such as picture-options is stored as its nick, so it can be read as a string
    // too. The returned copy belongs to the caller, and fromUtf8() makes its own copy before it is
    // freed.
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    g_object_unref(settings);
    return text;
}

// The key for the location is a parameter because MATE names it differently and GNOME has a second
// one for its dark style. The location is written as it stands: a URI or a plain path is the
// caller's choice.
void writeKeys(Desktop desktop, const char *pathKey, const QByteArray &location, const char *options)
{
    GSettings *settings = g_settings_new(schemaOf(desktop));
    g_settings_set_string(settings, pathKey, location.constData());
    g_settings_set_string(settings, "picture-options", options);
    // GSettings writes may still be pending when the setters return; this waits for them, so that
    // a service made afterwards finds both values.
    g_settings_sync();
    g_object_unref(settings);
}

// Adds one row per desktop: the suffix "tiled" gives "gnome tiled", "cinnamon tiled" and "mate
// tiled". The desktop goes in first, so it must be the caller's first column; the callback then
// adds the other cells in column order, or nothing when there are none.
void addDesktopRows(const char *suffix, const std::function<void(QTestData &)> &rest)
{
    for (const auto &[name, desktop] : {std::pair{"gnome", Desktop::Gnome}, std::pair{"cinnamon", Desktop::Cinnamon},
                                        std::pair{"mate", Desktop::Mate}}) {
        QTestData &row = QTest::newRow(
            qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(suffix))));
        row << desktop;
        rest(row);
    }
}

} // namespace

// Each test runs the service against the installed schemas, and a row whose schema is missing
// skips itself. All rows share one settings store and nothing clears it in between, so each test
// must first set the keys it later compares.
class TestWallpaperGSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The keyfile backend writes into this test's own config folder and
        // needs no session bus; set before GIO picks its default backend.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        // The keyfile backend writes below this folder and setAndReadBack() builds its path from
        // it. Unset, GLib would fall back to the user's own config folder. A failure here stops
        // the whole run before a key is touched.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        // One installed schema is enough to go on; a skip in initTestCase() skips all the tests.
        if (!schemaInstalled(Desktop::Gnome) && !schemaInstalled(Desktop::Cinnamon) && !schemaInstalled(Desktop::Mate))
            QSKIP("no desktop background schema is installed");
    }

    void setAndReadBack_data()
    {
        // The order counts: addDesktopRows() fills the first column, and the callbacks below
        // stream layout, nick and file after it.
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("file");
        const QString plain = QStringLiteral("/home/u/Tavrin/Default/3.bmp");
        // Each odd character must survive the way into a URI and back. The literal "%20" has to be
        // stored as "%2520"; left as it is, it would come back as a space. An unescaped "#" or "?"
        // would end the path early.
        const QString awkward = QStringLiteral("/home/u/My Pictures/#1 Ärger%20?.bmp");
        addDesktopRows("centred",
                       [&](QTestData &row) { row << WallpaperLayout::Centre << QStringLiteral("centered") << plain; });
        addDesktopRows("tiled",
                       [&](QTestData &row) { row << WallpaperLayout::Tile << QStringLiteral("wallpaper") << plain; });
        addDesktopRows("stretched", [&](QTestData &row) {
            row << WallpaperLayout::Stretch << QStringLiteral("stretched") << awkward;
        });
    }

    // Checks one write from three sides: the service's own current(), a separate GSettings object,
    // and the text in the backend's file.
    void setAndReadBack()
    {
        QFETCH(Desktop, desktop);
        QFETCH(WallpaperLayout, layout);
        QFETCH(QString, nick);
        QFETCH(QString, file);
        if (!schemaInstalled(desktop))
            QSKIP("schema not installed");

        GSettingsWallpaperService service(desktop);
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(file, layout), qPrintable(service.lastError()));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(service.current(), (WallpaperState{file, layout}));

        QCOMPARE(readKey(desktop, "picture-options"), nick);
        if (desktop == Desktop::Mate) {
            QCOMPARE(readKey(desktop, "picture-filename"), file); // a plain path
        } else {
            gchar *uri = g_filename_to_uri(QFile::encodeName(file).constData(), nullptr, nullptr);
            QCOMPARE(readKey(desktop, "picture-uri"), QString::fromUtf8(uri));
            // GNOME takes the picture from this key in its dark style, so both keys must name the
            // same file.
            if (desktop == Desktop::Gnome)
                QCOMPARE(readKey(desktop, "picture-uri-dark"), QString::fromUtf8(uri));
            g_free(uri);
        }

        // The values reached the backend's file, not just this process.
        GKeyFile *keyFile = g_key_file_new();
        // The place where GLib's keyfile backend keeps its values, relative to the config folder.
        const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile");
        QVERIFY(g_key_file_load_from_file(keyFile, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr));
        // The group name in the file comes from the schema's path, which is asked from the schema
        // instead of being spelled out per desktop.
        GSettingsSchema *schema = g_settings_schema_source_lookup(g_settings_schema_source_get_default(),
                                                                  schemaOf(desktop), TRUE);
        // QByteArray copies the path, which belongs to the schema, so the schema can be released
        // on the next line.
        QByteArray group(g_settings_schema_get_path(schema));
        g_settings_schema_unref(schema);
        // Dropping one character at each end takes two off the length: "/a/b/" has 5, and mid(1,
        // 3) gives "a/b".
        group = group.mid(1, group.size() - 2); // "/org/…/background/" is stored as "org/…/background"
        // The raw value is wanted. The backend stores GVariant text, so a string carries its
        // single quotes in the file: the nick wallpaper is found as 'wallpaper'.
        gchar *stored = g_key_file_get_value(keyFile, group.constData(), "picture-options", nullptr);
        g_key_file_free(keyFile);
        QCOMPARE(QString::fromUtf8(stored), QStringLiteral("'%1'").arg(nick));
        g_free(stored);
    }

    void removeShowsNoPicture_data()
    {
        QTest::addColumn<Desktop>("desktop");
        // The desktop is the only column, so the callback has nothing to add.
        addDesktopRows("", [](QTestData &) {});
    }

    void removeShowsNoPicture()
    {
        QFETCH(Desktop, desktop);
        if (!schemaInstalled(desktop))
            QSKIP("schema not installed");
        GSettingsWallpaperService service(desktop);
        // Sets a picture first, so the removal has something to undo. Tile differs from the Centre
        // passed next, so on MATE "centered" can only come from the second call.
        QVERIFY(service.setWallpaper(QStringLiteral("/tmp/a.bmp"), WallpaperLayout::Tile));
        QVERIFY(service.setWallpaper(QString(), WallpaperLayout::Centre));
        // MATE has no "none" and shows no picture for an empty file name.
        QCOMPARE(readKey(desktop, "picture-options"),
                 desktop == Desktop::Mate ? QStringLiteral("centered") : QStringLiteral("none"));
        QCOMPARE(readKey(desktop, desktop == Desktop::Mate ? "picture-filename" : "picture-uri"), QString());
        // An empty state means that the settings were read and show no picture. It differs from
        // std::nullopt, which missingSchemaIsUnsupported() expects when nothing can be read.
        QCOMPARE(service.current(), WallpaperState{});
    }

    // Covers values other programs may write but setWallpaper() is not seen to write above: zoom,
    // spanned and scaled all come back as Stretch. When there is no local picture, the path is
    // empty and the layout is Centre.
    void readsWhatOthersSet_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("path");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::newRow("zoom is stretched") << Desktop::Gnome << QByteArray("file:///p/a.jpg") << QByteArray("zoom")
                                           << QStringLiteral("/p/a.jpg") << WallpaperLayout::Stretch;
        QTest::newRow("spanned is stretched")
            << Desktop::Cinnamon << QByteArray("file:///p/a.jpg") << QByteArray("spanned") << QStringLiteral("/p/a.jpg")
            << WallpaperLayout::Stretch;
        QTest::newRow("scaled is stretched") << Desktop::Mate << QByteArray("/p/a.jpg") << QByteArray("scaled")
                                             << QStringLiteral("/p/a.jpg") << WallpaperLayout::Stretch;
        QTest::newRow("none is no picture") << Desktop::Gnome << QByteArray("file:///p/a.jpg") << QByteArray("none")
                                            << QString() << WallpaperLayout::Centre;
        QTest::newRow("remote picture") << Desktop::Gnome << QByteArray("https://example.org/a.jpg")
                                        << QByteArray("centered") << QString() << WallpaperLayout::Centre;
        // The option says tiled, yet Centre is expected: without a picture the stored layout does
        // not count.
        QTest::newRow("empty path") << Desktop::Mate << QByteArray() << QByteArray("wallpaper") << QString()
                                    << WallpaperLayout::Centre;
    }

    void readsWhatOthersSet()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QByteArray, location);
        QFETCH(QByteArray, options);
        QFETCH(QString, path);
        QFETCH(WallpaperLayout, layout);
        if (!schemaInstalled(desktop))
            QSKIP("schema not installed");
        // Written before the service exists, so its first read must already find these values.
        writeKeys(desktop, desktop == Desktop::Mate ? "picture-filename" : "picture-uri", location,
                  options.constData());
        GSettingsWallpaperService service(desktop);
        QCOMPARE(service.current(), (WallpaperState{path, layout}));
    }

    // These are settings that WallpaperState cannot hold: zoom and spanned would both read as
    // Stretch, and a remote address as no picture. A snapshot built from current() would lose
    // them, so the raw keys must come back.
    void snapshotPutsTheKeysBack_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QByteArray>("options");
        QTest::newRow("gnome, zoomed, a dark style of its own")
            << Desktop::Gnome << QByteArray("file:///p/light.jpg") << QByteArray("zoom");
        QTest::newRow("cinnamon, spanned")
            << Desktop::Cinnamon << QByteArray("file:///p/a.jpg") << QByteArray("spanned");
        QTest::newRow("mate, scaled") << Desktop::Mate << QByteArray("/p/a.jpg") << QByteArray("scaled");
        QTest::newRow("gnome, a remote picture")
            << Desktop::Gnome << QByteArray("https://example.org/a.jpg") << QByteArray("centered");
    }

    // What the twelve-month preview does: a snapshot, pictures set, the
    // snapshot put back.
    void snapshotPutsTheKeysBack()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QByteArray, location);
        QFETCH(QByteArray, options);
        if (!schemaInstalled(desktop))
            QSKIP("schema not installed");
        const char *pathKey = desktop == Desktop::Mate ? "picture-filename" : "picture-uri";
        writeKeys(desktop, pathKey, location, options.constData());
        // Gives the dark style a picture of its own. The options are written a second time with
        // the same value; only the path key differs.
        if (desktop == Desktop::Gnome)
            writeKeys(desktop, "picture-uri-dark", "file:///p/dark.jpg", options.constData());
        GSettingsWallpaperService service(desktop);
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        // Two pictures in a row: the snapshot must bring back the state from before the first, not
        // the one before the last.
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        QVERIFY(service.setWallpaper(QStringLiteral("/p/2.bmp"), WallpaperLayout::Centre));
        // The snapshot is moved in, so it is used up and cannot be restored a second time.
        QVERIFY2(service.restore(std::move(snapshot)), qPrintable(service.lastError()));
        QCOMPARE(readKey(desktop, pathKey), QString::fromUtf8(location));
        QCOMPARE(readKey(desktop, "picture-options"), QString::fromUtf8(options));
        if (desktop == Desktop::Gnome)
            QCOMPARE(readKey(desktop, "picture-uri-dark"), QStringLiteral("file:///p/dark.jpg"));
    }

    // Two ways to lack the schema: a folder with no compiled schemas, and one with a valid
    // compiled file that does not hold the wanted id.
    void missingSchemaIsUnsupported_data()
    {
        QTest::addColumn<bool>("compiled");
        QTest::newRow("no compiled schemas") << false;
        QTest::newRow("other schemas only") << true;
    }

    void missingSchemaIsUnsupported()
    {
        QFETCH(bool, compiled);
        QTemporaryDir dir;
        if (compiled) {
            const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
            if (compiler.isEmpty())
                QSKIP("glib-compile-schemas is not installed");
            QFile schema(dir.filePath(QStringLiteral("org.example.other.gschema.xml")));
            QVERIFY(schema.open(QIODevice::WriteOnly));
            // A complete schema under an unrelated id, so that the folder compiles but the lookup
            // for GNOME's id still finds nothing.
            schema.write("<schemalist><schema id=\"org.example.other\" path=\"/org/example/other/\">"
                         "<key name=\"x\" type=\"s\"><default>''</default></key></schema></schemalist>");
            schema.close();
            // execute() waits for the compiler to end, so the compiled file is in the folder
            // before the service looks there.
            QCOMPARE(QProcess::execute(compiler, {dir.path()}), 0);
        }
        // Without the lookup first, GIO would abort the whole program here.
        GSettingsWallpaperService service(Desktop::Gnome, dir.path());
        QVERIFY(!service.isSupported());
        QVERIFY(!service.setWallpaper(QStringLiteral("/tmp/a.bmp"), WallpaperLayout::Centre));
        QVERIFY(!service.lastError().isEmpty());
        // Not an empty state: the service cannot tell what is shown.
        QCOMPARE(service.current(), std::nullopt);
    }
};

QTEST_MAIN(TestWallpaperGSettings)
#include "tst_wallpaper_gsettings.moc"
