// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_fixture.h"
#include "themes/default_pack.h"
#include "themes/theme_pack.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace Tavrin;
using namespace Tavrin::Themes;
using Testing::PackFixture;

namespace {

// Both openings are followed by the full path of the file at fault; the tests compare the whole
// text, line ends included.
const QString kSettingsMessage = QStringLiteral("Error loading in Settings file...\r\n\r\n");
const QString kPictureMessage = QStringLiteral("Error loading in Picture file...\r\n\r\n");

// Gives an empty array for an unreadable file as for an empty one, so a comparison with "keep"
// fails when the file was deleted as well as when it was emptied.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads width bytes, at most four, as a little-endian number, starting from the highest: 18 00
// gives 24. The cast to quint8 keeps a byte above 7f from being widened as a negative number.
quint32 le(const QByteArray &bytes, int at, int width)
{
    quint32 n = 0;
    for (int i = width - 1; i >= 0; --i)
        n = (n << 8) | static_cast<quint8>(bytes.at(at + i));
    return n;
}

// The effective user counts here, as it is the one file permissions are checked against.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// A JPEG of noise, so that its coded data are long enough to be cut inside.
QByteArray noiseJpeg(bool progressive)
{
    QImage image(64, 48, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run, so the cuts made in badPictures_data() fall
    // in the same places.
    QRandomGenerator rng(11);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | rng.generate());
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // A progressive file holds its picture in several scans, each with a start marker of its own,
    // which lets a test cut between two of them.
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? buffer.data() : QByteArray();
}

// An application segment holding a thumbnail's end-of-image marker, as a
// camera's header does, put right after the start-of-image marker.
QByteArray withThumbnailEnd(QByteArray jpeg)
{
    // Two bytes in is just behind the start-of-image marker. The segment length 6 counts its own
    // two bytes and the four of the two end markers. The explicit 8 is needed because the text
    // holds a zero byte.
    return jpeg.insert(2, QByteArray("\xff\xe1\x00\x06\xff\xd9\xff\xd9", 8));
}

QByteArray pngBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

// Tests that touch the disk make a PackFixture of their own, with its own temporary folder, so
// they do not depend on their order. Only systemPacks() changes the process environment, and it
// puts that back.
class TestThemePack : public QObject {
    Q_OBJECT

private slots:
    void details_data();
    void details();
    void missingDetailsFile();
    void missingPack_data();
    void missingPack();
    void unsafeNamesTouchNothingOutside();
    void linksOutOfTheProgramFolderAreNotUsed();
    void bitmapsAreNeverWrittenOrDeletedThroughLinks();
    void existingBitmapIsUsedAsItIs();
    void conversionCleansOldBitmaps();
    void badPictures_data();
    void badPictures();
    void wholePicturesConvert_data();
    void wholePicturesConvert();
    void largePicturesConvert_data();
    void largePicturesConvert();
    void defaultPictureRowsMatchTheWhole_data();
    void defaultPictureRowsMatchTheWhole();
    void readOnlyPack();
    void folderExists();
    void systemPacks();
    void defaultPackWrittenOnceAndLoads();
    void defaultPackBegunThenCompleted();
    void defaultPictureNeverDrawnThroughALink();
    void defaultPackBegunNeverThroughALink_data();
    void defaultPackBegunNeverThroughALink();
    void defaultPackNotWrittenBesideAnotherPack();
    void defaultPackDrawnInSteps_data();
    void defaultPackDrawnInSteps();
};

using Details = std::optional<QString>;

// The expected value has three kinds: a text, an empty text when the file is sound but has no
// field for the month, and nullopt when the file is refused with a message.
void TestThemePack::details_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("month");
    QTest::addColumn<Details>("expected");

    QTest::newRow("later field wins") << QByteArray("1=1-0-2\r\n1=0-5-1\r\n") << 1 << Details("0-5-1");
    QTest::newRow("no field gives empty") << QByteArray("1=1-0-2\r\n") << 6 << Details("");
    QTest::newRow("empty file") << QByteArray() << 1 << Details("");
    // A lone e9 byte is not valid UTF-8, yet it has to come out as é. The quotes around the field
    // are dropped.
    QTest::newRow("written on Windows") << QByteArray("1=1-0-2\r\n\"2=0-3-1 \xe9t\xe9\"\r\n") << 2
                                        << Details(QStringLiteral("0-3-1 été"));
    // The field of 200000 digits belongs to January; it must neither fail the file nor disturb the
    // February field in front of it.
    QTest::newRow("huge line") << QByteArray("2=0-1-1\r\n1=") + QByteArray(200000, '7') + "\r\n"
                               << 2 << Details("0-1-1");
    // The blank line refuses the whole file, although the January field asked for was already
    // found above it.
    QTest::newRow("blank line") << QByteArray("1=1-0-2\r\n\r\n2=0-5-1\r\n") << 1 << Details();
    QTest::newRow("key of letters") << QByteArray("jan=1-0-2\r\n") << 1 << Details();
    // Unlike letters, a number outside the twelve months is passed over, so the file stays sound
    // and January is merely absent.
    QTest::newRow("key 13 is just no month") << QByteArray("13=1-0-2\r\n") << 1 << Details("");
    // The length is given because the bytes hold zeros, at which a plain literal would be cut.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1 << Details();
}

