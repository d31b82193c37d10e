// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/events_overview.h"

#include "core/calendar_locale.h"
#include "core/dates.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QCoreApplication>

#include <algorithm>

namespace Tavrin::Core {

namespace {

// Reads the data file's text into dated records and turns these into overview lines, countdown
// texts and counts. The list and the statistics share one path: FieldReader splits the text,
// parseEntryView reads each field and occurrenceDate gives it a day, and the first field without a
// valid day ends the run with Malformed. The list's records are views into m_text, so the text is
// stored before parse runs. Reading a line back searches for the same separators and short date
// form, so it needs the translation and locale the line was built with.
constexpr QStringView oneOffSeparator = u"  -  ";

QString yearlySeparator()
{
    return QCoreApplication::translate("EventsOverview", " (every year)  -  ");
}

QString overviewLine(const QString &shortDate, bool yearly, QStringView text, const QString &yearlySeparator)
{
    QString line;
    line.reserve(shortDate.size() + yearlySeparator.size() + text.size());
    line += shortDate;
    line += yearly ? yearlySeparator : oneOffSeparator;
    line += text;
    return line;
}

} // namespace

QDate zeroDate()
{
    // Day 0 of the list's day numbers, so 2 January 1900 is 3 and earlier days are negative.
    return QDate(1899, 12, 30);
}

QDate occurrenceDate(const ParsedEntryView &entry, QDate today)
{
    // Only month and year are checked; a day outside the month is left to the addition at the end.
    if (entry.month < 1 || entry.month > 12 || entry.year < 1)
        return {};
    int year = entry.year == yearlyYear ? today.year() : entry.year;
    if (entry.year == yearlyYear && entry.month == 2 && entry.day == 29) {
        // Steps to the next leap year: from 2097 it passes 2100, which is none, and stops at 2104.
        // In a leap year the date stays in that year even when 29 February is already over.
        while (!QDate::isLeapYear(year))
            ++year;
    }
    // Counting from the 1st keeps the date valid for a day the month lacks: day 31 of February
    // 2023 is 1 February plus 30 days, 3 March.
    return QDate(year, entry.month, 1).addDays(entry.day - 1);
}

std::optional<FileError> DatesList::Loadin_Data(const QString &path, SortOrder order, QDate today)
{
    std::optional<FileError> fileError;
    std::optional<QString> text = readTextFile(path, &fileError);
    if (!text) {
        // Returns before m_text or the records are touched, so the old views stay valid.
        if (fileError->code == FileError::Code::NotFound)
            return std::nullopt;
        return fileError;
    }
    m_text = std::move(*text);
    std::optional<FileError> error = parse(order, today);
    // parse sees only text, so the path is added to its error here.
    if (error)
        error->path = path;
    return error;
}

std::optional<FileError> DatesList::loadText(QStringView fileText, SortOrder order, QDate today)
{
    m_text = fileText.toString();
    return parse(order, today);
}

std::optional<FileError> DatesList::parse(SortOrder order, QDate today)
{
    // The old records still view the text just replaced, so they go before anything reads them.
    m_records.clear();
    // About one record per line; a guess that saves the list regrowing.
    m_records.reserve(m_text.count(u'\n') + 1);
    m_order = order;
    std::optional<FileError> error;
    FieldReader reader(m_text);
    // Counted in file order before the sort, so a record keeps its place in the file wherever it
    // ends up.
    qsizetype position = 0;
    while (const std::optional<QStringView> field = reader.nextView()) {
        const std::optional<ParsedEntryView> entry = parseEntryView(*field);
        const QDate date = entry ? occurrenceDate(*entry, today) : QDate();
        if (!date.isValid()) {
            error = FileError{FileError::Code::Malformed, {}};
            break;
        }
        m_records.append({position++, date, entry->year == yearlyYear, entry->text, *field});
    }
    // The loop ends alike at the end of the text and at a reader failure; only failed() tells them
    // apart.
    if (reader.failed())
        error = FileError{FileError::Code::Malformed, {}};
    if (order != SortOrder::DateAdded) {
        // Stable, so entries of one date keep their file order. Descending is sorted upwards here
        // too, and the records read before a failure are sorted as well.
        std::stable_sort(m_records.begin(), m_records.end(),
                         [](const OverviewRecord &a, const OverviewRecord &b) { return a.date < b.date; });
    }
    return error;
}

QString DatesList::text(qsizetype i, const CalendarLocale &locale) const
{
    const OverviewRecord &record = m_records.at(i);
    const QString marker = record.yearly ? QString::fromUtf16(yearlyMarker) : QString();
    if (m_order == SortOrder::DateAdded)
        return QString::number(record.position) + u'=' + locale.shortDate(record.date) + marker + u'='
            + record.text.toString();
    // A yearly event on 2 January 1900 gives "3(evr|yar)=" and its text.
    return QString::number(zeroDate().daysTo(record.date)) + marker + u'=' + record.text.toString();
}

QStringList DatesList::Sort_List(const CalendarLocale &locale) const
{
    ShortDates dates(locale);
    const QString yearly = yearlySeparator();
    QStringList lines;
    lines.reserve(m_records.size());
    for (const OverviewRecord &record : m_records)
        lines.append(overviewLine(dates(record.date), record.yearly, record.text, yearly));
    // Only the lines are turned round, not the records: line i then belongs to record size() - 1 -
    // i, and entries of one date appear last first.
    if (m_order == SortOrder::DescendingDate)
        std::reverse(lines.begin(), lines.end());
    return lines;
}

const QString &ShortDates::operator()(QDate date)
{
    const auto found = m_texts.constFind(date.toJulianDay());
    if (found != m_texts.cend())
        return *found;
    // The reference points into the hash, and a later insert may move its contents, so use or copy
    // the text before the next call.
    return *m_texts.insert(date.toJulianDay(), m_locale.shortDate(date));
}

QDate overviewLineDate(const QString &line, const CalendarLocale &locale)
{
    // The date ends at the first of the two separators rather than at the
    // first space, so that short date forms with spaces ("5. 3. 2002") read.
    qsizetype end = line.indexOf(oneOffSeparator);
    // The untranslated yearly separator ends in the one-off one, so the earlier match decides: in
    // "5/3/2002 (every year)  -  x" yearly is found at 8 and one-off at 21, and the date ends at
    // 8.
    const qsizetype yearly = line.indexOf(yearlySeparator());
    if (yearly >= 0 && (end < 0 || yearly < end))
        end = yearly;
    if (end < 0)
        end = line.indexOf(u' ');
    return locale.parseShortDate(end < 0 ? line : line.first(end));
}

std::optional<QString> overviewLineEntry(const QString &line, const CalendarLocale &locale)
{
    const QDate date = overviewLineDate(line, locale);
    const QString yearlyMark = yearlySeparator();
    const qsizetype oneOff = line.indexOf(oneOffSeparator);
    const qsizetype yearly = line.indexOf(yearlyMark);
    // overviewLineDate also accepts a line without a separator, but then nothing marks where the
    // text starts.
    if (!date.isValid() || (oneOff < 0 && yearly < 0))
        return std::nullopt;
    // The separator after the date comes first; the text may hold either.
    const bool isYearly = yearly >= 0 && (oneOff < 0 || yearly <= oneOff);
    // The key names the day shown, not the one written: an entry for 31 April comes back with the
    // key of 1 May. OverviewRecord::entry keeps the file's own form.
    const QString key = isYearly ? yearlyKey(DateKey(date)) : DateKey(date);
    const qsizetype textStart = isYearly ? yearly + yearlyMark.size() : oneOff + oneOffSeparator.size();
    return key + u'=' + line.sliced(textStart);
}

QString countdownText(QDate today, QDate date, const CalendarLocale &locale)
{
    const int days = int(today.daysTo(date));
    // The plural form follows the number of days, the text shows its sign.
    return QCoreApplication::translate("EventsOverview", "%1 days", nullptr, qAbs(days)).arg(locale.number(days));
}

bool EventStats::Workout_Stats(QStringView entry, QDate today)
{
    const std::optional<ParsedEntryView> parsed = parseEntryView(entry);
    const QDate date = parsed ? occurrenceDate(*parsed, today) : QDate();
    if (!date.isValid())
        return false;
    const qint64 diff = today.daysTo(date);
    ++total;
    // An event today raises neither count, so the two can add up to less than total.
    if (diff < 0)
        ++beforeToday;
    else if (diff > 0)
        ++afterToday;
    // The months cover this year only. A yearly 29 February seen from 2023 falls in 2024, so it
    // counts as after today but not here.
    if (date.year() == today.year()) {
        ++thisYear;
        ++months[date.month() - 1];
    }
    return true;
}

StatsResult statsOfText(QStringView fileText, QDate today)
{
    StatsResult result;
    // Set before reading, so an empty or malformed text still counts as found.
    result.found = true;
    FieldReader reader(fileText);
    while (const std::optional<QStringView> field = reader.nextView()) {
        if (!result.stats.Workout_Stats(*field, today)) {
            result.error = FileError{FileError::Code::Malformed, {}};
            return result;
        }
    }
    if (reader.failed())
        result.error = FileError{FileError::Code::Malformed, {}};
    return result;
}

StatsResult loadStats(const QString &path, QDate today)
{
    std::optional<FileError> fileError;
    const std::optional<QString> text = readTextFile(path, &fileError);
    if (!text) {
        StatsResult none;
        // found stays false for a failed read too; the error tells that from a missing file.
        if (fileError->code != FileError::Code::NotFound)
            none.error = fileError;
        return none;
    }
    StatsResult result = statsOfText(*text, today);
    if (result.error)
        result.error->path = path;
    return result;
}

const std::array<QString, 12> &monthTitles()
{
    static const char *const names[12] = {
        QT_TRANSLATE_NOOP("EventsOverview", "Jan: "),  QT_TRANSLATE_NOOP("EventsOverview", "Feb: "),
        QT_TRANSLATE_NOOP("EventsOverview", "Mar: "),  QT_TRANSLATE_NOOP("EventsOverview", "Apr: "),
        QT_TRANSLATE_NOOP("EventsOverview", "May: "),  QT_TRANSLATE_NOOP("EventsOverview", "Jun: "),
        QT_TRANSLATE_NOOP("EventsOverview", "July: "), QT_TRANSLATE_NOOP("EventsOverview", "Aug: "),
        QT_TRANSLATE_NOOP("EventsOverview", "Sep: "),  QT_TRANSLATE_NOOP("EventsOverview", "Oct: "),
        QT_TRANSLATE_NOOP("EventsOverview", "Nov: "),  QT_TRANSLATE_NOOP("EventsOverview", "Dec: "),
    };
    // Translated once, at the first call, so the translator must be installed by then; later calls
    // return the same texts.
    static const std::array<QString, 12> titles = [] {
        std::array<QString, 12> texts;
        for (int i = 0; i < 12; ++i)
            texts[i] = QCoreApplication::translate("EventsOverview", names[i]);
        return texts;
    }();
    return titles;
}

QStringList statsLabelTexts(const EventStats &stats, const CalendarLocale &locale)
{
    QStringList texts = {
        QCoreApplication::translate("EventsOverview", "Total Events: ") + locale.number(stats.total),
        QCoreApplication::translate("EventsOverview", "Events This Year: ") + locale.number(stats.thisYear),
        QCoreApplication::translate("EventsOverview", "No. Before Today: ") + locale.number(stats.beforeToday),
        QCoreApplication::translate("EventsOverview", "No. After Today: ") + locale.number(stats.afterToday),
    };
    // Index 0 is January in both arrays, as Workout_Stats counts at month() - 1.
    for (int i = 0; i < 12; ++i)
        texts.append(monthTitles()[i] + locale.number(stats.months[i]));
    return texts;
}

} // namespace Tavrin::Core
