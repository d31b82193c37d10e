// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_scan.h"

#include "core/calendar_locale.h"
#include "core/dates.h"
#include "core/event_record.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

#include <unistd.h>

namespace Tavrin::Core {

namespace {

QString textOf(QStringView text)
{
    return text.toString();
}
QString textOf(QByteArrayView bytes)
{
    return decodeTextPart(bytes);
}

/// Gathers, over the fields of a data file in order, what lands on the days
/// of one month and the first entry of one date. The texts are kept as they
/// stand in the file (copied, since a piece of the file may be gone by the
/// end) and decoded once, at the end.
template <typename View>
class DayCollector {
public:
    using Owned = std::conditional_t<std::is_same_v<View, QStringView>, QString, QByteArray>;

    DayCollector(int month, int year, QDate date) : m_month(month), m_year(year), m_date(date)
    {
        if (date.isValid())
            date.getDate(&m_dateYear, &m_dateMonth, &m_dateDay);
    }

    /// False for a field that is no entry: the walk ends there.
    bool add(View field)
    {
        const std::optional<RecordKey> key = recordKey(field);
        if (!key)
            return false;
        add(key->day, key->month, key->year, key->plain, field.sliced(key->equals + 1));
        return true;
    }

    /// An entry with the numbers of its key, which is written plain when
    /// it is as DateKey writes it.
    void add(int day, int month, int year, bool plain, View text)
    {
        const bool everyYear = year == yearlyYear;
        // Numbers out of a date's range are no failure: the entry lands on
        // the box its numbers reach, if any (day 0 on the box before the 1st,
        // day 32 on a hidden box), and a month or year no month has shows
        // nowhere.
        if (month == m_month && (everyYear || year == m_year) && day < int(m_texts.size())) {
            m_texts[std::size_t(day)] = owned(text);
            quint8 &match = m_keyMatches[std::size_t(day)];
            if (plain)
                match = MonthDays::AnyKeyMatch | MonthDays::LastIsKeyMatch
                    | (everyYear ? MonthDays::YearlyKeyMatch : 0);
            else
                match &= quint8(~MonthDays::LastIsKeyMatch);
        }
        if (day == m_dateDay && month == m_dateMonth && (everyYear || year == m_dateYear) && !m_dateText)
            m_dateText = owned(text);
    }

    /// Takes in what a collector of the fields that follow found.
    void append(const DayCollector &later)
    {
        for (std::size_t day = 0; day < m_texts.size(); ++day) {
            if (later.m_texts[day]) {
                m_texts[day] = later.m_texts[day];
                // The kind is that of the last entry with the key: the later
                // one's when the later fields hold one.
                const quint8 laterMatch = later.m_keyMatches[day];
                m_keyMatches[day] = (laterMatch & MonthDays::AnyKeyMatch)
                    ? laterMatch
                    : laterMatch | (m_keyMatches[day] & (MonthDays::AnyKeyMatch | MonthDays::YearlyKeyMatch));
            }
        }
        if (!m_dateText)
            m_dateText = later.m_dateText;
    }

    [[nodiscard]] MonthDays result(std::optional<FileError> error) const
    {
        MonthDays days;
        days.month = m_month;
        days.year = m_year;
        days.date = m_date;
        for (std::size_t day = 0; day < m_texts.size(); ++day) {
            if (m_texts[day])
                days.texts[day] = textOf(*m_texts[day]);
        }
        if (m_dateText)
            days.dateText = textOf(*m_dateText);
        days.keyMatches = m_keyMatches;
        days.error = std::move(error);
        return days;
    }

private:
    static Owned owned(View text)
    {
        if constexpr (std::is_same_v<View, QStringView>)
            return text.toString();
        else
            return text.toByteArray();
    }