void TestThemePack::details()
{
    QFETCH(QByteArray, text);
    QFETCH(int, month);
    QFETCH(Details, expected);
    PackFixture f;
    QVERIFY(f.makePack("Autumn", text));

    QCOMPARE(Get_Paper_Details(f.app, qint16(month), "Autumn"), expected);
    // A refused file gives exactly one message; an empty answer is no failure and must stay
    // silent.
    if (expected == std::nullopt) {
        QCOMPARE(f.prompter.messages().size(), size_t(1));
        const auto &m = f.prompter.messages().front();
        QCOMPARE(m.text, kSettingsMessage + f.filePath("Autumn", "settings.ini"));
        QCOMPARE(m.title, QStringLiteral("Tavrin"));
        QCOMPARE(m.icon, Core::MsgIcon::Critical);
        QCOMPARE(m.buttons, Core::MsgButtons::Ok);
    } else {
        QVERIFY(f.prompter.messages().empty());
    }
    // Only a missing pack switches themes off; a bad details file does not.
    QCOMPARE(f.app.state.Use_Themes, qint16(1));
    // No settings write and no wallpaper request: reading details has no side effects as long as
    // the pack folder is there.
    QCOMPARE(f.settings.writeCount(), 0);
    QVERIFY(f.wallpaper.requests().isEmpty());
}

// The folder exists and only its details file is missing, so this is the settings error and themes
// stay on, unlike in missingPack().
void TestThemePack::missingDetailsFile()
{
    PackFixture f;
    QVERIFY(QDir().mkpath(f.packPath("Bare")));
    QCOMPARE(Get_Paper_Details(f.app, 3, "Bare"), std::nullopt);
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, kSettingsMessage + f.filePath("Bare", "settings.ini"));
    QCOMPARE(f.app.state.Use_Themes, qint16(1));
}

// Apart from the deleted folder, these are names that are not a plain folder name directly under
// the program folder.
void TestThemePack::missingPack_data()
{
    QTest::addColumn<QString>("pack");
    QTest::newRow("deleted folder") << "Gone";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("program folder") << ".";
    QTest::newRow("empty name") << "";
    QTest::newRow("path inside") << "a/b";
    QTest::newRow("backslash path") << "a\\b";
    QTest::newRow("absolute path") << "/tmp";
}

// A name that is refused must behave just like a folder that is gone: one message, themes off in
// the state and in the settings, and the wallpaper taken down.
void TestThemePack::missingPack()
{
    QFETCH(QString, pack);
    PackFixture f;
    // Real folders and details where the unsafe names would lead.
    QVERIFY(f.makePack("a", "3=1-0-2\r\n"));
    // With this folder and its details in place, "a/b" can only fail because of its form, not
    // because nothing is there.
    QVERIFY(f.makePack("a/b", "3=1-0-2\r\n"));
    QVERIFY(PackFixture::writeFile(f.app.programFolder + "/settings.ini", "3=1-0-2\r\n"));
    // A wallpaper has to be up for its removal to mean anything.
    f.wallpaper.setCurrent(Support::WallpaperState{"/pictures/old.bmp", Support::WallpaperLayout::Tile});

    QCOMPARE(Get_Paper_Details(f.app, 3, pack), std::nullopt);
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    const auto &m = f.prompter.messages().front();
    // The name goes into the text as given; the empty one leaves "Missing Theme . Themes will now
    // be disabled."
    QCOMPARE(m.text, "Missing Theme " + pack + ". Themes will now be disabled.");
    QCOMPARE(m.title, QStringLiteral("Tavrin"));
    QCOMPARE(m.icon, Core::MsgIcon::Critical);
    QCOMPARE(f.app.state.Use_Themes, qint16(0));
    // Switching off is saved at once, so themes stay off at the next start. The stored key is
    // written with a space, unlike the field Use_Themes.
    QCOMPARE(f.settings.value("Settings", "Use Themes"), std::optional<QString>("0"));
    // The wallpaper is removed.
    QCOMPARE(f.wallpaper.requests(), (QList<Support::WallpaperState>{{QString(), Support::WallpaperLayout::Centre}}));
}

// Plants a March bitmap, which a clean-up would delete, and an April JPEG, which a conversion
// would turn into a bitmap, in both folders that the names lead to.
void TestThemePack::unsafeNamesTouchNothingOutside()
{
    PackFixture f;
    const QString outside = f.scratch.path();
    QVERIFY(PackFixture::writeFile(outside + "/3.bmp", "keep"));
    QVERIFY(PackFixture::writePicture(outside + "/4.jpg"));
    QVERIFY(PackFixture::writeFile(f.app.programFolder + "/3.bmp", "keep"));
    QVERIFY(PackFixture::writePicture(f.app.programFolder + "/4.jpg"));

    for (const QString &pack : {QStringLiteral(".."), QStringLiteral("."), QString(), outside}) {
        // Each name must give one message of its own, so those of the round before are dropped
        // first.
        f.prompter.clear();
        Delete_Old_Bmps(f.app, pack);
        QCOMPARE(Get_Paper_Path(f.app, pack, 4), std::nullopt);
        QCOMPARE(f.prompter.messages().size(), size_t(1));
        QVERIFY(f.prompter.messages().front().text.startsWith(kPictureMessage));
    }
    // The old bitmaps still hold their bytes, and no April bitmap has appeared beside either JPEG.
    QCOMPARE(readAll(outside + "/3.bmp"), QByteArray("keep"));
    QCOMPARE(readAll(f.app.programFolder + "/3.bmp"), QByteArray("keep"));
    QVERIFY(!QFile::exists(outside + "/4.bmp"));
    QVERIFY(!QFile::exists(f.app.programFolder + "/4.bmp"));
}

