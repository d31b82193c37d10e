// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues in translations/: up to date with the sources' texts (the
// update script run over a copy changes nothing) and complete (no unfinished
// or obsolete entry, no empty translation, the same placeholders as the
// English text).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The languages of translations/tavrin_<lang>.ts.
QStringList languages()
{
    QStringList found;
    const QDir folder(QStringLiteral(TAVRIN_SOURCE_DIR "/translations"));
    // The pattern guarantees the seven characters of "tavrin_" and the three of ".ts", so both
    // cuts stay in range: "tavrin_de.ts" becomes "de.ts", then "de".
    for (const QString &name : folder.entryList({QStringLiteral("tavrin_*.ts")}, QDir::Files, QDir::Name))
        found.append(name.sliced(7).chopped(3));
    return found;
}

QString catalogueName(const QString &language)
{
    return QStringLiteral("tavrin_%1.ts").arg(language);
}

// An unreadable file and an empty one both give an empty array, so a caller has to check for
// emptiness before it trusts a comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// %1 to %99 and %n, as a set: a translation may reorder them, not lose one.
QSet<QString> placeholders(const QString &text)
{
    // The L stands outside the capture, so %L1 and %1 count as the same placeholder: "%1 of %L2,
    // %n" gives the set 1, 2, n.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

// One message of a catalogue. The type is the attribute of its translation element, empty for a
// finished one; translations holds one text, or one per plural form when numerus is set.
struct Entry {
    QString context;
    QString source;
    QString type;
    QStringList translations;
    bool numerus = false;
};

// Reads the catalogue in one forward pass and relies on its element order: a context's name before
// its messages, a message's source before its translation. Malformed XML ends the loop too, and
// the entries read up to there are returned.
QList<Entry> entriesOf(const QByteArray &bytes)
{
    QList<Entry> entries;
    QXmlStreamReader xml(bytes);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            // Stays in force for every message that follows, until the next context's name
            // replaces it.
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            // The attributes must be taken first: readElementText() moves the reader on to the
            // closing tag.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural message has numerusform children instead of plain text, and
            // readElementText() raises an error on child elements, so their texts are left to the
            // branch below.
            if (!entry.numerus)
                entry.translations.append(xml.readElementText());
            // Appended before the plural forms are read. The list holds a copy, which is why the
            // next branch writes to entries.last() and not to entry.
            entries.append(entry);
        } else if (name == u"numerusform") {
            entries.last().translations.append(xml.readElementText());
        }
    }
    return entries;
}

} // namespace

// initTestCase() runs once before the rest and fills m_updated with refreshed copies. upToDate()
// compares those with the committed files, while complete() reads the committed files alone.
class TstCatalogues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void upToDate_data();
    void upToDate();
    void complete_data();
    void complete();

private:
    QTemporaryDir m_updated;
};

void TstCatalogues::initTestCase()
{
    QVERIFY(m_updated.isValid());
    const QDir sources(QStringLiteral(TAVRIN_SOURCE_DIR "/translations"));
    // A wrong folder would give empty data tables and so nothing to compare; the least number of
    // languages rules that out.
    QVERIFY(languages().size() >= 5);
    for (const QString &language : languages())
        QVERIFY(QFile::copy(sources.filePath(catalogueName(language)), m_updated.filePath(catalogueName(language))));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(TAVRIN_LUPDATE));
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(QStringLiteral(TAVRIN_SOURCE_DIR "/scripts/update-translations.sh"), {m_updated.path()});
    // False as well when the script could not be started, not only after the two minutes (120000
    // ms) are over.
    QVERIFY(update.waitForFinished(120000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);
}

void TstCatalogues::upToDate_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// A text added, changed or removed in the sources shows as a difference;
// scripts/update-translations.sh brings the catalogue up to date.
void TstCatalogues::upToDate()
{
    QFETCH(QString, language);
    const QByteArray committed = readAll(QStringLiteral(TAVRIN_SOURCE_DIR "/translations/") + catalogueName(language));
    QVERIFY(!committed.isEmpty());
    const QByteArray updated = readAll(m_updated.filePath(catalogueName(language)));
    if (committed != updated) {
        QStringList changed;
        const QList<Entry> before = entriesOf(committed);
        QSet<QString> known;
        for (const Entry &entry : before)
            known.insert(entry.context + u'|' + entry.source);
        // Only texts new to the catalogue are listed. If the files differ in some other way, such
        // as a removed text, the list stays empty and the test still fails.
        for (const Entry &entry : entriesOf(updated))
            if (!known.contains(entry.context + u'|' + entry.source))
                changed.append(entry.context + QStringLiteral(": ") + entry.source);
        QFAIL(qPrintable(
            QStringLiteral("%1 is out of date with the sources (run scripts/update-translations.sh); new: %2")
                .arg(catalogueName(language), changed.join(QStringLiteral(" | ")))));
    }
}

void TstCatalogues::complete_data()
{
    upToDate_data();
}

void TstCatalogues::complete()
{
    QFETCH(QString, language);
    const QList<Entry> entries = entriesOf(
        readAll(QStringLiteral(TAVRIN_SOURCE_DIR "/translations/") + catalogueName(language)));
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (const Entry &entry : entries) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source;
        if (!entry.type.isEmpty())
            faults.append(entry.type + QStringLiteral(" - ") + where);
        if (entry.translations.isEmpty())
            faults.append(QStringLiteral("no translation - ") + where);
        for (const QString &translation : entry.translations) {
            if (translation.isEmpty())
                faults.append(QStringLiteral("empty - ") + where);
            // A plural form may spell its number out ("one event").
            QSet<QString> wanted = placeholders(entry.source);
            QSet<QString> given = placeholders(translation);
            // "%n events" translated as "one event" would compare the set n with an empty set;
            // without n on both sides they are equal. Numbered placeholders are still compared.
            if (entry.numerus) {
                wanted.remove(QStringLiteral("n"));
                given.remove(QStringLiteral("n"));
            }
            if (wanted != given)
                faults.append(QStringLiteral("placeholders differ - ") + where + QStringLiteral(" -> ") + translation);
        }
    }
    // The faults are collected first so that one run reports all of a language's faults, one to a
    // line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
