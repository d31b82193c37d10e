// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ical_io.h"

#include "core/dates.h"
#include "core/logging.h"
#include "core/event_file.h"
#include "core/event_record.h"
#include "core/event_store.h"
#include "core/text_files.h"
#include "exchange/file_copy.h"
#include "exchange/import_limits.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <libical/ical.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#ifndef TAVRIN_VERSION
// Used when the build passes no version. It has to be a string literal, because icalBytes joins it
// to the neighbouring literals of the PRODID.
#define TAVRIN_VERSION "0"
#endif

namespace Tavrin::Exchange {

namespace {

// The year in a data file key that marks an entry for every year. EventWriter::write swaps it for
// a real year before it builds a date.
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
    // A function-local static runs its initializer once, even with several callers. Both readIcal
    // and icalBytes come through here before their first libical call, and icalBytes does so
    // before it starts its threads.
    static const bool once = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    Q_UNUSED(once);
}

// iCalendar is UTF-8; a file saved as UTF-16 (it has its byte order mark) is
// turned into that, and the NUL bytes that would end libical's text early are
// dropped. Otherwise the bytes are used as they are, without a copy.
QByteArray utf8Text(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return QString(decoder(bytes)).toUtf8();
    }
    if (!bytes.contains('\0'))
        return bytes;
    QByteArray copy = bytes;
    copy.replace('\0', "");
    return copy;
}

// One VEVENT or VTIMEZONE of a calendar, as bytes of the file.
struct Block {
    QByteArrayView text;
    /// Components it leaves open where the file ends.
    int open = 0;
    /// It has a RECURRENCE-ID: an override of one instance of another event.
    bool recurrenceId = false;
};

struct Outline {
    bool calendar = false;
    bool tooDeep = false;
    QList<Block> zones;
    QList<Block> events;
};

// The name of a content line, up to its parameters or value.
QByteArrayView lineName(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ':' && line[end] != ';')
        ++end;
    return line.first(end);
}

QByteArrayView lineValue(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    return colon < 0 ? QByteArrayView() : line.sliced(colon + 1).trimmed();
}