// Two kinds of link are tried: a whole pack folder that is a link, which counts as a missing
// theme, and a real pack folder whose single files are links, which counts as a bad file.
void TestThemePack::linksOutOfTheProgramFolderAreNotUsed()
{
    PackFixture f;
    const QString outside = f.scratch.filePath("outside");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(PackFixture::writeFile(outside + "/settings.ini", "3=1-0-2\r\n"));
    QVERIFY(PackFixture::writePicture(outside + "/3.jpg"));
    QVERIFY(PackFixture::writeFile(outside + "/2.bmp", "keep"));
    // The link is made at the second path and points to the first.
    QVERIFY(QFile::link(outside, f.packPath("Away")));

    QCOMPARE(Get_Paper_Details(f.app, 3, "Away"), std::nullopt);
    QCOMPARE(f.prompter.messages().front().text, QStringLiteral("Missing Theme Away. Themes will now be disabled."));
    f.prompter.clear();
    Delete_Old_Bmps(f.app, "Away");
    QCOMPARE(Get_Paper_Path(f.app, "Away", 3), std::nullopt);
    QVERIFY(f.prompter.messages().front().text.startsWith(kPictureMessage));
    // Neither the clean-up nor the conversion reached through the link: the old bitmap is intact
    // and no new one was made beside the JPEG.
    QCOMPARE(readAll(outside + "/2.bmp"), QByteArray("keep"));
    QVERIFY(!QFile::exists(outside + "/3.bmp"));

    // A pack of the program folder whose details file or picture is a link
    // out of it.
    QVERIFY(QDir().mkpath(f.packPath("Spring")));
    QVERIFY(QFile::link(outside + "/settings.ini", f.filePath("Spring", "settings.ini")));
    QVERIFY(QFile::link(outside + "/3.jpg", f.filePath("Spring", "3.jpg")));
    f.prompter.clear();
    QCOMPARE(Get_Paper_Details(f.app, 3, "Spring"), std::nullopt);
    // The folder is a real one this time, so the message is about the details file and not about a
    // missing theme.
    QCOMPARE(f.prompter.messages().front().text, kSettingsMessage + f.filePath("Spring", "settings.ini"));
    QCOMPARE(Get_Paper_Path(f.app, "Spring", 3), std::nullopt);
    QVERIFY(!QFile::exists(f.filePath("Spring", "3.bmp")));
}

void TestThemePack::bitmapsAreNeverWrittenOrDeletedThroughLinks()
{
    PackFixture f;
    QVERIFY(f.makePack("Spring", "3=1-0-2\r\n", {3}));
    const QString outside = f.scratch.filePath("elsewhere.bmp");
    const QString kept = f.scratch.filePath("kept.bmp");
    QVERIFY(PackFixture::writeFile(kept, "keep"));
    // A link to nothing does not count as an existing bitmap, so the conversion goes ahead.
    // Opening that name plainly for writing would create the file outside.
    QVERIFY(QFile::link(outside, f.filePath("Spring", "3.bmp"))); // dangling
    // This one sits where the clean-up of old bitmaps looks. Both the link and the file it points
    // to must come through, as the last two checks show.
    QVERIFY(QFile::link(kept, f.filePath("Spring", "2.bmp")));

    // The link in the bitmap's place is replaced by the bitmap itself.
    QCOMPARE(Get_Paper_Path(f.app, "Spring", 3), f.filePath("Spring", "3.bmp"));
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(!QFileInfo(f.filePath("Spring", "3.bmp")).isSymLink());
    QVERIFY(readAll(f.filePath("Spring", "3.bmp")).startsWith("BM"));
    QVERIFY(!QFile::exists(outside));
    QCOMPARE(readAll(kept), QByteArray("keep"));
    QVERIFY(QFileInfo(f.filePath("Spring", "2.bmp")).isSymLink());
}

// Only the presence of the bitmap counts, not its content. There is no JPEG in the pack, so any
// attempt to convert would fail and show a message.
void TestThemePack::existingBitmapIsUsedAsItIs()
{
    PackFixture f;
    QVERIFY(f.makePack("Spring", "3=1-0-2\r\n"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "3.bmp"), "not even a picture"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "2.bmp"), "other month"));

    QCOMPARE(Get_Paper_Path(f.app, "Spring", 3), f.filePath("Spring", "3.bmp"));
    QVERIFY(f.prompter.messages().empty());
    // The bitmap of another month goes only when a conversion runs, and none did.
    QVERIFY(QFile::exists(f.filePath("Spring", "2.bmp")));

    // With the bitmap gone the JPEG is needed; the message names the JPEG, the file the pack
    // should have had, and not the bitmap.
    QVERIFY(QFile::remove(f.filePath("Spring", "3.bmp")));
    QCOMPARE(Get_Paper_Path(f.app, "Spring", 3), std::nullopt);
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, kPictureMessage + f.filePath("Spring", "3.jpg"));
    QCOMPARE(f.prompter.messages().front().icon, Core::MsgIcon::Critical);
}

