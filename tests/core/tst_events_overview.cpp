// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"
#include "core/events_overview.h"

#include <QTest>

using namespace Tavrin::Core;

// Makes the enum storable in a QVariant, which is how QTest keeps the `SortOrder` column until
// `QFETCH` takes it out. The macro has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(SortOrder)

namespace {

// The failure a result names, if any, so that rows and checks can name it.
using Failure = std::optional<FileError::Code>;
// Reduces an error to its code alone, so checks compare codes and ignore whatever else the error
// carries. An empty optional stays empty and its code is not read.
Failure failure(const std::optional<FileError> &error)
{
    return error ? Failure(error->code) : Failure();
}

// Fixed so that results don't depend on the clock. The expected values rest on it: yearly entries
// fall in 2002, which is not a leap year, and "before" and "after" are counted from 5 March.
const QDate today(2002, 3, 5);

// Builds file text with one quoted record per CRLF-ended line: 5/3/2002=A becomes "5/3/2002=A" in
// quotes plus the line end. Quotes inside an entry are not escaped, so entries must not contain
// any.
QString records(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += u'"' + entry + QStringLiteral("\"\r\n");
    return text;
}

// Collects the list's own texts in index order. These carry the sort key, unlike the display lines
// from `Sort_List`.
QStringList listTexts(const DatesList &list, const CalendarLocale &locale)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.size(); ++i)
        texts.append(list.text(i, locale));
    return texts;
}

} // namespace

// QTest runs the private slots as tests and pairs each one with the slot of the same name plus
// `_data`, so both names must change together.
class TestEventsOverview : public QObject {
    Q_OBJECT

private slots:
    void orders_data();
    void orders();
    void twelveInTheOrderAdded();
    void lineDate_data();
    void lineDate();
    void occurrence_data();
    void occurrence();
    void badFileKeepsWhatCameBefore();
    void stats_data();
    void stats();
    void statsFailure_data();
    void statsFailure();
    void initialLabelTexts();
};

// `texts` holds the keyed entries by index and `lines` what is displayed. In the date orders the
// key is a day number, and a yearly entry uses its date in today's year, so New year gets 37257
// for 1/1/2002.
void TestEventsOverview::orders_data()
{
    QTest::addColumn<SortOrder>("order");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("lines");
    // 5/3/2002 is day 37320; 25/12/2002 day 37615; 1/1/2002 day 37257.
    QTest::newRow("ascending") << SortOrder::AscendingDate
                               << QStringList{"36526=Y2K", "37257(evr|yar)=New year", "37320=Dentist", "37320=Gym",
                                              "91678=Far"}
                               << QStringList{"01/01/2000  -  Y2K", "01/01/2002 (every year)  -  New year",
                                              "05/03/2002  -  Dentist", "05/03/2002  -  Gym", "01/01/2151  -  Far"};
    // The texts are the same as for ascending; only the displayed lines run backwards. Entries on
    // one day are reversed too, so Gym now comes before Dentist.
    QTest::newRow("descending") << SortOrder::DescendingDate
                                << QStringList{"36526=Y2K", "37257(evr|yar)=New year", "37320=Dentist", "37320=Gym",
                                               "91678=Far"}
                                << QStringList{"01/01/2151  -  Far", "05/03/2002  -  Gym", "05/03/2002  -  Dentist",
                                               "01/01/2002 (every year)  -  New year", "01/01/2000  -  Y2K"};
    // Here the key is the entry's zero-based place in the file, and the date moves into the text
    // after it.
    QTest::newRow("date added") << SortOrder::DateAdded
                                << QStringList{"0=05/03/2002=Dentist", "1=01/01/2151=Far",
                                               "2=01/01/2002(evr|yar)=New year", "3=01/01/2000=Y2K", "4=05/03/2002=Gym"}
                                << QStringList{"05/03/2002  -  Dentist", "01/01/2151  -  Far",
                                               "01/01/2002 (every year)  -  New year", "01/01/2000  -  Y2K",
                                               "05/03/2002  -  Gym"};
}

void TestEventsOverview::orders()
{
    QFETCH(SortOrder, order);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, lines);
    const CalendarLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    DatesList list;
    // Year 9999 marks a yearly entry, while 2151 is an ordinary year far ahead. Dentist and Gym
    // share a day, which shows how ties are ordered.
    QCOMPARE(list.loadText(
                 records({"5/3/2002=Dentist", "1/1/2151=Far", "1/1/9999=New year", "1/1/2000=Y2K", "5/3/2002=Gym"}),
                 order, today),
             std::nullopt);
    QCOMPARE(listTexts(list, locale), texts);
    QCOMPARE(list.Sort_List(locale), lines);
}