    int m_month;
    int m_year;
    QDate m_date;
    // The date's numbers; -1 (which no key has) without a date.
    int m_dateDay = -1;
    int m_dateMonth = -1;
    int m_dateYear = -1;
    std::array<std::optional<Owned>, boxCount + 1> m_texts;
    std::array<quint8, boxCount + 1> m_keyMatches{};
    std::optional<Owned> m_dateText;
};

/// Digits from pos as a number, capped as parseNumber caps them; -1 when
/// there is no digit. pos moves past the digits; plain turns false unless
/// they are written as DateKey writes a number.
int takeDigits(QByteArrayView text, qsizetype &pos, bool &plain)
{
    const qsizetype start = pos;
    int value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min(value * 10 + (text[pos] - '0'), 100000);
    plain = plain && isPlainNumber(text.sliced(start, pos - start));
    return pos == start ? -1 : value;
}

/// Takes the records from pos on that stand as the program writes them, a
/// quoted "day/month/year=text" and CR LF, reading their numbers as it
/// goes, until one ends at or past limit; returns where the first record
/// not taken starts (past limit, or one the field reader must look at, or
/// one the text cuts off).
qsizetype takePlainRecords(QByteArrayView text, qsizetype pos, qsizetype limit, DayCollector<QByteArrayView> &days)
{
    const qsizetype size = text.size();
    while (pos < limit && text[pos] == '"') {
        qsizetype p = pos + 1;
        bool plain = true;
        const int day = takeDigits(text, p, plain);
        if (day < 0 || p >= size || text[p] != '/')
            break;
        ++p;
        const int month = takeDigits(text, p, plain);
        if (month < 0 || p >= size || text[p] != '/')
            break;
        ++p;
        const int year = takeDigits(text, p, plain);
        if (year < 0 || p >= size || text[p] != '=')
            break;
        const qsizetype textStart = p + 1;
        const void *quote = std::memchr(text.data() + textStart, '"', std::size_t(size - textStart));
        if (!quote)
            break;
        const qsizetype close = static_cast<const char *>(quote) - text.data();
        if (close + 2 >= size || text[close + 1] != '\r' || text[close + 2] != '\n')
            break;
        days.add(day, month, year, plain, text.sliced(textStart, close - textStart));
        pos = close + 3;
    }
    return pos;
}

/// The month walk over text in memory, decoded or the file's bytes.
template <typename View>
MonthDays walkDays(View fileText, int month, int year, QDate date)
{
    DayCollector<View> days(month, year, date);
    BasicFieldReader<View> reader(fileText);
    while (const std::optional<View> field = reader.nextView()) {
        if (!days.add(*field))
            return days.result(FileError{FileError::Code::Malformed, {}});
    }
    return days.result(reader.failed() ? std::optional(FileError{FileError::Code::Malformed, {}}) : std::nullopt);
}

template <typename View>
MonthEvents walkMonth(View fileText, const MonthEventsQuery &query)
{
    return monthEventsOf(walkDays(fileText, query.shownMonth, query.shownYear, query.today), query);
}

} // namespace

MonthEvents monthEventsOf(const MonthDays &days, const MonthEventsQuery &query)
{
    Q_ASSERT(days.answers(query));
    MonthEvents events;
    const int start = Start_Box(query.shownMonth, query.shownYear, query.firstDayOfWeek);
    for (int box = std::max(start - 1, 0); box < boxCount; ++box)
        events.texts[std::size_t(box)] = days.texts[std::size_t(box - start + 1)];
    if (!query.alertShown && query.showAlerts == 1 && query.today.isValid())
        events.alertText = days.dateText;
    events.error = days.error;
    return events;
}

namespace {

/// Where a scan of pieces stopped.
struct PiecesEnd {
    /// The file position of the first field not taken.
    qint64 stop = 0;
    /// That field follows a comma.
    bool pending = false;
    std::optional<FileError::Code> failure;
};

/// Takes the fields of a file through one buffer, a piece at a time, from
/// position start (where read, read(into, size) -> bytes or -1, goes on),
/// until the file ends or a field taken ends at or past stopAt. A field is
/// taken only once what ends it (its comma or line break) is in the buffer;
/// the rest of the buffer from the first field not taken moves to its front
/// and the next piece follows it. A field longer than a piece makes the
/// pieces grow until it fits.
template <typename Read>
PiecesEnd takePieces(Read read, qint64 start, bool pending, qint64 stopAt, qsizetype piece,
                     DayCollector<QByteArrayView> &days)
{
    piece = std::max<qsizetype>(piece, 1);
    const qsizetype basePiece = piece;
    QByteArray buffer;
    qint64 bufferStart = start; // the file position of buffer[0]
    qsizetype kept = 0;
    bool markChecked = start > 0;
    for (;;) {
        buffer.resize(kept + piece);
        const qint64 got = read(buffer.data() + kept, piece);
        if (got < 0)
            return {bufferStart + kept, pending, FileError::Code::ReadFailed};
        const bool atEnd = got == 0;
        buffer.resize(kept + qsizetype(got));
        if (!markChecked && (buffer.size() >= 3 || atEnd)) {
            if (buffer.startsWith("\xEF\xBB\xBF")) {
                buffer.remove(0, 3);
                bufferStart += 3;
            }
            markChecked = true;
        }
        if (!markChecked) {
            kept = buffer.size();
            continue;
        }

        const QByteArrayView text(buffer);
        const qsizetype limit = qsizetype(std::clamp<qint64>(stopAt - bufferStart, 0, text.size()));
        qsizetype taken = 0;
        for (;;) {
            if (!pending)
                taken = takePlainRecords(text, taken, limit, days);
            if (taken >= limit && bufferStart + taken >= stopAt)
                return {bufferStart + taken, pending, std::nullopt};
            ByteFieldReader reader(text.sliced(taken), pending);
            const std::optional<QByteArrayView> field = reader.nextView();
            if (!field) {
                if (atEnd)
                    return {bufferStart + taken, pending,
                            reader.failed() ? std::optional(FileError::Code::Malformed) : std::nullopt};
                break;
            }
            if (!atEnd && taken + reader.position() >= text.size())
                break;
            if (!days.add(*field))
                return {bufferStart + taken, pending, FileError::Code::Malformed};
            taken += reader.position();
            pending = !reader.endedLine();
        }
        piece = taken == 0 ? 2 * piece : basePiece;
        kept = buffer.size() - taken;
        bufferStart += taken;
        std::memmove(buffer.data(), buffer.constData() + taken, std::size_t(kept));
    }
}

constexpr qint64 toTheEnd = std::numeric_limits<qint64>::max();

MonthDays daysAfter(const DayCollector<QByteArrayView> &days, const PiecesEnd &end, int month, int year, QDate date)
{
    if (end.failure == FileError::Code::ReadFailed)
        return DayCollector<QByteArrayView>(month, year, date).result(FileError{*end.failure, {}});
    return days.result(end.failure ? std::optional(FileError{*end.failure, {}}) : std::nullopt);
}

/// A file this large is read in parts at once, one thread each, as many
/// as the machine has cores, up to four.
constexpr qint64 partedFileSize = 1024 * 1024;

/// Where the parts of a file of that size start: each after a CR LF that a
/// double quote follows, where a record most likely starts. The part before
/// tells whether it did: its last field must end exactly there.
QList<qint64> partStarts(int fd, qint64 size, int parts)
{
    QList<qint64> starts{0};
    QByteArray window(64 * 1024, Qt::Uninitialized);
    for (int k = 1; k < parts; ++k) {
        const qint64 from = size * k / parts;
        const ssize_t got = ::pread(fd, window.data(), std::size_t(window.size()), from);
        if (got <= 0)
            break;
        const qsizetype found = QByteArrayView(window.constData(), qsizetype(got)).indexOf("\r\n\"");
        if (found < 0 || from + found + 2 <= starts.last())
            break;
        starts.append(from + found + 2);
    }
    return starts;
}

} // namespace

MonthDays scanMonthDays(const QString &path, int month, int year, QDate date, int parts)
{
    const auto none = [&](std::optional<FileError> error) {
        return DayCollector<QByteArrayView>(month, year, date).result(std::move(error));
    };
    if (!File_Exists(path))
        return none(std::nullopt);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return none(FileError{FileError::Code::ReadFailed, path});
    const int fd = file.handle();
    const auto readFrom = [fd](qint64 position) {
        return [fd, position](char *into, qint64 size) mutable -> qint64 {
            const ssize_t got = ::pread(fd, into, std::size_t(size), position);
            if (got > 0)
                position += got;
            return got;
        };
    };

    // Years of events are read in parts at once; the parts must join where
    // they were guessed to, or the rest is read on from where the part
    // before truly ended.
    const qint64 size = file.size();
    if (parts <= 0)
        parts = size >= partedFileSize ? std::clamp(QThread::idealThreadCount(), 1, 4) : 1;
    const QList<qint64> starts = parts > 1 ? partStarts(fd, size, parts) : QList<qint64>{0};
    std::vector<DayCollector<QByteArrayView>> found(std::size_t(starts.size()),
                                                    DayCollector<QByteArrayView>(month, year, date));
    std::vector<PiecesEnd> ends(found.size());
    const auto scanPart = [&](std::size_t k) {
        const qint64 stopAt = k + 1 < found.size() ? starts[qsizetype(k) + 1] : toTheEnd;
        ends[k] = takePieces(readFrom(starts[qsizetype(k)]), starts[qsizetype(k)], false, stopAt, dataFilePiece,
                             found[k]);
    };
    std::vector<std::future<void>> others;
    for (std::size_t k = 1; k < found.size(); ++k) {
        try {
            others.push_back(std::async(std::launch::async, scanPart, k));
        } catch (const std::system_error &) {
            scanPart(k); // no thread to be had: read that part here
        }
    }
    scanPart(0);
    for (std::future<void> &other : others)
        other.wait();

    DayCollector<QByteArrayView> &days = found[0];
    PiecesEnd end = ends[0];
    for (std::size_t k = 1; k < found.size() && !end.failure; ++k) {
        if (end.stop != starts[qsizetype(k)] || end.pending) {
            end = takePieces(readFrom(end.stop), end.stop, end.pending, toTheEnd, dataFilePiece, days);
            break;
        }
        days.append(found[k]);
        end = ends[k];
    }
    MonthDays result = daysAfter(days, end, month, year, date);
    if (result.error)
        result.error->path = path;
    return result;
}

MonthDays scanMonthDays(QIODevice &device, int month, int year, QDate date, qsizetype piece)
{
    DayCollector<QByteArrayView> days(month, year, date);
    const auto read = [&device](char *into, qint64 size) { return device.read(into, size); };
    return daysAfter(days, takePieces(read, 0, false, toTheEnd, piece, days), month, year, date);
}

std::optional<QString> MonthDays::keyText(QStringView dayKey, bool *isYearly) const
{
    if (error)
        return std::nullopt;
    const QString entry = dayKey.toString() + u'=';
    const std::optional<ParsedEntryView> key = parseEntryView(entry);
    if (!key || key->month != month || key->year != year)
        return std::nullopt;
    const QDate day(year, month, key->day);
    if (!day.isValid() || DateKey(day) != dayKey)
        return std::nullopt;
    const quint8 match = keyMatches[std::size_t(key->day)];
    if (!(match & AnyKeyMatch)) {
        if (isYearly)
            *isYearly = false;
        return QString();
    }
    if (!(match & LastIsKeyMatch))
        return std::nullopt;
    if (isYearly)
        *isYearly = (match & YearlyKeyMatch) != 0;
    return *texts[std::size_t(key->day)];
}

bool MonthScan::isCurrent(const QString &filePath) const
{
    return filePath == path && fileStamp(filePath) == stamp;
}

std::optional<QString> MonthScan::keyText(const QString &filePath, QStringView dayKey, bool *isYearly) const
{
    if (!isCurrent(filePath))
        return std::nullopt;
    return days.keyText(dayKey, isYearly);
}

MonthScan scanMonth(const QString &path, int month, int year, QDate date)
{
    MonthScan scan;
    scan.path = path;
    // Taken before the read: a change made while reading gives the file
    // another stamp, and the days are not taken for it.
    scan.stamp = fileStamp(path);
    scan.days = scanMonthDays(path, month, year, date);
    return scan;
}

MonthEvents monthEvents(QStringView fileText, const MonthEventsQuery &query)
{
    return walkMonth(fileText, query);
}

MonthEvents monthEventsOfBytes(QByteArrayView fileBytes, const MonthEventsQuery &query)
{
    return walkMonth(withoutByteOrderMark(fileBytes), query);
}

MonthEvents readMonthEvents(const QString &path, const MonthEventsQuery &query)
{
    return monthEventsOf(scanMonthDays(path, query.shownMonth, query.shownYear, query.today), query);
}

QString alertMessage(QDate today, const CalendarLocale &locale, const QString &text)
{
    return QCoreApplication::translate("Alert", "Today: ") + locale.shortDate(today) + QStringLiteral("\n\n") + text;
}

} // namespace Tavrin::Core