// Packs a distribution ships: listed after the user's own, each name once,
// the user's own folder of a name first; read where they are, their
// bitmaps written under the program folder.
void TestThemePack::systemPacks()
{
    PackFixture f;
    const QString first = f.scratch.filePath("share1");
    const QString second = f.scratch.filePath("share2");
    // Builds a pack at share/tavrin/packs/pack with a details file and a March picture, the layout
    // in which system packs are looked for.
    const auto systemPack = [](const QString &share, const QString &pack, const QByteArray &details) {
        const QString folder = share + QStringLiteral("/tavrin/packs/") + pack;
        return QDir().mkpath(folder) && PackFixture::writeFile(folder + QStringLiteral("/settings.ini"), details)
            && PackFixture::writePicture(folder + QStringLiteral("/3.jpg"));
    };
    // Shared stands in both folders with different details, so the text read later, 1-4-2 and not
    // 0-1-1, tells that the earlier folder won.
    QVERIFY(systemPack(first, "Shared", "3=1-4-2\r\n"));
    QVERIFY(systemPack(first, "mine", "3=0-0-0\r\n"));
    QVERIFY(systemPack(second, "Shared", "3=0-1-1\r\n"));
    QVERIFY(systemPack(second, "Alpine", "3=0-2-0\r\n"));
    QVERIFY(f.makePack("mine", "3=1-3-1\r\n", {3}));
    QVERIFY(f.makePack("Zoo", "3=1-3-1\r\n"));
    QVERIFY(PackFixture::writeFile(f.scratch.filePath("plain"), "a file, not a folder"));
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    // Of the six entries only two may count: the relative one, the missing one and the plain file
    // are skipped, and the last repeats the first with a slash at its end.
    qputenv("XDG_DATA_DIRS",
            QStringLiteral("relative/share:%1:%2/missing:%3:%2/plain:%1/")
                .arg(first, f.scratch.path(), second)
                .toLocal8Bit());
    // A failed check returns from the function at once; the guard puts the variable back in that
    // case too.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", saved); });

    QCOMPARE(systemPackFolders(), (QStringList{first + "/tavrin/packs", second + "/tavrin/packs"}));
    // The user's packs come first, then the system's, each group sorted without regard to case: by
    // character codes Zoo would stand before mine. The name mine is listed once although both have
    // it.
    QCOMPARE(packNames(f.app), (QStringList{"mine", "Zoo", "Alpine", "Shared"}));
    QCOMPARE(packFolder(f.app, "mine"), f.packPath("mine"));
    QCOMPARE(packFolder(f.app, "Shared"), first + "/tavrin/packs/Shared");
    QCOMPARE(Get_Paper_Details(f.app, 3, "Shared"), std::optional<QString>("1-4-2"));

    // A system folder is usually not writable, so the bitmap goes to a hidden folder of the
    // program folder, under the pack's name.
    const QString bmp = f.app.programFolder + "/.bitmaps/Shared/3.bmp";
    QCOMPARE(Get_Paper_Path(f.app, "Shared", 3), std::optional<QString>(bmp));
    QCOMPARE(QImage(bmp).size(), QSize(8, 6));
    // The system pack must be left as it was installed, with no bitmap added.
    QCOMPARE(QDir(first + "/tavrin/packs/Shared").entryList(QDir::Files), (QStringList{"3.jpg", "settings.ini"}));
    QVERIFY(f.prompter.messages().empty());
    // The user's own pack keeps its bitmaps in its folder.
    QCOMPARE(Get_Paper_Path(f.app, "mine", 3), std::optional<QString>(f.filePath("mine", "3.bmp")));

    // A link where the bitmap folder goes is not followed.
    const QString elsewhere = f.scratch.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    // Removing the folder also removes the bitmap made above, so the next call has to convert
    // again and meets the link.
    QVERIFY(QDir(f.app.programFolder + "/.bitmaps").removeRecursively());
    QVERIFY(QFile::link(elsewhere, f.app.programFolder + "/.bitmaps"));
    QCOMPARE(Get_Paper_Path(f.app, "Shared", 3), std::nullopt);
    QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The only message of the whole test, since none had come before the link was put there.
    QCOMPARE(f.prompter.messages().size(), size_t(1));
}

void TestThemePack::conversionCleansOldBitmaps()
{
    PackFixture f;
    QVERIFY(f.makePack("Spring", "4=1-0-2\r\n", {4}));
    // Three bitmaps of different names: the plain March one has to go, while Sample.BMP and the
    // hidden one have to stay, so the clean-up does not take everything that looks like a bitmap.
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "3.bmp"), "old"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "Sample.BMP"), "shipped"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", ".hidden.bmp"), "hidden"));

    const QString bmp = f.filePath("Spring", "4.bmp");
    QCOMPARE(Get_Paper_Path(f.app, "Spring", 4), bmp);
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(!QFile::exists(f.filePath("Spring", "3.bmp")));
    QVERIFY(QFile::exists(f.filePath("Spring", "Sample.BMP")));
    QVERIFY(QFile::exists(f.filePath("Spring", ".hidden.bmp")));
    QVERIFY(QFile::exists(f.filePath("Spring", "4.jpg")));

    // An uncompressed 24-bit Windows bitmap of the JPEG's size.
    const QByteArray bytes = readAll(bmp);
    // The file header takes 14 bytes and the info header 40, so pixel data begin only past byte
    // 54, and the fields read below are sure to be there.
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Width, height, bits per pixel and compression, at their fixed places in the headers. A
    // height of plain 6 also means rows stored from the bottom up, as a top-down bitmap has a
    // negative height.
    QCOMPARE(le(bytes, 18, 4), 8u);
    QCOMPARE(le(bytes, 22, 4), 6u);
    QCOMPARE(le(bytes, 28, 2), 24u);
    QCOMPARE(le(bytes, 30, 4), 0u);
    const QImage image(bmp);
    // JPEG loses a little, so the colour is compared with some room: dark cyan has a green of 128.
    QVERIFY(qAbs(image.pixelColor(3, 3).green() - QColor(Qt::darkCyan).green()) < 12);

    // The bitmap now exists: the next call only looks for it.
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "5.bmp"), "kept"));
    QCOMPARE(Get_Paper_Path(f.app, "Spring", 4), bmp);
    QVERIFY(QFile::exists(f.filePath("Spring", "5.bmp")));
}