bool sameName(QByteArrayView a, const char *b)
{
    return a.compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

// Finds the calendars' VEVENTs and VTIMEZONEs by their BEGIN and END lines,
// so that libical parses one component at a time and never sees nesting
// deeper than depth (its parser and its free recurse once per level).
Outline outline(QByteArrayView text, int depthLimit)
{
    Outline found;
    int depth = 0;
    bool inCalendar = false;
    qsizetype blockStart = -1;
    bool blockIsEvent = false;
    bool recurrenceId = false;
    for (qsizetype position = 0; position < text.size();) {
        const qsizetype newline = text.indexOf('\n', position);
        const qsizetype next = newline < 0 ? text.size() : newline + 1;
        const QByteArrayView line = text.sliced(position, next - position).trimmed();
        const qsizetype lineStart = position;
        position = next;
        if (line.isEmpty() || text[lineStart] == ' ' || text[lineStart] == '\t')
            continue;
        const QByteArrayView name = lineName(line);
        if (sameName(name, "BEGIN")) {
            if (++depth > depthLimit) {
                found.tooDeep = true;
                return found;
            }
            const QByteArrayView kind = lineValue(line);
            if (depth == 1) {
                inCalendar = sameName(kind, "VCALENDAR");
                found.calendar = found.calendar || inCalendar;
            } else if (depth == 2 && inCalendar && (sameName(kind, "VEVENT") || sameName(kind, "VTIMEZONE"))) {
                blockStart = lineStart;
                blockIsEvent = sameName(kind, "VEVENT");
                recurrenceId = false;
            }
        } else if (sameName(name, "END")) {
            if (depth == 0) {
                qCDebug(Core::lcEvents, "iCalendar: END before BEGIN at byte %lld", qlonglong(lineStart));
                continue;
            }
            if (--depth == 1 && blockStart >= 0) {
                Block block{text.sliced(blockStart, next - blockStart), 0, recurrenceId};
                (blockIsEvent ? found.events : found.zones).append(block);
                blockStart = -1;
            }
        } else if (depth == 2 && blockStart >= 0 && sameName(name, "RECURRENCE-ID")) {
            recurrenceId = true;
        }
    }
    if (blockStart >= 0)
        (blockIsEvent ? found.events : found.zones).append({text.sliced(blockStart), depth - 1, recurrenceId});
    return found;
}

// The text handed to libical's parser in pieces, as fgets would: up to the
// next line end, at most size - 1 bytes.
struct LineSource {
    QByteArrayView text;
    qsizetype position = 0;
};

char *nextLine(char *out, size_t size, void *data)
{
    auto *source = static_cast<LineSource *>(data);
    const qsizetype left = source->text.size() - source->position;
    if (left <= 0 || size < 2)
        return nullptr;
    const char *from = source->text.data() + source->position;
    qsizetype length = std::min<qsizetype>(left, qsizetype(size) - 1);
    if (const void *end = std::memchr(from, '\n', size_t(length)))
        length = static_cast<const char *>(end) - from + 1;
    std::memcpy(out, from, size_t(length));
    out[length] = '\0';
    source->position += length;
    return out;
}

// libical's own complaints about a component stand in it as X-LIC-ERROR
// properties; they go to the log, not to the user.
void logParseErrors(icalcomponent *component)
{
    if (!Core::lcEvents().isDebugEnabled())
        return;
    for (icalproperty *p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
        qCDebug(Core::lcEvents, "iCalendar: %s", icalproperty_get_xlicerror(p));
}

// One component parsed; one cut off by the end of the file is closed first,
// keeping what it has.
Component parseBlock(const Block &block)
{
    QByteArray closed;
    LineSource source{block.text};
    if (block.open > 0) {
        closed = block.text.toByteArray() + "\r\n";
        for (int i = 0; i < block.open; ++i)
            closed += "END:VEVENT\r\n";
        source.text = closed;
    }
    icalparser *parser = icalparser_new();
    icalparser_set_gen_data(parser, &source);
    Component component(icalparser_parse(parser, nextLine));
    icalparser_free(parser);
    if (component && icalcomponent_isa(component.get()) == ICAL_XROOT_COMPONENT)
        component.reset(icalcomponent_get_first_real_component(component.get())
                            ? icalcomponent_new_clone(icalcomponent_get_first_real_component(component.get()))
                            : nullptr);
    if (component)
        logParseErrors(component.get());
    return component;
}

// Turns a libical string, null when the property is absent, into text whose line ends are all \n.
// The pairs are replaced before the single \r; the other way round, each \r\n would become two
// line ends.
QString textValue(const char *value)
{
    if (!value)
        return {};
    QString text = QString::fromUtf8(value);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The value of the first property of that name of the component itself (not
// of one inside it), unfolded and unescaped as written.
std::optional<QString> writtenValue(QByteArrayView block, const char *name)
{
    const auto lineAt = [block](qsizetype &position) {
        const qsizetype newline = block.indexOf('\n', position);
        const qsizetype next = newline < 0 ? block.size() : newline + 1;
        QByteArrayView line = block.sliced(position, next - position);
        position = next;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    int depth = 0;
    for (qsizetype position = 0; position < block.size();) {
        const QByteArrayView line = lineAt(position);
        if (line.startsWith(' ') || line.startsWith('\t'))
            continue;
        const QByteArrayView lineKind = lineName(line);
        if (sameName(lineKind, "BEGIN") || sameName(lineKind, "END")) {
            depth += sameName(lineKind, "BEGIN") ? 1 : -1;
            continue;
        }
        if (depth != 1 || !sameName(lineKind, name))
            continue;
        QByteArray unfolded = line.toByteArray();
        while (position < block.size() && (block[position] == ' ' || block[position] == '\t'))
            unfolded += lineAt(position).sliced(1);
        // The value starts after the first colon outside a quoted parameter.
        qsizetype colon = 0;
        for (bool quoted = false; colon < unfolded.size() && (quoted || unfolded[colon] != ':'); ++colon)
            quoted = unfolded[colon] == '"' ? !quoted : quoted;
        QByteArray value;
        value.reserve(unfolded.size() - colon);
        for (qsizetype i = colon + 1; i < unfolded.size(); ++i) {
            if (unfolded[i] == '\\' && i + 1 < unfolded.size()) {
                const char next = unfolded[++i];
                value += next == 'n' || next == 'N' ? '\n' : next;
            } else {
                value += unfolded[i];
            }
        }
        return textValue(value.constData());
    }
    return std::nullopt;
}

// A text as written: libical drops the spaces at either end of a value,
// which an entry keeps (so that an exported entry comes back the same).
QString eventValue(const char *read, QByteArrayView block, const char *name)
{
    const QString text = textValue(read);
    if (text.isEmpty())
        return text;
    const std::optional<QString> written = writtenValue(block, name);
    return written && written->trimmed() == text.trimmed() ? *written : text;
}

// SUMMARY (LOCATION) - DESCRIPTION, each as written. A description whose
// first line is the summary, as the export writes a text of several lines,
// goes on from the summary instead of repeating it.
QString eventText(icalcomponent *event, QByteArrayView block)
{
    const QString summary = eventValue(icalcomponent_get_summary(event), block, "SUMMARY");
    const QString location = eventValue(icalcomponent_get_location(event), block, "LOCATION");
    const QString description = eventValue(icalcomponent_get_description(event), block, "DESCRIPTION");
    QString text = isBlank(summary) ? QString() : summary;
    if (!isBlank(location))
        text += (text.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (")) + location + u')';
    if (isBlank(description))
        return text;
    if (text.isEmpty())
        return description;
    if (!summary.isEmpty() && description.startsWith(summary)
        && (description.size() == summary.size() || description[summary.size()] == u'\n'))
        return text + description.sliced(summary.size());
    return text + QStringLiteral(" - ") + description;
}

// The zones an event's times name: the file's VTIMEZONEs, then the system's
// zone database (an IANA name, or a Windows name as Outlook writes it).
class Zones {
public:
    struct Zone {
        icaltimezone *ical = nullptr;
        QTimeZone qt;
        bool utc = false;
        [[nodiscard]] bool floating() const { return !ical && !utc && !qt.isValid(); }
    };

    Zones() = default;
    Zones(const Zones &) = delete;
    Zones &operator=(const Zones &) = delete;
    ~Zones()
    {
        for (icaltimezone *zone : std::as_const(m_ical))
            icaltimezone_free(zone, 1);
    }

    void add(Component vtimezone)
    {
        icalproperty *id = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
        if (!id || !icalproperty_get_tzid(id))
            return;
        const QByteArray tzid(icalproperty_get_tzid(id));
        if (m_ical.contains(tzid))
            return;
        icaltimezone *zone = icaltimezone_new();
        if (!icaltimezone_set_component(zone, vtimezone.get())) {
            icaltimezone_free(zone, 1);
            return;
        }
        vtimezone.release(); // the zone owns it now
        m_ical.insert(tzid, zone);
    }

    // The zone of a time read from property.
    Zone of(icalproperty *property, const icaltimetype &time)
    {
        if (time.is_date)
            return {};
        if (icaltime_is_utc(time))
            return {nullptr, {}, true};
        icalparameter *parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        const char *name = parameter ? icalparameter_get_tzid(parameter) : nullptr;
        if (!name || !*name)
            return {};
        const QByteArray tzid(name);
        if (icaltimezone *zone = m_ical.value(tzid))
            return {zone, {}, false};
        auto known = m_qt.constFind(tzid);
        if (known == m_qt.cend()) {
            QTimeZone zone;
            if (QTimeZone::isTimeZoneIdAvailable(tzid))
                zone = QTimeZone(tzid);
            else if (const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid); !iana.isEmpty())
                zone = QTimeZone(iana);
            known = m_qt.insert(tzid, zone);
        }
        return {nullptr, *known, false};
    }

private:
    QHash<QByteArray, icaltimezone *> m_ical;
    QHash<QByteArray, QTimeZone> m_qt;
};

// A time of the file on the user's calendar: the day it falls on there, and
// the instant it stands for, so that EXDATE, RECURRENCE-ID and the rule's
// instances compare whatever zone each names. A floating time's instant is
// its wall clock read as UTC: it compares with other floating times.
struct When {
    QDate day;
    QDate written;
    qint64 instant = 0;
    bool isDate = false;
};

std::optional<When> whenOf(const icaltimetype &time, const Zones::Zone &zone, const QTimeZone &localZone)
{
    if (icaltime_is_null_time(time))
        return std::nullopt;
    const QDate date(time.year, time.month, time.day);
    if (!date.isValid())
        return std::nullopt;
    if (time.is_date)
        return When{date, date, QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(), true};
    const QTime clock(time.hour, time.minute, std::min(time.second, 59));
    if (!clock.isValid())
        return When{date, date, QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(), false};
    QDateTime moment;
    if (zone.utc)
        moment = QDateTime(date, clock, Qt::UTC);
    else if (zone.qt.isValid())
        moment = QDateTime(date, clock, zone.qt);
    else if (zone.ical) {
        icaltimetype wall = time;
        wall.zone = nullptr;
        moment = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(wall, zone.ical)), Qt::UTC);
    } else {
        const QDateTime written(date, clock, Qt::UTC);
        return When{date, date, written.toMSecsSinceEpoch(), false};
    }
    if (!moment.isValid())
        return When{date, date, QDateTime(date, clock, Qt::UTC).toMSecsSinceEpoch(), false};
    return When{moment.toTimeZone(localZone).date(), date, moment.toMSecsSinceEpoch(), false};
}

// Instances that are not filed where the rule puts them: EXDATE, and those
// an override moves or cancels.
struct Exclusions {
    QSet<qint64> instants;
    QSet<QDate> dates;

    [[nodiscard]] bool isEmpty() const { return instants.isEmpty() && dates.isEmpty(); }
    void add(const When &when)
    {
        if (when.isDate)
            dates.insert(when.written);
        else
            instants.insert(when.instant);
    }
    [[nodiscard]] bool contains(const When &when) const
    {
        return instants.contains(when.instant) || dates.contains(when.written);
    }
};

// libical ends each BY list with ICAL_RECURRENCE_ARRAY_MAX, so finding it in the first place means
// that the rule does not have that part.
bool emptyList(const short *list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Accepts a BY part that is absent or merely repeats the start's own value; a second value in the
// list makes it fail.
bool onlyValue(const short *list, int value)
{
    return emptyList(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

int listSize(const short *list, int capacity)
{
    int size = 0;
    while (size < capacity && list[size] != ICAL_RECURRENCE_ARRAY_MAX)
        ++size;
    return size;
}

bool hasProperty(icalcomponent *event, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(event, kind) != nullptr;
}

bool gregorian(const icalrecurrencetype &rule)
{
    return !rule.rscale || qstricmp(rule.rscale, "GREGORIAN") == 0;
}

// A rule the data file holds as an entry every year: each year without end,
// on the start's own day and month, with no exceptions.
bool plainYearly(const icalrecurrencetype &rule, const icaltimetype &start, icalcomponent *event)
{
    return rule.freq == ICAL_YEARLY_RECURRENCE && rule.count == 0 && icaltime_is_null_time(rule.until)
        && rule.interval <= 1 && (!rule.rscale || rule.skip == ICAL_SKIP_OMIT) && emptyList(rule.by_second)
        && emptyList(rule.by_minute) && emptyList(rule.by_hour) && emptyList(rule.by_day) && emptyList(rule.by_year_day)
        && emptyList(rule.by_week_no) && emptyList(rule.by_set_pos) && onlyValue(rule.by_month, start.month)
        && onlyValue(rule.by_month_day, start.day) && !hasProperty(event, ICAL_EXDATE_PROPERTY)
        && !hasProperty(event, ICAL_RDATE_PROPERTY);
}

bool subDaily(const icalrecurrencetype &rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE
        || rule.freq == ICAL_HOURLY_RECURRENCE;
}

bool hasDayParts(const icalrecurrencetype &rule)
{
    return !emptyList(rule.by_day) || !emptyList(rule.by_month_day) || !emptyList(rule.by_year_day)
        || !emptyList(rule.by_week_no) || !emptyList(rule.by_month);
}

bool hasTimeParts(const icalrecurrencetype &rule)
{
    return !emptyList(rule.by_hour) || !emptyList(rule.by_minute) || !emptyList(rule.by_second)
        || !emptyList(rule.by_set_pos);
}

// Entries are days: a rule of hours, minutes or seconds gives the days of a
// daily rule with the same day parts, which libical searches a day at a
// time instead of a second at a time (one call could otherwise search for
// hours). That holds for a rule that steps one unit at a time, or by
// several within a day without time parts. Its count, of instances, becomes
// one of days: at most as many days as it needs, the first day maybe in
// part. Others are not followed.
std::optional<icalrecurrencetype> asDaily(icalrecurrencetype rule, const icaltimetype &start)
{
    const int unit = rule.freq == ICAL_SECONDLY_RECURRENCE ? 1 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 3600;
    const int interval = std::max<int>(1, rule.interval);
    qint64 perDay = 0;
    if (interval == 1 && emptyList(rule.by_set_pos)) {
        const auto count = [](const short *list, int capacity, int whole) {
            return emptyList(list) ? whole : listSize(list, capacity);
        };
        perDay = qint64(count(rule.by_hour, ICAL_BY_HOUR_SIZE, 24))
            * count(rule.by_minute, ICAL_BY_MINUTE_SIZE, unit <= 60 ? 60 : 1)
            * count(rule.by_second, ICAL_BY_SECOND_SIZE, unit == 1 ? 60 : 1);
    } else if (!hasTimeParts(rule) && !hasDayParts(rule) && qint64(interval) * unit <= 86400) {
        perDay = 86400 / (qint64(interval) * unit);
    } else {
        return std::nullopt;
    }
    if (rule.count > 0) {
        const bool partFirstDay = start.hour != 0 || start.minute != 0 || start.second != 0;
        rule.count = int(std::min<qint64>((rule.count + perDay - 1) / std::max<qint64>(perDay, 1) + partFirstDay,
                                          std::numeric_limits<int>::max()));
    }
    rule.freq = ICAL_DAILY_RECURRENCE;
    rule.interval = 1;
    rule.by_hour[0] = rule.by_minute[0] = rule.by_second[0] = ICAL_RECURRENCE_ARRAY_MAX;
    return rule;
}

bool inList(const short *list, int capacity, int value, int negative)
{
    if (emptyList(list))
        return true;
    for (int i = 0; i < capacity && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (list[i] == value || list[i] == negative)
            return true;
    return false;
}

// Whether any day from first to last passes a daily rule's day parts (its
// weekdays without their ordinals): libical searches on and on for a rule
// no day fits (30 February), so such a rule is not handed to it.
bool anyDayFits(const icalrecurrencetype &rule, QDate first, QDate last)
{
    if (!hasDayParts(rule))
        return first <= last;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (!inList(rule.by_month, ICAL_BY_MONTH_SIZE, day.month(), day.month())
            || !inList(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE, day.day(), day.day() - day.daysInMonth() - 1)
            || !inList(rule.by_year_day, ICAL_BY_YEARDAY_SIZE, day.dayOfYear(), day.dayOfYear() - day.daysInYear() - 1))
            continue;
        if (emptyList(rule.by_day))
            return true;
        // libical numbers the weekdays from Sunday = 1.
        const int weekday = day.dayOfWeek() % 7 + 1;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            if (icalrecurrencetype_day_day_of_week(rule.by_day[i]) == weekday)
                return true;
    }
    return false;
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
        // A start on 10 June with DTEND on 13 June gives 3 days: the 10th, 11th and 12th. The
        // lower bound of 1 covers an end on or before the start, and cap keeps a very long span
        // from flooding the file.
        if (!icaltime_is_null_time(last) && to.isValid())
            days = int(qBound<qint64>(1, from.daysTo(to), qint64(cap)));
    } else if (icalproperty *duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        // Read only when there is no DTEND. Weeks and days count and the hours are ignored, so
        // P1W2D gives 9 days; a negative duration leaves the single day.
        const icaldurationtype d = icalproperty_get_duration(duration);
        if (!d.is_neg)
            days = int(qBound<qint64>(1, qint64(d.weeks) * 7 + d.days, qint64(cap)));
    }
    return days;
}

QByteArray uidOf(icalcomponent *event)
{
    const char *uid = icalcomponent_get_uid(event);
    return uid ? QByteArray(uid) : QByteArray();
}

class Reader {
public:
    Reader(QDate today, const QTimeZone &localZone, const IcalLimits &limits)
        : m_localZone(localZone), m_limits(limits), m_windowStart(today.addYears(-1)), m_windowEnd(today.addYears(5)),
          m_stepsLeft(limits.stepsPerFile), m_msLeft(limits.msPerFile)
    {
    }

    void read(const Outline &found)
    {
        for (const Block &block : found.zones)
            if (Component zone = parseBlock(block))
                m_zones.add(std::move(zone));
        // Overrides first, so that each instance they replace is known when
        // the event they belong to is expanded, wherever it stands.
        for (const Block &block : found.events) {
            if (!block.recurrenceId)
                continue;
            const Component event = parseBlock(block);
            icalproperty *id = event ? icalcomponent_get_first_property(event.get(), ICAL_RECURRENCEID_PROPERTY)
                                     : nullptr;
            if (!id)
                continue;
            const icaltimetype time = icalproperty_get_recurrenceid(id);
            if (const std::optional<When> when = whenOf(time, m_zones.of(id, time), m_localZone))
                m_overrides[uidOf(event.get())].add(*when);
        }
        for (const Block &block : found.events)
            if (const Component event = parseBlock(block);
                event && icalcomponent_isa(event.get()) == ICAL_VEVENT_COMPONENT)
                readEvent(event.get(), block.text);
    }

    IcalImport result;

private:
    enum class Outcome { Filed, OutOfRange, OutsideWindow, StoppedAtLimit };

    void readEvent(icalcomponent *event, QByteArrayView block)
    {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++result.cancelled;
            return;
        }
        icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        const icaltimetype start = startProperty ? icalproperty_get_dtstart(startProperty) : icaltime_null_time();
        const Zones::Zone zone = startProperty ? m_zones.of(startProperty, start) : Zones::Zone{};
        const std::optional<When> first = whenOf(start, zone, m_localZone);
        if (!first) {
            ++result.withoutStart;
            return;
        }
        QString text = importedText(eventText(event, block));
        if (isBlank(text)) {
            ++result.withoutText;
            return;
        }
        if (text.size() > maxEntryTextLength) {
            // Not inside a pair of surrogates.
            text.truncate(text[maxEntryTextLength - 1].isHighSurrogate() ? maxEntryTextLength - 1 : maxEntryTextLength);
            ++result.textsCut;
        }
        if (result.events.size() >= m_limits.entriesPerFile) {
            ++result.overLimit;
            return;
        }
        icalproperty *ruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const icalrecurrencetype rule = ruleProperty ? icalproperty_get_rrule(ruleProperty) : icalrecurrencetype{};
        const bool recurs = ruleProperty && rule.freq != ICAL_NO_RECURRENCE;
        if (recurs && !gregorian(rule)) {
            ++result.otherCalendar;
            return;
        }
        if (recurs && (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE)
            && rule.count == 0 && icaltime_is_null_time(rule.until)) {
            ++result.tooFrequent;
            return;
        }
        std::optional<icalrecurrencetype> expanded = rule;
        if (recurs && subDaily(rule) && !(expanded = asDaily(rule, start))) {
            ++result.tooFrequent;
            return;
        }

        // This instance is replaced by an override with its RECURRENCE-ID.
        const bool isOverride = hasProperty(event, ICAL_RECURRENCEID_PROPERTY);
        Exclusions excluded;
        if (!isOverride) {
            excluded = m_overrides.value(uidOf(event));
            for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
                 p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
                const icaltimetype time = icalproperty_get_exdate(p);
                if (const std::optional<When> when = whenOf(time, m_zones.of(p, time), m_localZone))
                    excluded.add(*when);
            }
        }
        QList<When> dates;
        if (!isOverride) {
            for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
                 p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
                const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
                const icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
                if (const std::optional<When> when = whenOf(time, m_zones.of(p, time), m_localZone))
                    dates.append(*when);
            }
        }

        const int days = spanDays(event, start, m_limits.daysPerEvent);
        const qsizetype before = result.events.size();
        Outcome outcome = Outcome::Filed;
        if (!recurs) {
            // A single event, or one on the dates RDATE lists: each filed
            // wherever it is, as they are no more than the file holds.
            dates.prepend(*first);
            QList<QDate> filed;
            for (const When &when : std::as_const(dates))
                if (!excluded.contains(when))
                    filed.append(when.day);
            if (filed.isEmpty())
                return; // every instance is an override's, which stands for it
            fileEach(filed, days, text, outcome);
        } else if (days == 1 && excluded.isEmpty() && plainYearly(rule, start, event)) {
            fileDays(first->day, 1, text, true);
        } else {
            outcome = expand(*expanded, start, zone, days, excluded, dates, text);
        }
        if (result.events.size() > before) {
            ++result.imported;
            return;
        }
        switch (outcome) {
        case Outcome::Filed:
        case Outcome::OutOfRange: ++result.outOfRange; break;
        case Outcome::OutsideWindow: ++result.outsideWindow; break;
        case Outcome::StoppedAtLimit: ++result.stoppedAtLimit; break;
        }
    }

    // Files each day once, in order; outcome says why none was, if so.
    void fileEach(QList<QDate> &starts, int days, const QString &text, Outcome &outcome)
    {
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        const qsizetype before = result.events.size();
        for (const QDate day : std::as_const(starts)) {
            if (result.events.size() >= m_limits.entriesPerFile)
                break;
            fileDays(day, days, text, false);
        }
        if (result.events.size() == before && outcome == Outcome::Filed)
            outcome = Outcome::OutOfRange;
    }

    void fileDays(QDate first, int days, const QString &text, bool yearly)
    {
        // The entry limit is tested for each day, so a long event can be filed in part. A day
        // outside the storable years is skipped without ending the loop, since later days of the
        // same span may fall inside them.
        for (int i = 0; i < days && result.events.size() < m_limits.entriesPerFile; ++i) {
            const QDate day = first.addDays(i);
            if (!isStorableDate(day))
                continue;
            if (yearly && day.month() == 2 && day.day() == 29)
                result.leapDayYearly = true;
            result.events.append({day, text, yearly});
        }
    }

    [[nodiscard]] bool inWindow(QDate day, int days) const
    {
        return day.addDays(days - 1) >= m_windowStart && day <= m_windowEnd;
    }

    Outcome expand(const icalrecurrencetype &rule, const icaltimetype &start, const Zones::Zone &zone, int days,
                   const Exclusions &excluded, const QList<When> &dates, const QString &text)
    {
        QList<QDate> starts;
        for (const When &when : dates)
            if (inWindow(when.day, days) && !excluded.contains(when))
                starts.append(when.day);

        bool cut = false;
        const QDate early = m_windowStart.addDays(-m_limits.daysPerEvent);
        const QDate from = std::max(QDate(start.year, start.month, start.day), early.addDays(-1));
        const QDate until = icaltime_is_null_time(rule.until)
            ? m_windowEnd
            : std::min(m_windowEnd.addDays(1), QDate(rule.until.year, rule.until.month, rule.until.day));
        // Rules that go by weeks, months or years step a period at a time.
        const bool byDays = rule.freq == ICAL_DAILY_RECURRENCE;
        Iterator it(!byDays || anyDayFits(rule, from, until) ? icalrecur_iterator_new(rule, start) : nullptr);
        if (it && rule.count == 0 && QDate(start.year, start.month, start.day) < early) {
            // Start near the window instead of stepping through the years
            // before it; a rule that cannot jump is stepped from its start.
            icaltimetype jump = start;
            jump.year = early.year();
            jump.month = early.month();
            jump.day = early.day();
            if (!icalrecur_iterator_set_start(it.get(), jump))
                it.reset(icalrecur_iterator_new(rule, start));
        }
        if (it) {
            // Once the file's steps or time are spent each event still gets
            // a few, which finds the first occurrences of most.
            const int allowed = std::max(std::min(m_limits.stepsPerEvent, m_stepsLeft), m_limits.stepsOnceSpent);
            const qint64 ms = std::max(std::min<qint64>(m_limits.msPerEvent, m_msLeft), qint64(m_limits.msOnceSpent));
            QElapsedTimer clock;
            clock.start();
            QDate lastFiled;
            int steps = 0;
            for (;; ++steps) {
                if (steps >= allowed || (steps % 64 == 63 && clock.elapsed() > ms)) {
                    cut = true;
                    break;
                }
                const icaltimetype occurrence = icalrecur_iterator_next(it.get());
                if (icaltime_is_null_time(occurrence))
                    break;
                const std::optional<When> when = whenOf(occurrence, zone, m_localZone);
                if (!when || when->day > m_windowEnd)
                    break;
                if (!inWindow(when->day, days) || when->day == lastFiled || excluded.contains(*when))
                    continue;
                lastFiled = when->day;
                starts.append(when->day);
                if (starts.size() >= m_limits.entriesPerFile)
                    break;
            }
            m_stepsLeft = std::max(0, m_stepsLeft - steps);
            m_msLeft = std::max<qint64>(0, m_msLeft - clock.elapsed());
        }
        Outcome outcome = Outcome::Filed;
        if (starts.isEmpty())
            return cut ? Outcome::StoppedAtLimit : Outcome::OutsideWindow;
        if (cut)
            ++result.cutShort;
        fileEach(starts, days, text, outcome);
        return outcome;
    }

    QTimeZone m_localZone;
    IcalLimits m_limits;
    QDate m_windowStart;
    QDate m_windowEnd;
    int m_stepsLeft;
    qint64 m_msLeft;
    Zones m_zones;
    QHash<QByteArray, Exclusions> m_overrides;
};

QByteArray componentText(icalcomponent *component)
{
    // The _r call hands over a buffer that the caller owns. It is copied first and then given back
    // through libical's own function, as it came from libical's allocator; propertyText does the
    // same.
    char *text = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

icaltimetype dateValue(QDate date)
{
    // The null date already has is_date set, so libical writes the value as a plain date with no
    // time or zone.
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

// The first 29 February on or after the first day of the year.
QDate leapDayFrom(int year)
{
    // From 2025 this gives 29 February 2028. A century year that is not a leap year makes the wait
    // longer: from 2097 it is 2104.
    while (!QDate::isLeapYear(year))
        ++year;
    return QDate(year, 2, 29);
}

constexpr int maxWriters = 4;

// The date key of a data file entry, the text before its "=".
QStringView entryKey(const QString &entry)
{
    return QStringView(entry).left(entry.indexOf(u'='));
}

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
          m_summary(icalproperty_new_summary(""), icalproperty_free),
          m_description(icalproperty_new_description(""), icalproperty_free)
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
            // The UID goes with the entry's date key and kind (the yearly key
            // is a key of its own) and its copy, not with its text, so that a
            // calendar that imports the file again after an edit replaces
            // the event.
            QByteArray uid = QCryptographicHash::hash(
                                 (entryKey(entries[i]).toString() + u'\n' + QString::number(copies[i])).toUtf8(),
                                 QCryptographicHash::Sha1)
                                 .toHex();
            uid += "@tavrin";
            icalproperty_set_uid(m_uid.get(), uid.constData());
            // Some calendars refuse a SUMMARY of several lines: the first
            // line is the summary, the whole text the description.
            const qsizetype lineBreak = parsed->text.indexOf(u'\n');
            const QByteArray text = parsed->text.toUtf8();
            icalproperty_set_summary(
                m_summary.get(), lineBreak < 0 ? text.constData() : parsed->text.first(lineBreak).toUtf8().constData());
            bytes += m_begin;
            bytes += propertyText(m_uid.get());
            bytes += m_stamp;
            bytes += dateLines(day);
            bytes += propertyText(m_summary.get());
            if (lineBreak >= 0) {
                icalproperty_set_description(m_description.get(), text.constData());
                bytes += propertyText(m_description.get());
            }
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
        // Looking up a new day inserts an empty value, which is filled through the reference and
        // reused for later entries on that day. DTEND is the next day because it is exclusive. The
        // returned reference holds only until the next insertion, so write appends it at once.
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
    Property m_description;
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
    const QByteArray utf8 = utf8Text(bytes);
    const QByteArrayView text = Core::withoutByteOrderMark(utf8);
    const Outline found = outline(text, limits.componentDepth);
    if (found.tooDeep)
        return reader.result;
    reader.result.isCalendar = found.calendar;
    reader.read(found);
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

    // The same date key gets the same UID in every export; a second entry
    // under one key gets its own, counted here in file order.
    QList<int> copies(entries.size());
    {
        QHash<QStringView, int> seen;
        seen.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            copies[i] = seen[entryKey(entries[i])]++;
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
    for (qsizetype i = 1; i < count; ++i) {
        try {
            threads.emplace_back(write, i);
        } catch (const std::system_error &) {
            write(i); // no thread to be had: write that slice here
        }
    }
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
    QString message = QCoreApplication::translate(
        "ICalendar", "Successfully imported %n events from the iCalendar file...", nullptr, import.imported);
    QStringList reasons;
    const auto reason = [&reasons](int count, const char *why) {
        if (count > 0)
            reasons.append(QCoreApplication::translate("ICalendar", why, nullptr, count));
    };
    reason(import.cancelled, QT_TRANSLATE_N_NOOP("ICalendar", "%n cancelled"));
    reason(import.withoutStart, QT_TRANSLATE_N_NOOP("ICalendar", "%n without a start date"));
    reason(import.withoutText, QT_TRANSLATE_N_NOOP("ICalendar", "%n without a summary"));
    reason(import.outOfRange, QT_TRANSLATE_N_NOOP("ICalendar", "%n outside the dates the calendar holds"));
    reason(import.outsideWindow,
           QT_TRANSLATE_N_NOOP("ICalendar",
                               "%n repeating only outside the imported years "
                               "(from one year ago to five years ahead)"));
    reason(import.stoppedAtLimit,
           QT_TRANSLATE_N_NOOP("ICalendar", "%n repeating beyond the limit of repeats before the imported years"));
    reason(import.tooFrequent,
           QT_TRANSLATE_N_NOOP("ICalendar", "%n repeating every second or minute without end, or by too fine a rule"));
    reason(import.otherCalendar,
           QT_TRANSLATE_N_NOOP("ICalendar", "%n repeating in a calendar other than the Gregorian"));
    reason(import.overLimit, QT_TRANSLATE_N_NOOP("ICalendar", "%n beyond the number of events one file may bring"));
    if (!reasons.isEmpty())
        message += QCoreApplication::translate("ICalendar", "\n\nSkipped %n events: %1.", nullptr, import.skipped())
                       .arg(reasons.join(QCoreApplication::translate("ICalendar", ", ")));
    if (import.cutShort > 0)
        message += QCoreApplication::translate("ICalendar",
                                               "\n\n%n repeating events were cut short at the limit of their repeats.",
                                               nullptr, import.cutShort);
    if (import.textsCut > 0)
        message += QCoreApplication::translate("ICalendar", "\n\n%n texts were cut to %1 characters.", nullptr,
                                               import.textsCut)
                       .arg(maxEntryTextLength);
    if (import.leapDayYearly)
        message += QCoreApplication::translate("ICalendar",
                                               "\n\nAn event every year on 29 February shows only in leap years.");
    message += QStringLiteral("\n\n") + path;
    return message;
}

namespace {

// The file's bytes, or why they are not read: a file larger than an import
// takes is refused before reading, and read no further than that.
std::optional<QByteArray> importBytes(const QString &path, QString *why)
{
    Core::ReadFailure failure = Core::ReadFailure::Unreadable;
    std::optional<QByteArray> bytes = Core::readFileBytes(path, maxImportFileBytes, &failure);
    if (!bytes)
        *why = failure == Core::ReadFailure::TooLarge
            ? QCoreApplication::translate("ICalendar",
                                          "The file is too large to import: an iCalendar file may "
                                          "hold up to %1 MB.")
                  .arg(maxImportFileBytes >> 20)
            : QCoreApplication::translate("ICalendar", icalImportError);
    return bytes;
}

} // namespace

IcalFileResult importIcalFile(const QString &programFolder, const QString &path, QDate today,
                              const QTimeZone &localZone)
{
    IcalFileResult result;
    std::optional<QByteArray> bytes = importBytes(path, &result.message);
    if (!bytes) {
        result.status = IcalFileResult::Unreadable;
        return result;
    }
    result.import = readIcal(*bytes, today, localZone);
    bytes.reset();
    if (!result.import.isCalendar) {
        result.status = IcalFileResult::NotCalendar;
        result.message = QCoreApplication::translate("ICalendar", "The file is not a valid iCalendar file.");
        return result;
    }
    MergeCounts counts;
    const MergeResult merged = Merge_Imported_Events(programFolder, result.import.events, &counts);
    switch (merged) {
    case MergeResult::Merged:
    case MergeResult::Unchanged:
        result.status = merged == MergeResult::Merged ? IcalFileResult::Done : IcalFileResult::Unchanged;
        result.message = icalImportMessage(result.import, path) + cutTextsMessage(counts.cut);
        return result;
    case MergeResult::LoadFailed:
    case MergeResult::BadEvent:
    case MergeResult::WriteFailed: break;
    }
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
    result.message = QCoreApplication::translate("ICalendar",
                                                 "Successfully exported %n events to the iCalendar file...\n\n%1",
                                                 nullptr, written.exported)
                         .arg(path);
    return result;
}

} // namespace Tavrin::Exchange