// Twelve entries take the index keys to 10 and 11. Compared as text these would come before 2, so
// the expected order holds only if the file's order survives two-digit keys.
void TestEventsOverview::twelveInTheOrderAdded()
{
    const CalendarLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList entries;
    QStringList expected;
    // The factor 7 shares no divisor with 12, so the remainders visit 0 to 11 once each and no
    // date repeats. For i = 1 the offset is 7 * 30 = 210 days, giving 30 July; for i = 2 it is 2 *
    // 30 = 60, giving 2 March.
    for (int i = 0; i < 12; ++i) {
        // Dates jumping back and forth, so no date order matches the file's.
        const QDate date = QDate(2002, 1, 1).addDays((i * 7) % 12 * 30);
        // The file's dates are day/month/year whatever the locale, whereas the expected line uses
        // the US short date, month first.
        entries.append(QStringLiteral("%1/%2/%3=E%4").arg(date.day()).arg(date.month()).arg(date.year()).arg(i));
        expected.append(locale.shortDate(date) + QStringLiteral("  -  E%1").arg(i));
    }
    DatesList list;
    QCOMPARE(list.loadText(records(entries), SortOrder::DateAdded, today), std::nullopt);
    QCOMPARE(list.Sort_List(locale), expected);
    QCOMPARE(list.text(0, locale), QStringLiteral("0=1/1/2002=E0"));
}

void TestEventsOverview::lineDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QDate>("date");
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("one-off") << gb << "05/03/2002  -  Dentist" << QDate(2002, 3, 5);
    QTest::newRow("yearly") << gb << "25/12/2002 (every year)  -  Christmas" << QDate(2002, 12, 25);
    // Month first here, so 3/5 is the same 5 March that the British row writes as 05/03.
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/5/2002  -  A" << QDate(2002, 3, 5);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.03.2002  -  A" << QDate(2002, 3, 5);
    // A line with no leading date gives a null `QDate`, which compares equal to the default one in
    // this row.
    QTest::newRow("not a date") << gb << "Dentist" << QDate();
}

void TestEventsOverview::lineDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QFETCH(QDate, date);
    QCOMPARE(overviewLineDate(line, CalendarLocale(locale)), date);
}

void TestEventsOverview::occurrence_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("date");
    // A one-off entry keeps its own year, even when that is past.
    QTest::newRow("one-off") << "5/3/1999=A" << today << QDate(1999, 3, 5);
    QTest::newRow("yearly in today's year") << "25/12/9999=A" << today << QDate(2002, 12, 25);
    QTest::newRow("yearly 29 February in a leap year") << "29/2/9999=A" << QDate(2004, 1, 1) << QDate(2004, 2, 29);
    // Neither 2002 nor 2003 has a 29 February, so the date moves on to 2004 instead of sliding to
    // 1 March.
    QTest::newRow("yearly 29 February, next leap year") << "29/2/9999=A" << today << QDate(2004, 2, 29);
    // Days outside the month carry over: April has 30 days, so the 31st is 1 May. Day 0 in the
    // next row steps back from 1 March to 28 February. Months do not carry, so month 13 gives a
    // null date.
    QTest::newRow("31 April runs on") << "31/4/2002=A" << today << QDate(2002, 5, 1);
    QTest::newRow("day 0 is the month's eve") << "0/3/2002=A" << today << QDate(2002, 2, 28);
    QTest::newRow("month 13 is no day") << "5/13/2002=A" << today << QDate();
}

void TestEventsOverview::occurrence()
{
    QFETCH(QString, entry);
    // Hides the file-wide `today`, so the leap-year row can use its own date.
    QFETCH(QDate, today);
    QFETCH(QDate, date);
    // The parse result is dereferenced unchecked, so a row's entry must be one that parses, even
    // if it names no real day.
    QCOMPARE(occurrenceDate(*parseEntryView(entry), today), date);
}

// Loading stops at the entry without a date or "=", keeps A from before it and never reaches the
// valid B after it.
void TestEventsOverview::badFileKeepsWhatCameBefore()
{
    DatesList list;
    QCOMPARE(failure(list.loadText(records({"5/3/2002=A", "bad entry", "6/3/2002=B"}), SortOrder::DateAdded, today)),
             Failure(FileError::Code::Malformed));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.records().first().text.toString(), QStringLiteral("A"));
}