void TestThemePack::badPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a picture") << QByteArray("This is not a JPEG at all.\r\n");
    QTest::newRow("empty") << QByteArray();
    // The segment announces 16 bytes, but the file ends before they are complete.
    QTest::newRow("cut after the header") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01", 13);
    // The decoder fills what is missing with grey and takes these.
    const QByteArray baseline = noiseJpeg(false);
    QTest::newRow("cut in the picture data") << baseline.left(baseline.size() * 2 / 3);
    // The thumbnail's end marker is inside this cut file, but the picture's own is not. Looking
    // for just any end marker would take the file as whole.
    QTest::newRow("cut after a thumbnail's end") << withThumbnailEnd(baseline).left(baseline.size() * 2 / 3);
    const QByteArray progressive = noiseJpeg(true);
    // Cut right before the last scan starts: every scan that remains is complete, and only the
    // last one and the end marker are missing.
    QTest::newRow("progressive, cut between scans") << progressive.left(progressive.lastIndexOf("\xff\xda"));
}

void TestThemePack::badPictures()
{
    QFETCH(QByteArray, bytes);
    PackFixture f;
    QVERIFY(f.makePack("Spring", "4=1-0-2\r\n"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "4.jpg"), bytes));
    // An old bitmap of another month, to show below what the failed conversion had already done.
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "3.bmp"), "old"));

    QCOMPARE(Get_Paper_Path(f.app, "Spring", 4), std::nullopt);
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, kPictureMessage + f.filePath("Spring", "4.jpg"));
    QVERIFY(!QFile::exists(f.filePath("Spring", "4.bmp")));
    // The clean-up ran before the conversion failed, and stays done.
    QVERIFY(!QFile::exists(f.filePath("Spring", "3.bmp")));
    // Just the details and the JPEG remain; hidden files are counted too, so a temporary file left
    // by the failed conversion would show.
    QCOMPARE(QDir(f.packPath("Spring")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestThemePack::wholePicturesConvert_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("baseline") << noiseJpeg(false);
    QTest::newRow("progressive") << noiseJpeg(true);
    // The counterpart of the cut one in badPictures_data(): the same extra end marker, but with
    // the whole picture behind it.
    QTest::newRow("a thumbnail in the header") << withThumbnailEnd(noiseJpeg(false));
    // The bytes after the picture's end look like the start of another scan and must not make it
    // count as unfinished.
    QTest::newRow("a trailer after the end") << noiseJpeg(false) + QByteArray("\xff\xda\x00\x08trailer", 12);
    // The content decides the format, not the suffix .jpg.
    QTest::newRow("a PNG under the JPEG's name") << pngBytes();
}

void TestThemePack::wholePicturesConvert()
{
    QFETCH(QByteArray, bytes);
    PackFixture f;
    QVERIFY(f.makePack("Spring", "4=1-0-2\r\n"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "4.jpg"), bytes));

    QCOMPARE(Get_Paper_Path(f.app, "Spring", 4), f.filePath("Spring", "4.bmp"));
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(!QImage(f.filePath("Spring", "4.bmp")).isNull());
}

// Covers the ways a JPEG may be decoded: row by row, in several scans, with a single grey channel,
// and turned on the way.
void TestThemePack::largePicturesConvert_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("turned");
    // Large enough to be decoded in several bands.
    QTest::newRow("baseline") << QSize(700, 1001) << QImage::Format_RGB32 << false << false;
    QTest::newRow("progressive") << QSize(360, 523) << QImage::Format_RGB32 << true << false;
    QTest::newRow("grey") << QSize(1001, 700) << QImage::Format_Grayscale8 << false << false;
    QTest::newRow("to be turned upright") << QSize(700, 500) << QImage::Format_RGB32 << false << true;
}

