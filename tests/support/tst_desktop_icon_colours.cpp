// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/desktop_icon_colours.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Tavrin::Support::Linux::colourFromHex;
using Tavrin::Support::Linux::dingIconColours;
using Tavrin::Support::Linux::IconColours;
using Tavrin::Support::Linux::pcmanfmConfigFile;
using Tavrin::Support::Linux::pcmanfmIconColours;
using Tavrin::Support::Linux::pcmanfmProfile;

namespace {

// Creates the parent folders and replaces earlier content, so rows of a data table can share one
// path. A failed QVERIFY returns from this helper only; the caller carries on with the failure
// recorded.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

// Checks how icon label colours are read from pcmanfm's config files and from the settings of the
// ding extension. Files are written below m_dir, and initTestCase() points the config roots there
// before the lookups run. The environment belongs to the whole process, so what one test sets
// stays set for those after it.
class TestDesktopIconColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Both config roots in the test's own folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("user"))));
        // The folder doesn't exist yet; writeFile() creates it when a test puts something there.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("system"))));
    }

    void hexColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("expected");
        // Blue-green-red: red lands in the low byte.
        QTest::newRow("red") << "#ff0000" << std::optional<qint32>(0x0000ff);
        QTest::newRow("green") << "#00ff00" << std::optional<qint32>(0x00ff00);
        QTest::newRow("blue") << "#0000ff" << std::optional<qint32>(0xff0000);
        // Red 0x10, green 0x20 and blue 0x30 come out in reverse as 0x302010, and the spaces are
        // ignored.
        QTest::newRow("mixed, spaces around") << " #102030 " << std::optional<qint32>(0x302010);
        QTest::newRow("short form") << "#fff" << std::optional<qint32>(0xffffff);
        // With four digits a channel the high byte counts: ffff, 8080 and 0000 become ff, 80 and
        // 00, which gives 0x0080ff.
        QTest::newRow("16 bits a channel") << "#ffff80800000" << std::optional<qint32>(0x0080ff);
        // Text that isn't a hex colour gives no value, which differs from black, a value of 0.
        QTest::newRow("a colour name") << "red" << std::optional<qint32>();
        QTest::newRow("five digits") << "#12345" << std::optional<qint32>();
        QTest::newRow("not hex") << "#gg0000" << std::optional<qint32>();
        QTest::newRow("empty") << "" << std::optional<qint32>();
    }

    void hexColours()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, expected);
        QCOMPARE(colourFromHex(text), expected);
    }

    void pcmanfmFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<IconColours>("expected");
        // The expected pair is the background, then the text: #000080 becomes 0x800000 and #ffff00
        // becomes 0x00ffff. A wallpaper without a wallpaper_mode doesn't count as a picture shown,
        // so the background stays.
        QTest::newRow("both colours") << QByteArray("[*]\nwallpaper=/a.jpg\ndesktop_bg=#000080\ndesktop_fg=#ffff00\n")
                                      << IconColours{0x800000, 0x00ffff};
        QTest::newRow("line ends of Windows")
            << QByteArray("[*]\r\ndesktop_fg=#ffffff\r\ndesktop_bg=#101010\r\n") << IconColours{0x101010, 0xffffff};
        QTest::newRow("text colour only") << QByteArray("[*]\ndesktop_fg=#ffffff\n") << IconColours{0, 0xffffff};
        // One unreadable colour doesn't spoil the other: #123456 still arrives as 0x563412.
        QTest::newRow("unreadable colour stays 0")
            << QByteArray("[*]\ndesktop_fg=white\ndesktop_bg=#123456\n") << IconColours{0x563412, 0};
        // Over a picture the labels have no background; desktop_bg is the
        // fill around it.
        QTest::newRow("a picture shown") << QByteArray(
            "[*]\nwallpaper_mode=stretch\nwallpaper=/a.jpg\ndesktop_bg=#000080\ndesktop_fg=#ffff00\n")
                                         << IconColours{-1, 0x00ffff};
        // With wallpaper_common=0 the picture is named by wallpaper0, so the background is -1
        // although there is no plain wallpaper key. The missing text colour stays 0.
        QTest::newRow("a desktop's own picture")
            << QByteArray("[*]\nwallpaper_common=0\nwallpaper0=/a.jpg\nwallpaper_mode=tile\ndesktop_bg=#000080\n")
            << IconColours{-1, 0};
        // The mode decides here: the file names a picture, but in colour mode the background is
        // still used.
        QTest::newRow("colour mode") << QByteArray("[*]\nwallpaper_mode=color\nwallpaper=/a.jpg\ndesktop_bg=#000080\n")
                                     << IconColours{0x800000, 0};
        QTest::newRow("a picture mode without a picture")
            << QByteArray("[*]\nwallpaper_mode=center\nwallpaper=\ndesktop_bg=#000080\n") << IconColours{0x800000, 0};
        // The desktop_fg stands under [other] and is passed over. The file was read all the same,
        // so the result is a pair of zeros and not an empty optional.
        QTest::newRow("keys of another group")
            << QByteArray("[other]\ndesktop_fg=#ffffff\n[*]\nshow_trash=1\n") << IconColours{0, 0};
    }

    void pcmanfmFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(IconColours, expected);
        const QString path = m_dir.filePath(QStringLiteral("desktop-items.conf"));
        writeFile(path, content);
        QCOMPARE(pcmanfmIconColours(path), std::optional(expected));
    }

    // A file that isn't there gives no colours at all, unlike an existing file without colour
    // keys, which gives zeros.
    void missingPcmanfmFile()
    {
        QCOMPARE(pcmanfmIconColours(m_dir.filePath(QStringLiteral("none.conf"))), std::nullopt);
    }

    void profiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no profile") << QStringList{"pcmanfm", "--desktop"} << "default";
        QTest::newRow("separate value") << QStringList{"pcmanfm", "--desktop", "--profile", "LXDE"} << "LXDE";
        QTest::newRow("joined value") << QStringList{"pcmanfm", "--profile=LXDE-pi", "--desktop"} << "LXDE-pi";
        QTest::newRow("short option") << QStringList{"pcmanfm", "-p", "lubuntu"} << "lubuntu";
        // The option is the last argument, so there is nothing after it to take as a name.
        QTest::newRow("option without value") << QStringList{"pcmanfm", "--profile"} << "default";
        // The profile becomes a folder name in the config path, so names that would lead out of
        // that folder fall back to the default.
        QTest::newRow("climbing out") << QStringList{"pcmanfm", "--profile", ".."} << "default";
        QTest::newRow("a path") << QStringList{"pcmanfm", "--profile=../../etc"} << "default";
        QTest::newRow("nothing") << QStringList{} << "default";
    }

    void profiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(pcmanfmProfile(arguments), expected);
    }

    // The order matters: the system file is looked up while it is the only one, then the user's
    // file is added and must win. A profile without a file, or a name containing a path, gives an
    // empty string.
    void configLookup()
    {
        const QString user = m_dir.filePath(QStringLiteral("user/pcmanfm/LXDE/desktop-items-0.conf"));
        const QString system = m_dir.filePath(QStringLiteral("system/pcmanfm/LXDE/desktop-items-0.conf"));
        writeFile(system, "[*]\n");
        QCOMPARE(pcmanfmConfigFile(QStringLiteral("LXDE")), system);
        writeFile(user, "[*]\n");
        QCOMPARE(pcmanfmConfigFile(QStringLiteral("LXDE")), user);
        QCOMPARE(pcmanfmConfigFile(QStringLiteral("default")), QString());
        QCOMPARE(pcmanfmConfigFile(QStringLiteral("../user/pcmanfm/LXDE")), QString());
    }

    void dingDarkText()
    {
        // A settings schema of the extension's one key, compiled for the
        // test; GIO reads the schema folders once, so this runs last.
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
        if (compiler.isEmpty())
            QSKIP("glib-compile-schemas is not installed");
        const QString schemas = m_dir.filePath(QStringLiteral("schemas"));
        writeFile(schemas + QStringLiteral("/org.gnome.shell.extensions.ding.gschema.xml"),
                  "<schemalist><schema id=\"org.gnome.shell.extensions.ding\" "
                  "path=\"/org/gnome/shell/extensions/ding/\"><key type=\"b\" name=\"dark-text-in-labels\">"
                  "<default>false</default></key></schema></schemalist>\n");
        QCOMPARE(QProcess::execute(compiler, {schemas}), 0);
        // GIO's keyfile backend reads this path below XDG_CONFIG_HOME, and the group is the
        // schema's path without its outer slashes. The stored true differs from the schema's
        // default of false, so the default can't pass for it.
        writeFile(m_dir.filePath(QStringLiteral("user/glib-2.0/settings/keyfile")),
                  "[org/gnome/shell/extensions/ding]\ndark-text-in-labels=true\n");
        // These must be set before dingIconColours() first makes GIO look for schemas and a
        // backend. The data folder named here doesn't exist, which keeps the system's installed
        // schemas out of the lookup.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("nothing"))));
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        QCOMPARE(dingIconColours(), std::optional(IconColours{0, 0}));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDesktopIconColours)
#include "tst_desktop_icon_colours.moc"