void TestEventsOverview::stats_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("today counts in neither before nor after") << QStringList{"5/3/2002=Today"}
                                                              << QStringList{"Total Events: 1",
                                                                             "Events This Year: 1",
                                                                             "No. Before Today: 0",
                                                                             "No. After Today: 0",
                                                                             "Jan: 0",
                                                                             "Feb: 0",
                                                                             "Mar: 1",
                                                                             "Apr: 0",
                                                                             "May: 0",
                                                                             "Jun: 0",
                                                                             "July: 0",
                                                                             "Aug: 0",
                                                                             "Sep: 0",
                                                                             "Oct: 0",
                                                                             "Nov: 0",
                                                                             "Dec: 0"};
    // New year counts as 1/1/2002 and Summer as 25/7/2002, so these two make up this year's
    // events. Before today are New year and Old; after it are Summer and Far. Months count this
    // year's events only, so March stays 0 although Old and Far both fall in March.
    QTest::newRow("yearly counts at this year's date")
        << QStringList{"1/1/9999=New year", "25/7/9999=Summer", "4/3/1999=Old", "6/3/2150=Far"}
        << QStringList{"Total Events: 4",
                       "Events This Year: 2",
                       "No. Before Today: 2",
                       "No. After Today: 2",
                       "Jan: 1",
                       "Feb: 0",
                       "Mar: 0",
                       "Apr: 0",
                       "May: 0",
                       "Jun: 0",
                       "July: 1",
                       "Aug: 0",
                       "Sep: 0",
                       "Oct: 0",
                       "Nov: 0",
                       "Dec: 0"};
}

void TestEventsOverview::stats()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, labels);
    const StatsResult result = statsOfText(records(entries), today);
    QCOMPARE(result.error, std::nullopt);
    QCOMPARE(statsLabelTexts(result.stats, CalendarLocale(QLocale::c())), labels);
}

// Each row puts one good entry before the bad one, so the count reached before the failure can be
// checked.
void TestEventsOverview::statsFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("month 13") << records({"5/3/2002=A", "5/13/2002=B"});
    QTest::newRow("year 0") << records({"5/3/2002=A", "5/3/0=B"});
    QTest::newRow("no =") << records({"5/3/2002=A", "5/3/2002"});
    // The second record is appended by hand because `records` would close its quote.
    QTest::newRow("quote left open") << records({"5/3/2002=A"}) + QStringLiteral("\"6/3/2002=B");
}

void TestEventsOverview::statsFailure()
{
    QFETCH(QString, text);
    const StatsResult result = statsOfText(text, today);
    QCOMPARE(failure(result.error), Failure(FileError::Code::Malformed));
    // The statistics gathered before the failure are still returned along with the error.
    QCOMPARE(result.stats.total, 1);
}

void TestEventsOverview::initialLabelTexts()
{
    const QStringList texts = statsLabelTexts(EventStats(), CalendarLocale(QLocale::c()));
    QCOMPARE(texts.first(), QStringLiteral("Total Events: 0"));
    // In the locale's digits, as the title and the boxes show them.
    EventStats twelve;
    twelve.total = 12;
    // Numbers take the locale's digits while the label words stay English.
    QCOMPARE(statsLabelTexts(twelve, CalendarLocale(QLocale(QStringLiteral("ar_EG")))).first(),
             QStringLiteral("Total Events: ١٢"));
    // From 5 to 20 March is 15 days, written in Arabic digits.
    QCOMPARE(countdownText(QDate(2002, 3, 5), QDate(2002, 3, 20), CalendarLocale(QLocale(QStringLiteral("ar_EG")))),
             QStringLiteral("١٥ days"));
    QCOMPARE(texts[3], QStringLiteral("No. After Today: 0"));
    QCOMPARE(texts[4], QStringLiteral("Jan: 0"));
    // The month labels start at index 4, after the four totals, so July, the seventh month, is at
    // 4 + 6 = 10.
    QCOMPARE(texts[10], QStringLiteral("July: 0"));
    QCOMPARE(texts.last(), QStringLiteral("Dec: 0"));
}

// Runs the tests under a `QCoreApplication`, so no display is needed. The moc output is included
// afterwards because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEventsOverview)
#include "tst_events_overview.moc"