void TestThemePack::largePicturesConvert()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(bool, progressive);
    QFETCH(bool, turned);
    // Red and green change with every column and row, so a band that is shifted, repeated or lost
    // does not go unnoticed.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 3 + y / 5) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    QVERIFY(writer.write(picture.convertToFormat(format)));
    QByteArray jpeg = buffer.data();
    if (turned) {
        // An Exif segment whose one entry says "turn 90 degrees clockwise".
        jpeg.insert(2,
                    QByteArray("\xff\xe1\x00\x22"
                               "Exif\0\0II*\0\x08\0\0\0"
                               "\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
                               "\0\0\0\0",
                               36));
    }
    PackFixture f;
    QVERIFY(f.makePack("Spring", "4=1-0-2\r\n"));
    QVERIFY(PackFixture::writeFile(f.filePath("Spring", "4.jpg"), jpeg));

    QCOMPARE(Get_Paper_Path(f.app, "Spring", 4), f.filePath("Spring", "4.bmp"));
    QVERIFY(f.prompter.messages().empty());
    // The reference is the same file read by Qt in one piece and turned as its header says.
    // Comparing with the drawn picture would mix in JPEG's loss.
    QImageReader whole(f.filePath("Spring", "4.jpg"));
    whole.setAutoTransform(true);
    const QImage expected = whole.read().convertToFormat(QImage::Format_RGB32);
    // A turn by 90 degrees swaps the sides: 700 by 500 becomes 500 by 700.
    QCOMPARE(expected.size(), turned ? size.transposed() : size);
    // Equal to the last pixel: a bitmap loses nothing, so decoding in bands has to give what
    // decoding at once gives.
    QCOMPARE(QImage(f.filePath("Spring", "4.bmp")).convertToFormat(QImage::Format_RGB32), expected);
}

// The bands lie at the top, in the middle and at the bottom, over scenes with different kinds of
// detail.
void TestThemePack::defaultPictureRowsMatchTheWhole_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("count");
    QTest::newRow("winter night, top") << 1 << 0 << 100;
    QTest::newRow("rain and petals, middle") << 4 << 333 << 71;
    QTest::newRow("the sea, across the shore") << 6 << 480 << 40;
    QTest::newRow("wheat, bottom") << 8 << 700 << 100;
}

void TestThemePack::defaultPictureRowsMatchTheWhole()
{
    QFETCH(int, month);
    QFETCH(int, top);
    QFETCH(int, count);
    // Painted alone, a band comes out as the same rows of the whole picture
    // but for the rounding of gradients and smooth edges.
    const QImage band = drawDefaultPictureRows(month, top, count);
    const QImage whole = drawDefaultPicture(month).copy(0, top, kDefaultPictureWidth, count);
    QCOMPARE(band.size(), whole.size());
    int largest = 0;
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < kDefaultPictureWidth; ++x) {
            const QRgb a = band.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            // The worst of the three channels counts: (10, 20, 30) against (11, 20, 28) gives 2,
            // which is just allowed.
            const int most = std::max(
                {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            largest = std::max(largest, most);
        }
    }
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
}

