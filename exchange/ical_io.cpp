// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ical_io.h"

#include "core/dates.h"
#include "core/event_file.h"
#include "core/text_files.h"
#include "exchange/file_copy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QStringDecoder>

#include <libical/ical.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#ifndef TAVRIN_VERSION
#define TAVRIN_VERSION "0"
#endif

namespace Tavrin::Exchange {

namespace {

constexpr int yearlyYear = 9999;

struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct IteratorDeleter {
    void operator()(icalrecur_iterator *i) const { icalrecur_iterator_free(i); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

// libical aborts on its own errors unless told otherwise; a bad file is an
// ordinary case here.
void quietLibical()
{
    static const bool once = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    Q_UNUSED(once);
}

// iCalendar is UTF-8; a file saved as UTF-16 (it has its byte order mark) is
// turned into that, and the NUL bytes that would end libical's text early are
// dropped.
QByteArray utf8Text(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                   : QStringDecoder::Utf16BE);
        return QString(decoder(bytes)).toUtf8();
    }
    if (!bytes.contains('\0'))
        return bytes;
    QByteArray copy = bytes;
    copy.replace('\0', "");
    return copy;
}

QString textValue(const char *value)
{
    if (!value)
        return {};
    QString text = QString::fromUtf8(value);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString eventText(icalcomponent *event)
{
    QString text = textValue(icalcomponent_get_summary(event)).trimmed();
    QString description = textValue(icalcomponent_get_description(event));
    description = description.left(description.indexOf(u'\n')).trimmed();
    if (!description.isEmpty())
        text = text.isEmpty() ? description : text + QStringLiteral(" - ") + description;
    return importedText(text);
}

// The calendar day of a time: as written for a date or a time in a named
// zone, in the local zone for a UTC time.
std::optional<QDate> localDay(const icaltimetype &time, const QTimeZone &localZone)
{
    if (icaltime_is_null_time(time))
        return std::nullopt;
    const QDate date(time.year, time.month, time.day);
    if (!date.isValid())
        return std::nullopt;
    if (time.is_date || !icaltime_is_utc(time))
        return date;
    const QTime clock(time.hour, time.minute, time.second);
    if (!clock.isValid())
        return date;
    return QDateTime(date, clock, Qt::UTC).toTimeZone(localZone).date();
}

bool emptyList(const short *list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool onlyValue(const short *list, int value)
{
    return emptyList(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

bool hasProperty(icalcomponent *event, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(event, kind) != nullptr;
}

// A rule the data file holds as an entry every year: each year without end,
// on the start's own day and month, with no exceptions.
bool plainYearly(const icalrecurrencetype &rule, const icaltimetype &start, icalcomponent *event)
{
    return rule.freq == ICAL_YEARLY_RECURRENCE && rule.count == 0 && icaltime_is_null_time(rule.until)
        && rule.interval <= 1 && emptyList(rule.by_second) && emptyList(rule.by_minute)
        && emptyList(rule.by_hour) && emptyList(rule.by_day) && emptyList(rule.by_year_day)
        && emptyList(rule.by_week_no) && emptyList(rule.by_set_pos) && onlyValue(rule.by_month, start.month)
        && onlyValue(rule.by_month_day, start.day) && !hasProperty(event, ICAL_EXDATE_PROPERTY)
        && !hasProperty(event, ICAL_RDATE_PROPERTY);
}

// The days an all-day event covers (DTEND is the day after its last), at
// least one; a timed event is filed on its start day only.
int spanDays(icalcomponent *event, const icaltimetype &start, int cap)
{
    if (!start.is_date)
        return 1;
    int days = 1;
    if (icalproperty *end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype last = icalproperty_get_dtend(end);
        const QDate from(start.year, start.month, start.day);
        const QDate to(last.year, last.month, last.day);
        if (!icaltime_is_null_time(last) && to.isValid())
            days = int(qBound<qint64>(1, from.daysTo(to), qint64(cap)));
    } else if (icalproperty *duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        if (!d.is_neg)
            days = int(qBound<qint64>(1, qint64(d.weeks) * 7 + d.days, qint64(cap)));
    }
    return days;
}

// The moments EXDATE leaves out, as written (a UTC one taken to the local
// zone), compared with each occurrence the same way.
using Moment = QDateTime;

Moment momentOf(const icaltimetype &time, const QTimeZone &localZone)
{
    const QDate date(time.year, time.month, time.day);
    if (time.is_date)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const QDateTime written(date, QTime(time.hour, time.minute, time.second), Qt::UTC);
    if (!icaltime_is_utc(time))
        return written;
    const QDateTime local = written.toTimeZone(localZone);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

class Reader {
public:
    Reader(QDate today, const QTimeZone &localZone, const IcalLimits &limits)
        : m_localZone(localZone), m_limits(limits), m_windowStart(today.addYears(-1)),
          m_windowEnd(today.addYears(5)), m_stepsLeft(limits.stepsPerFile)
    {
    }

    void readCalendar(icalcomponent *calendar)
    {
        for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            readEvent(event);
    }

    IcalImport result;

private:
    void readEvent(icalcomponent *event)
    {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++result.cancelled;
            return;
        }
        icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        const icaltimetype start = startProperty ? icalproperty_get_dtstart(startProperty) : icaltime_null_time();
        const std::optional<QDate> startDay = localDay(start, m_localZone);
        if (!startDay) {
            ++result.withoutStart;
            return;
        }
        const QString text = eventText(event);
        if (text.isEmpty()) {
            ++result.withoutText;
            return;
        }
        if (result.events.size() >= m_limits.entriesPerFile) {
            ++result.overLimit;
            return;
        }
        const qsizetype before = result.events.size();
        const int days = spanDays(event, start, m_limits.daysPerEvent);
        icalproperty *ruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const icalrecurrencetype rule =
            ruleProperty ? icalproperty_get_rrule(ruleProperty) : icalrecurrencetype{};
        if (!ruleProperty || rule.freq == ICAL_NO_RECURRENCE) {
            fileDays(*startDay, days, text, false);
        } else if (days == 1 && plainYearly(rule, start, event)) {
            fileDays(*startDay, 1, text, true);
        } else {
            expand(event, rule, start, days, text);
        }
        if (result.events.size() > before)
            ++result.imported;
        else
            ++result.outOfRange;
    }

    void fileDays(QDate first, int days, const QString &text, bool yearly)
    {
        for (int i = 0; i < days && result.events.size() < m_limits.entriesPerFile; ++i) {
            const QDate day = first.addDays(i);
            if (!isStorableDate(day))
                continue;
            if (yearly && day.month() == 2 && day.day() == 29)
                result.leapDayYearly = true;
            result.events.append({day, text, yearly});
        }
    }

    void expand(icalcomponent *event, const icalrecurrencetype &rule, const icaltimetype &start, int days,
                const QString &text)
    {
        QList<Moment> excluded;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
            excluded.append(momentOf(icalproperty_get_exdate(p), m_localZone));

        Iterator it(icalrecur_iterator_new(rule, start));
        if (!it)
            return;
        if (rule.count == 0) {
            // Start near the window instead of stepping through the years
            // before it; a rule that cannot jump is stepped from its start.
            icaltimetype from = start;
            const QDate early = m_windowStart.addDays(-m_limits.daysPerEvent);
            if (QDate(start.year, start.month, start.day) < early) {
                from.year = early.year();
                from.month = early.month();
                from.day = early.day();
                if (!icalrecur_iterator_set_start(it.get(), from))
                    it.reset(icalrecur_iterator_new(rule, start));
            }
        }
        // Once the file's steps are spent each event still gets a few, which
        // finds the first occurrences of most.
        const int allowed = std::max(std::min(m_limits.stepsPerEvent, m_stepsLeft), m_limits.stepsOnceSpent);
        QDate lastFiled;
        int steps = 0;
        for (;; ++steps) {
            if (steps >= allowed) {
                ++result.cutShort;
                break;
            }
            const icaltimetype occurrence = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(occurrence))
                break;
            const std::optional<QDate> day = localDay(occurrence, m_localZone);
            if (!day || *day > m_windowEnd)
                break;
            if (day->addDays(days - 1) < m_windowStart || *day == lastFiled)
                continue;
            if (!excluded.isEmpty() && excluded.contains(momentOf(occurrence, m_localZone)))
                continue;
            lastFiled = *day;
            fileDays(*day, days, text, false);
            if (result.events.size() >= m_limits.entriesPerFile)
                break;
        }
        m_stepsLeft = std::max(0, m_stepsLeft - steps);
    }

    QTimeZone m_localZone;
    IcalLimits m_limits;
    QDate m_windowStart;
    QDate m_windowEnd;
    int m_stepsLeft;
};

void readCalendars(Reader &reader, icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        reader.readCalendar(root);
        return;
    }
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        reader.readCalendar(c);
}

// The text handed to libical's parser in pieces, as fgets would: up to the
// next line end, at most size - 1 bytes.
struct LineSource {
    QByteArray text;
    qsizetype position;
};

char *nextLine(char *out, size_t size, void *data)
{
    auto *source = static_cast<LineSource *>(data);
    const qsizetype left = source->text.size() - source->position;
    if (left <= 0 || size < 2)
        return nullptr;
    const char *from = source->text.constData() + source->position;
    qsizetype length = std::min<qsizetype>(left, qsizetype(size) - 1);
    if (const void *end = std::memchr(from, '\n', size_t(length)))
        length = static_cast<const char *>(end) - from + 1;
    std::memcpy(out, from, size_t(length));
    out[length] = '\0';
    source->position += length;
    return out;
}

QByteArray componentText(icalcomponent *component)
{
    char *text = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

icaltimetype dateValue(QDate date)
{
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

// The first 29 February on or after the first day of the year.
QDate leapDayFrom(int year)
{
    while (!QDate::isLeapYear(year))
        ++year;
    return QDate(year, 2, 29);
}

constexpr int maxWriters = 4;

QByteArray propertyText(icalproperty *property)
{
    char *text = icalproperty_as_ical_string_r(property);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

// Writes VEVENTs for a run of data file entries. The lines every event has
// alike (its frame, DTSTAMP, the yearly rule) are written by libical once;
// for each entry it writes the properties that differ, set on properties
// built once, since building and freeing them costs more than writing them.
class EventWriter {
public:
    EventWriter(const icaltimetype &stamp, QDate today)
        : m_today(today), m_uid(icalproperty_new_uid(""), icalproperty_free),
          m_start(icalproperty_new_dtstart(dateValue(today)), icalproperty_free),
          m_end(icalproperty_new_dtend(dateValue(today)), icalproperty_free),
          m_summary(icalproperty_new_summary(""), icalproperty_free)
    {
        const Component frame(icalcomponent_new_vevent());
        icalcomponent_add_property(frame.get(), icalproperty_new_dtstamp(stamp));
        const QByteArray text = componentText(frame.get());
        const qsizetype stampLine = text.indexOf("DTSTAMP");
        const qsizetype endLine = text.indexOf("END:VEVENT");
        m_begin = text.first(stampLine);
        m_stamp = text.sliced(stampLine, endLine - stampLine);
        m_finish = text.sliced(endLine);
        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_YEARLY_RECURRENCE;
        icalproperty *yearly = icalproperty_new_rrule(rule);
        m_yearlyRule = propertyText(yearly);
        icalproperty_free(yearly);
    }

    void write(const QStringList &entries, const QList<int> &copies, qsizetype from, qsizetype to)
    {
        bytes.reserve((to - from) * 220);
        for (qsizetype i = from; i < to; ++i) {
            const std::optional<Core::ParsedEntry> parsed = Core::parseEntry(entries[i]);
            if (!parsed || parsed->text.isEmpty()) {
                ++skipped;
                continue;
            }
            const bool everyYear = parsed->year == yearlyYear;
            QDate day(everyYear ? m_today.year() : parsed->year, parsed->month, parsed->day);
            if (everyYear && parsed->month == 2 && parsed->day == 29)
                day = leapDayFrom(m_today.year());
            if (!day.isValid()) {
                ++skipped;
                continue;
            }
            QByteArray uid = QCryptographicHash::hash((entries[i] + u'\n' + QString::number(copies[i])).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex();
            uid += "@tavrin";
            icalproperty_set_uid(m_uid.get(), uid.constData());
            icalproperty_set_summary(m_summary.get(), parsed->text.toUtf8().constData());
            bytes += m_begin;
            bytes += propertyText(m_uid.get());
            bytes += m_stamp;
            bytes += dateLines(day);
            bytes += propertyText(m_summary.get());
            if (everyYear)
                bytes += m_yearlyRule;
            bytes += m_finish;
            ++exported;
        }
    }

    QByteArray bytes;
    int exported = 0;
    int skipped = 0;

private:
    // DTSTART and DTEND of a day, as libical writes them; years of entries
    // share a few thousand days.
    const QByteArray &dateLines(QDate day)
    {
        QByteArray &lines = m_dateLines[day.toJulianDay()];
        if (lines.isEmpty()) {
            icalproperty_set_dtstart(m_start.get(), dateValue(day));
            icalproperty_set_dtend(m_end.get(), dateValue(day.addDays(1)));
            lines = propertyText(m_start.get()) + propertyText(m_end.get());
        }
        return lines;
    }

    using Property = std::unique_ptr<icalproperty, void (*)(icalproperty *)>;

    QDate m_today;
    Property m_uid;
    Property m_start;
    Property m_end;
    Property m_summary;
    QByteArray m_begin;
    QByteArray m_stamp;
    QByteArray m_yearlyRule;
    QByteArray m_finish;
    QHash<qint64, QByteArray> m_dateLines;
};

} // namespace

IcalImport readIcal(const QByteArray &bytes, QDate today, const QTimeZone &localZone, const IcalLimits &limits)
{
    quietLibical();
    Reader reader(today, localZone, limits);
    LineSource source{utf8Text(bytes), 0};
    if (source.text.trimmed().isEmpty())
        return reader.result;

    icalparser *parser = icalparser_new();
    icalparser_set_gen_data(parser, &source);
    // The calendars that ended; several come back under a root of their own.
    const Component complete(icalparser_parse(parser, nextLine));
    if (complete)
        readCalendars(reader, complete.get());
    // A file cut off inside a calendar leaves it open; closing it keeps the
    // events that ended before the cut. The parser owns what it returns.
    if (icalcomponent *open = icalparser_clean(parser))
        readCalendars(reader, open);
    icalparser_free(parser);
    return reader.result;
}

IcalExport icalBytes(const QStringList &entries, QDate today, const QDateTime &now)
{
    quietLibical();
    const QDateTime utc = now.toUTC();
    icaltimetype stamp = icaltime_null_time();
    stamp.year = utc.date().year();
    stamp.month = utc.date().month();
    stamp.day = utc.date().day();
    stamp.hour = utc.time().hour();
    stamp.minute = utc.time().minute();
    stamp.second = utc.time().second();
    stamp.zone = icaltimezone_get_utc_timezone();

    // The same entry gets the same UID in every export; a second copy of an
    // entry gets its own, counted here in file order.
    QList<int> copies(entries.size());
    {
        QHash<QStringView, int> seen;
        seen.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            copies[i] = seen[entries[i]]++;
    }

    // libical takes some microseconds per event: a large file is written in
    // slices side by side, each with events of its own, and joined in order.
    const qsizetype perSlice = 4096;
    const int slices = int(std::min<qsizetype>(maxWriters, (entries.size() + perSlice - 1) / perSlice));
    std::vector<EventWriter> writers;
    writers.reserve(size_t(std::max(slices, 1)));
    for (int i = 0; i < std::max(slices, 1); ++i)
        writers.emplace_back(stamp, today);
    const qsizetype count = qsizetype(writers.size());
    const qsizetype step = (entries.size() + count - 1) / count;
    const auto write = [&](qsizetype slice) {
        const qsizetype from = slice * step;
        writers[size_t(slice)].write(entries, copies, from, std::min(entries.size(), from + step));
    };
    std::vector<std::thread> threads;
    for (qsizetype i = 1; i < count; ++i)
        threads.emplace_back(write, i);
    write(0);
    for (std::thread &thread : threads)
        thread.join();

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tavrin//Tavrin " TAVRIN_VERSION "//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // libical writes the calendar's own lines; the events go before its END.
    const QByteArray frame = componentText(calendar.get());
    const qsizetype end = frame.lastIndexOf("END:VCALENDAR");
    IcalExport result;
    qsizetype size = frame.size();
    for (const EventWriter &writer : writers)
        size += writer.bytes.size();
    result.bytes.reserve(size);
    result.bytes.append(frame.first(end));
    for (const EventWriter &writer : writers) {
        result.bytes.append(writer.bytes);
        result.exported += writer.exported;
        result.skipped += writer.skipped;
    }
    result.bytes.append(frame.sliced(end));
    return result;
}

QString icalImportMessage(const IcalImport &import, const QString &path)
{
    QString message = QCoreApplication::translate("ICalendar", "Successfully imported %n events from the iCalendar file...", nullptr,
                                                      import.imported);
    QStringList reasons;
    const auto reason = [&reasons](int count, const char *why) {
        if (count > 0)
            reasons.append(QCoreApplication::translate("ICalendar", why, nullptr, count));
    };
    reason(import.cancelled, QT_TRANSLATE_N_NOOP("ICalendar", "%n cancelled"));
    reason(import.withoutStart, QT_TRANSLATE_N_NOOP("ICalendar", "%n without a start date"));
    reason(import.withoutText, QT_TRANSLATE_N_NOOP("ICalendar", "%n without a summary"));
    reason(import.outOfRange, QT_TRANSLATE_N_NOOP("ICalendar", "%n outside the dates the calendar holds"));
    reason(import.overLimit, QT_TRANSLATE_N_NOOP("ICalendar", "%n beyond the number of events one file may bring"));
    if (!reasons.isEmpty())
        message += QCoreApplication::translate("ICalendar", "\n\nSkipped %n events: %1.", nullptr, import.skipped())
                       .arg(reasons.join(QCoreApplication::translate("ICalendar", ", ")));
    if (import.cutShort > 0)
        message += QCoreApplication::translate("ICalendar", "\n\n%n repeating events were cut short at the limit of their repeats.",
                                               nullptr, import.cutShort);
    if (import.leapDayYearly)
        message += QCoreApplication::translate("ICalendar", "\n\nAn event every year on 29 February shows only in leap years.");
    message += QStringLiteral("\n\n") + path;
    return message;
}

IcalFileResult importIcalFile(const QString &programFolder, const QString &path, QDate today,
                              const QTimeZone &localZone)
{
    IcalFileResult result;
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) {
        result.status = IcalFileResult::Unreadable;
        result.message = QCoreApplication::translate("ICalendar", icalImportError);
        return result;
    }
    result.import = readIcal(*bytes, today, localZone);
    const Backup backup = Backup_Data(programFolder);
    const MergeResult merged =
        backup.ok ? Merge_Imported_Events(programFolder, result.import.events) : MergeResult::WriteFailed;
    switch (merged) {
    case MergeResult::Merged:
    case MergeResult::Unchanged:
        result.status = merged == MergeResult::Merged ? IcalFileResult::Done : IcalFileResult::Unchanged;
        result.message = icalImportMessage(result.import, path);
        return result;
    case MergeResult::LoadFailed:
    case MergeResult::BadEvent:
    case MergeResult::WriteFailed:
        break;
    }
    Restore_Backup(programFolder, backup);
    result.status = merged == MergeResult::LoadFailed ? IcalFileResult::Unreadable : IcalFileResult::Failed;
    result.message = QCoreApplication::translate("ICalendar", icalImportError);
    return result;
}

IcalFileResult exportIcalFile(const QString &programFolder, const QString &path, QDate today)
{
    IcalFileResult result;
    Core::EventStore store;
    if (store.Load_File(Core::dataFilePath(programFolder)).has_value()) {
        result.status = IcalFileResult::Unreadable;
        result.message = QCoreApplication::translate("DataFile", Core::dataFileLoadError);
        return result;
    }
    const IcalExport written = icalBytes(store.entries(), today);
    if (!Core::writeExportFile(path, written.bytes)) {
        result.status = IcalFileResult::Failed;
        result.message = QCoreApplication::translate("ICalendar", icalExportError);
        return result;
    }
    result.exported = written.exported;
    result.message = QCoreApplication::translate("ICalendar", "Successfully exported %n events to the iCalendar file...\n\n%1", nullptr,
                                                 written.exported)
                         .arg(path);
    return result;
}

} // namespace Tavrin::Exchange