void TestThemePack::readOnlyPack()
{
    if (runningAsRoot())
        QSKIP("file permissions do not bind root");
    PackFixture f;
    QVERIFY(f.makePack("Locked", "4=1-0-2\r\n", {4}));
    QVERIFY(PackFixture::writeFile(f.filePath("Locked", "3.bmp"), "old"));
    // The folder can still be listed and its files read, but nothing in it can be created or
    // deleted.
    QVERIFY(QFile::setPermissions(f.packPath("Locked"), QFile::ReadOwner | QFile::ExeOwner));

    QCOMPARE(Get_Paper_Details(f.app, 4, "Locked"), QStringLiteral("1-0-2"));
    QCOMPARE(Get_Paper_Path(f.app, "Locked", 4), std::nullopt);
    // Made writable again before the remaining checks, so that the temporary folder can be removed
    // with its content.
    QVERIFY(QFile::setPermissions(f.packPath("Locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, kPictureMessage + f.filePath("Locked", "4.jpg"));
    // The clean-up could not delete the old bitmap, and that alone raised no second message.
    QCOMPARE(readAll(f.filePath("Locked", "3.bmp")), QByteArray("old"));
    // The details, the JPEG and the old bitmap: nothing half-written was left behind.
    QCOMPARE(QDir(f.packPath("Locked")).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(f.app.state.Use_Themes, qint16(1));
}

void TestThemePack::folderExists()
{
    PackFixture f;
    QVERIFY(f.makePack("Here", ""));
    QVERIFY(Folder_Exists(f.packPath("Here")));
    // Despite its name the function answers true for a file as well; an empty path gives false.
    QVERIFY(Folder_Exists(f.filePath("Here", "settings.ini")));
    QVERIFY(!Folder_Exists(f.packPath("Nowhere")));
    QVERIFY(!Folder_Exists(QString()));
}

void TestThemePack::defaultPackWrittenOnceAndLoads()
{
    PackFixture f;
    QVERIFY(ensureDefaultPack(f.app.programFolder));
    // All twelve months need their details and a JPEG of the full size. The size comes from the
    // picture's header, without decoding it.
    for (int month = 1; month <= 12; ++month) {
        QCOMPARE(Get_Paper_Details(f.app, qint16(month), kDefaultPackName), QStringLiteral("1-0-2"));
        const QString jpg = f.filePath(kDefaultPackName, QString::number(month) + ".jpg");
        QImageReader reader(jpg);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(kDefaultPictureWidth, kDefaultPictureHeight));
    }
    QCOMPARE(Get_Paper_Path(f.app, kDefaultPackName, 3), f.filePath(kDefaultPackName, "3.bmp"));
    QVERIFY(f.prompter.messages().empty());
    // Each month has a picture of its own.
    QVERIFY(drawDefaultPicture(1) != drawDefaultPicture(7));
    // Drawing the same month twice gives the same pixels. Comparing a file or a single band with a
    // freshly drawn picture relies on that.
    QCOMPARE(drawDefaultPicture(5), drawDefaultPicture(5));
    // The file holds the drawn picture, as far as JPEG keeps it.
    const QImage drawn = drawDefaultPicture(3);
    const QImage read = QImage(f.filePath(kDefaultPackName, "3.jpg")).convertToFormat(QImage::Format_RGB32);
    // Samples every seventh pixel both ways and allows an average difference below 3. The count is
    // rounded up by the + 1: 20 rows are sampled at 0, 7 and 14, and 20 / 7 + 1 is 3.
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); y += 7) {
        for (int x = 0; x < drawn.width(); x += 7)
            difference += qAbs(qGreen(drawn.pixel(x, y)) - qGreen(read.pixel(x, y)));
    }
    QVERIFY2(difference < 3 * (drawn.height() / 7 + 1) * (drawn.width() / 7 + 1),
             qPrintable(QString::number(difference)));

    // Once there, the pack is left alone, edits included.
    const QString details = f.filePath(kDefaultPackName, "settings.ini");
    QVERIFY(PackFixture::writeFile(details, "3=0-4-1\r\n"));
    // A deleted picture stays deleted: once the pack is complete, the next call does not fill gaps
    // in it.
    QVERIFY(QFile::remove(f.filePath(kDefaultPackName, "5.jpg")));
    QVERIFY(ensureDefaultPack(f.app.programFolder));
    QCOMPARE(readAll(details), QByteArray("3=0-4-1\r\n"));
    QVERIFY(!QFile::exists(f.filePath(kDefaultPackName, "5.jpg")));
}

void TestThemePack::defaultPictureNeverDrawnThroughALink()
{
    PackFixture f;
    // Drawing a single picture works only on a pack that is begun and not yet complete, so the
    // pack is begun first.
    QVERIFY(beginDefaultPack(f.app.programFolder));
    const QString outside = f.scratch.filePath("elsewhere.jpg");
    const QString picture = f.filePath(kDefaultPackName, "3.jpg");
    QVERIFY(QFile::link(outside, picture)); // dangling
    // The dangling link must be replaced by the picture; writing to it plainly would create the
    // file outside.
    drawDefaultPackPicture(f.app.programFolder, kDefaultPackName, 3);
    QVERIFY(!QFile::exists(outside));
    QVERIFY(!QFileInfo(picture).isSymLink());
    QCOMPARE(QImageReader(picture).size(), QSize(kDefaultPictureWidth, kDefaultPictureHeight));
}

// These are the working names under which the mark and the details are written before they take
// their final names.
void TestThemePack::defaultPackBegunNeverThroughALink_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("the mark's") << ".being-drawn.part";
    QTest::newRow("the details'") << "settings.ini.part";
}

void TestThemePack::defaultPackBegunNeverThroughALink()
{
    QFETCH(QString, part);
    PackFixture f;
    const QString outside = f.scratch.filePath("elsewhere.txt");
    QVERIFY(PackFixture::writeFile(outside, "kept"));
    QVERIFY(QDir().mkpath(f.packPath(kDefaultPackName)));
    // The link points to a file that exists, so writing through it would overwrite the text
    // "kept".
    QVERIFY(QFile::link(outside, f.filePath(kDefaultPackName, part)));
    QVERIFY(beginDefaultPack(f.app.programFolder));
    QCOMPARE(readAll(outside), QByteArray("kept"));
    const QFileInfo details(f.filePath(kDefaultPackName, "settings.ini"));
    QVERIFY(details.isFile() && !details.isSymLink());
    QCOMPARE(Get_Paper_Details(f.app, 3, kDefaultPackName), QStringLiteral("1-0-2"));
    // The link itself must be gone too, whether the working file replaced it or was renamed away.
    QVERIFY(!QFileInfo(f.filePath(kDefaultPackName, part)).isSymLink());
}

void TestThemePack::defaultPackBegunThenCompleted()
{
    PackFixture f;
    QVERIFY(beginDefaultPack(f.app.programFolder));
    // A pack at once, for the start-up's lookup, without pictures yet.
    QCOMPARE(Get_Paper_Details(f.app, 3, kDefaultPackName), QStringLiteral("1-0-2"));
    QVERIFY(QDir(f.packPath(kDefaultPackName)).entryList({"*.jpg"}).isEmpty());

    drawDefaultPackPicture(f.app.programFolder, kDefaultPackName, 3);
    // A pack of another name gets no picture: the listing below shows March alone, without an
    // April.
    drawDefaultPackPicture(f.app.programFolder, "Other", 4);
    QCOMPARE(QDir(f.packPath(kDefaultPackName)).entryList({"*.jpg"}), QStringList{"3.jpg"});
    QCOMPARE(Get_Paper_Path(f.app, kDefaultPackName, 3), f.filePath(kDefaultPackName, "3.bmp"));

    // The next start (or the rest of this one) completes it, once.
    QVERIFY(ensureDefaultPack(f.app.programFolder));
    QCOMPARE(QDir(f.packPath(kDefaultPackName)).entryList({"*.jpg"}).size(), 12);
    // No hidden file is left, so the mark that the pack is still being drawn went away with its
    // completion.
    QVERIFY(QDir(f.packPath(kDefaultPackName)).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(QFile::remove(f.filePath(kDefaultPackName, "5.jpg")));
    // With the mark gone this call does nothing, and the completed pack keeps the gap that the
    // user made.
    drawDefaultPackPicture(f.app.programFolder, kDefaultPackName, 5);
    QVERIFY(ensureDefaultPack(f.app.programFolder));
    QVERIFY(!QFile::exists(f.filePath(kDefaultPackName, "5.jpg")));
    QVERIFY(f.prompter.messages().empty());

    // Beside another pack nothing is begun.
    PackFixture g;
    QVERIFY(g.makePack("Mine", "1=1-0-2\r\n"));
    // The answer is true although nothing was written: having no need of a Default pack is not a
    // failure.
    QVERIFY(beginDefaultPack(g.app.programFolder));
    QVERIFY(!QFile::exists(g.packPath(kDefaultPackName)));
}

void TestThemePack::defaultPackNotWrittenBesideAnotherPack()
{
    PackFixture f;
    QVERIFY(f.makePack("Mine", "1=1-0-2\r\n"));
    QVERIFY(ensureDefaultPack(f.app.programFolder));
    QVERIFY(!QFile::exists(f.packPath(kDefaultPackName)));

    // A folder left half-written is completed without touching what is there.
    PackFixture g;
    // An empty folder without details counts as unfinished, so it is filled up. The user's
    // February picture is not a real JPEG, which shows that existing files are not looked into.
    QVERIFY(QDir().mkpath(g.packPath(kDefaultPackName)));
    QVERIFY(PackFixture::writeFile(g.filePath(kDefaultPackName, "2.jpg"), "user's own"));
    QVERIFY(ensureDefaultPack(g.app.programFolder));
    QCOMPARE(readAll(g.filePath(kDefaultPackName, "2.jpg")), QByteArray("user's own"));
    QVERIFY(QFile::exists(g.filePath(kDefaultPackName, "12.jpg")));
    QVERIFY(QFile::exists(g.filePath(kDefaultPackName, "settings.ini")));

    // A plain return instead of a skip, because the checks above have already run and count for
    // root as well.
    if (runningAsRoot())
        return;
    PackFixture h;
    // The Default folder cannot be made inside a program folder that is read-only, and this time
    // the answer has to be false.
    QVERIFY(QFile::setPermissions(h.app.programFolder, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!ensureDefaultPack(h.app.programFolder));
    QVERIFY(QFile::setPermissions(h.app.programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestThemePack::defaultPackDrawnInSteps_data()
{
    QTest::addColumn<bool>("begun");
    QTest::newRow("first run") << false;
    QTest::newRow("begun for the start-up's theme") << true;
}

void TestThemePack::defaultPackDrawnInSteps()
{
    QFETCH(bool, begun);
    PackFixture f;
    if (begun)
        QVERIFY(beginDefaultPack(f.app.programFolder));
    const QDir pack(f.packPath(kDefaultPackName));
    // Counts the pictures on the disk anew at each call, so it can be asked between two turns of
    // the event loop.
    const auto pictures = [&pack] { return pack.entryList({"*.jpg"}).size(); };
    // The steps live only as long as this object, which is what the second half of the test relies
    // on.
    auto context = std::make_unique<QObject>();
    ensureDefaultPackInSteps(f.app.programFolder, context.get());
    // Nothing at once; then one picture a turn of the event loop.
    QCOMPARE(pictures(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(pictures(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(pictures(), 2);
    // On a first run the details come last, so an unfinished pack has none yet; when begun earlier
    // they are there from the start.
    QCOMPARE(QFile::exists(f.filePath(kDefaultPackName, "settings.ini")), begun);
    // Both conditions are needed: on a first run the details tell the end, but for a begun pack
    // they exist already and only the vanished mark tells it.
    QTRY_VERIFY(QFile::exists(f.filePath(kDefaultPackName, "settings.ini"))
                && !QFile::exists(f.filePath(kDefaultPackName, ".being-drawn")));
    QCOMPARE(pictures(), 12);
    QCOMPARE(Get_Paper_Details(f.app, 3, kDefaultPackName), QStringLiteral("1-0-2"));

    // Stopped half-way with its context; the next start completes it.
    PackFixture g;
    // This also destroys the first context, whose work is complete by now.
    context = std::make_unique<QObject>();
    ensureDefaultPackInSteps(g.app.programFolder, context.get());
    QCoreApplication::processEvents();
    context.reset();
    // Lets the event loop run for a while, so that a step still waiting would get its turn and be
    // noticed as a second picture.
    QTest::qWait(20);
    QCOMPARE(QDir(g.packPath(kDefaultPackName)).entryList({"*.jpg"}).size(), 1);
    QVERIFY(!QFile::exists(g.filePath(kDefaultPackName, "settings.ini")));
    // Completing in one go works on what the steps left: the one picture there is joined by the
    // eleven missing ones and the details.
    QVERIFY(ensureDefaultPack(g.app.programFolder));
    QCOMPARE(QDir(g.packPath(kDefaultPackName)).entryList({"*.jpg"}).size(), 12);
    QVERIFY(f.prompter.messages().empty());
}

// The application object made here is needed for the event loop that defaultPackDrawnInSteps()
// turns.
QTEST_MAIN(TestThemePack)
#include "tst_theme_pack.moc"
