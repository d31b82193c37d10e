// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"

#include "core/calendar_locale.h"
#include "core/dates.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <future>
#include <system_error>
#include <limits>
#include <vector>

#include <unistd.h>
#include <type_traits>

#include <algorithm>
#include <cstring>

namespace Tavrin::Core {

namespace {

constexpr int yearlyYear = 9999;

char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

// A decimal number of ASCII digits only; -1 for anything else. Values are
// capped well above every valid day, month and year so that a long run of
// digits cannot overflow.
template <typename View>
int parseNumber(View text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const auto c : text) {
        const char16_t u = unit(c);
        if (u < u'0' || u > u'9')
            return -1;
        value = value * 10 + (u - u'0');
        if (value > 99999)
            return 100000;
    }
    return value;
}

/// Digits of a key part written as DateKey writes a number: no leading
/// zero, and few enough that parseNumber reads them whole.
template <typename View>
bool plainNumber(View digits)
{
    return !digits.isEmpty() && digits.size() <= 5 && (digits.size() == 1 || unit(digits[0]) != u'0');
}

/// The numbers of an entry's key and where its "=" is: one pass over the key
/// finds the "=" and the first two "/", as this runs for every entry of the
/// file on every redraw.
struct KeyNumbers {
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype equals = 0;
    /// The key is written as DateKey writes the key of those numbers.
    bool plain = false;
};

template <typename View>
std::optional<KeyNumbers> keyNumbers(View entry)
{
    const auto *data = entry.data();
    const qsizetype size = entry.size();
    qsizetype slash1 = -1;
    qsizetype slash2 = -1;
    qsizetype eq = 0;
    for (; eq < size; ++eq) {
        const char16_t c = unit(data[eq]);
        if (c == u'=')
            break;
        if (c == u'/') {
            if (slash1 < 0)
                slash1 = eq;
            else if (slash2 < 0)
                slash2 = eq;
        }
    }
    if (eq == size || slash2 < 0)
        return std::nullopt;
    KeyNumbers key;
    key.day = parseNumber(entry.first(slash1));
    key.month = parseNumber(entry.sliced(slash1 + 1, slash2 - slash1 - 1));
    key.year = parseNumber(entry.sliced(slash2 + 1, eq - slash2 - 1));
    key.equals = eq;
    if (key.day < 0 || key.month < 0 || key.year < 0)
        return std::nullopt;
    key.plain = plainNumber(entry.first(slash1)) && plainNumber(entry.sliced(slash1 + 1, slash2 - slash1 - 1))
        && plainNumber(entry.sliced(slash2 + 1, eq - slash2 - 1));
    return key;
}

QString textOf(QStringView text) { return text.toString(); }
QString textOf(QByteArrayView bytes) { return decodeTextPart(bytes); }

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
        const std::optional<KeyNumbers> key = keyNumbers(field);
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
                match = MonthDays::AnyKeyMatch | MonthDays::LastIsKeyMatch | (everyYear ? MonthDays::YearlyKeyMatch : 0);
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
    plain = plain && plainNumber(text.sliced(start, pos - start));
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

/// The file's bytes with a leading byte order mark left out. Read rather
/// than mapped: a file cut short by another program while mapped would
/// end the program.
class FileBytes {
public:
    explicit FileBytes(const QString &path) : m_path(path) {}

    /// Nothing when the file cannot be read; error tells NotFound (no file
    /// there) from ReadFailed.
    std::optional<QByteArrayView> bytes(std::optional<FileError> *error)
    {
        ReadFailure failure = ReadFailure::Unreadable;
        std::optional<QByteArray> read = readFileBytes(m_path, anyFileSize, &failure);
        if (error)
            *error = read ? std::nullopt : std::optional(readError(m_path, failure));
        if (!read)
            return std::nullopt;
        m_bytes = std::move(*read);
        return withoutByteOrderMark(m_bytes);
    }

private:
    QString m_path;
    QByteArray m_bytes;
};

QStringView keyOf(QStringView entry, bool *hasEquals = nullptr)
{
    const qsizetype eq = entry.indexOf(u'=');
    if (hasEquals)
        *hasEquals = eq >= 0;
    return eq < 0 ? QStringView() : entry.first(eq);
}

} // namespace

QString dataFilePath(const QString &programFolder)
{
    return programFolder + u'/' + QString::fromUtf16(dataFileName);
}

void showDataFileError(Prompter &prompter, const std::optional<FileError> &error)
{
    if (!error)
        return;
    const QString text = QCoreApplication::translate("DataFile", error->isLoad() ? dataFileLoadError : dataFileSaveError);
    prompter.show(text, QCoreApplication::translate("DataFile", dataFileErrorTitle), MsgIcon::Critical, MsgButtons::Ok);
}

QString eventKey(const QString &dayKey, bool yearly)
{
    return yearly ? yearlyKey(dayKey) : dayKey;
}

bool entryMatches(QStringView entry, QStringView dayKey, QStringView yearlyDayKey)
{
    bool hasEquals = false;
    const QStringView key = keyOf(entry, &hasEquals);
    return hasEquals && (key == dayKey || key == yearlyDayKey);
}

namespace {

void appendRecord(QString &text, QStringView entry)
{
    text += u'"';
    if (entry.contains(u'"'))
        text += entry.toString().replace(u'"', u'\'');
    else
        text += entry;
    text += u"\"\r\n";
}

/// Writes one record, '"' entry '"' CR LF, with the entry's double quotes
/// as apostrophes; returns the end of what it wrote.
char *putRecord(char *out, QByteArrayView entry)
{
    *out++ = '"';
    if (!entry.isEmpty())
        std::memcpy(out, entry.data(), std::size_t(entry.size()));
    char *const end = out + entry.size();
    for (char *quote = out; (quote = static_cast<char *>(std::memchr(quote, '"', std::size_t(end - quote))));)
        *quote++ = '\'';
    std::memcpy(end, "\"\r\n", 3);
    return end + 3;
}

} // namespace

QByteArray dataFileBytes(const QStringList &entries)
{
    qsizetype length = 0;
    for (const QString &entry : entries)
        length += entry.size() + 4;
    QString text;
    text.reserve(length);
    for (const QString &entry : entries)
        appendRecord(text, entry);
    return encodeText(text);
}

std::optional<ParsedEntryView> parseEntryView(QStringView entry)
{
    const std::optional<KeyNumbers> key = keyNumbers(entry);
    if (!key)
        return std::nullopt;
    return ParsedEntryView{key->day, key->month, key->year, entry.sliced(key->equals + 1)};
}

std::optional<ParsedEntry> parseEntry(QStringView entry)
{
    const std::optional<ParsedEntryView> view = parseEntryView(entry);
    if (!view || view->day < 1 || view->day > 31 || view->month < 1 || view->month > 12 || view->year < 100
        || view->year > yearlyYear)
        return std::nullopt;
    return ParsedEntry{view->day, view->month, view->year, view->text.toString()};
}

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
    std::vector<DayCollector<QByteArrayView>> found(std::size_t(starts.size()), DayCollector<QByteArrayView>(month, year, date));
    std::vector<PiecesEnd> ends(found.size());
    const auto scanPart = [&](std::size_t k) {
        const qint64 stopAt = k + 1 < found.size() ? starts[qsizetype(k) + 1] : toTheEnd;
        ends[k] = takePieces(readFrom(starts[qsizetype(k)]), starts[qsizetype(k)], false, stopAt, dataFilePiece, found[k]);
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

MonthEvents Load_Month_Events(const QString &path, const MonthEventsQuery &query)
{
    return monthEventsOf(scanMonthDays(path, query.shownMonth, query.shownYear, query.today), query);
}

QString alertMessage(QDate today, const CalendarLocale &locale, const QString &text)
{
    return QCoreApplication::translate("Alert", "Today: ") + locale.shortDate(today) + QStringLiteral("\n\n") + text;
}

namespace {

// FNV-1a over the key's bytes, never 0 (which stands for "no key").
quint32 keyHash(QByteArrayView key)
{
    quint32 hash = 2166136261u;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash | 1u;
}

/// The hash of the entry's key, 0 when the entry has no "=".
quint32 entryKeyHash(QByteArrayView entry)
{
    const qsizetype eq = entry.indexOf('=');
    return eq < 0 ? 0 : keyHash(entry.first(eq));
}

/// Where the "=" after the entry's key is, the key being day "/" month "/"
/// year in digits (the entries keyNumbers reads); -1 for a record that is
/// no entry. One pass, as a load makes it for every record of the file.
qsizetype entryKeyEnd(QByteArrayView entry)
{
    const qsizetype size = entry.size();
    qsizetype p = 0;
    for (int part = 0; part < 3; ++part) {
        const qsizetype start = p;
        while (p < size && entry[p] >= '0' && entry[p] <= '9')
            ++p;
        if (p == start || p == size || entry[p] != (part < 2 ? '/' : '='))
            return -1;
        ++p;
    }
    return p - 1;
}

/// A key the store's entries are compared with: its bytes and hash. A key
/// holding "=" is the key of no entry: its hash, even, is no entry's.
struct LookupKey {
    explicit LookupKey(const QString &text)
        : bytes(text.toUtf8()), hash(bytes.contains('=') ? 2 : keyHash(bytes))
    {
    }
    /// The entry's key, the part before its first "=", is this one (the
    /// hashes compared first).
    [[nodiscard]] bool isKeyOf(QByteArrayView entry) const
    {
        return entry.size() > bytes.size() && entry[bytes.size()] == '=' && entry.startsWith(bytes);
    }
    QByteArray bytes;
    quint32 hash;
};

/// The field at start..end of the file stands in it as a whole record, as a
/// write makes it: quoted, CR LF after. A quoted field holds no double quote.
bool standsAsRecord(const char *file, qsizetype fileSize, qsizetype start, qsizetype end)
{
    return start > 0 && end + 3 <= fileSize && file[start - 1] == '"' && file[end] == '"' && file[end + 1] == '\r'
        && file[end + 2] == '\n';
}

} // namespace

QString EventStore::entry(qsizetype i) const
{
    return decodeTextPart(bytesOf(i));
}

QStringList EventStore::entries() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(entry(i));
    return list;
}

void EventStore::append(QByteArrayView entry)
{
    m_spans.append({m_pool.size(), entry.size()});
    m_keyHashes.append(entryKeyHash(entry));
    m_pool.append(entry);
}

void EventStore::clearEntries()
{
    m_pool.clear();
    m_fileEnd = 0;
    m_allStand = false;
    m_spans.clear();
    m_keyHashes.clear();
}

void EventStore::setEntries(const QStringList &entries)
{
    clearEntries();
    for (const QString &entry : entries)
        append(entry.toUtf8());
    m_partial = false;
    m_inStepPath.clear();
}

qsizetype EventStore::findToSave(const QString &dayKey, bool yearly) const
{
    const LookupKey kind(eventKey(dayKey, yearly));
    const LookupKey other(eventKey(dayKey, !yearly));
    const quint32 *hashes = m_keyHashes.constData();
    qsizetype firstOther = -1;
    for (qsizetype i = 0; i < size(); ++i) {
        if (hashes[i] == kind.hash && kind.isKeyOf(bytesOf(i)))
            return i;
        if (firstOther < 0 && hashes[i] == other.hash && other.isKeyOf(bytesOf(i)))
            firstOther = i;
    }
    return firstOther;
}

bool EventStore::isInStep(const QString &path) const
{
    if (path != m_inStepPath)
        return false;
    const FileStamp stamp = fileStamp(path);
    return stamp.exists && stamp == m_inStepStamp;
}

void EventStore::release()
{
    clearEntries();
    m_pool.squeeze();
    m_spans.squeeze();
    m_keyHashes.squeeze();
    m_inStepPath.clear();
}

void EventStore::adopt(EventStore &&loaded)
{
    const int reads = m_fileReads + loaded.m_fileReads;
    *this = std::move(loaded);
    m_fileReads = reads;
}

std::optional<FileError> EventStore::Load_File(const QString &path)
{
    // Taken before the read: a change made while reading gives the next
    // load another stamp, so it reads again.
    const FileStamp stamp = fileStamp(path);
    if (stamp.exists && path == m_inStepPath && stamp == m_inStepStamp)
        return std::nullopt;
    m_inStepPath.clear();
    ++m_fileReads;
    if (!File_Exists(path))
        return std::nullopt;
    // Emptied first, so that the old entries and the new file are never
    // held at once.
    clearEntries();
    std::optional<QByteArray> read = readFileBytes(path);
    if (!read) {
        clearEntries();
        m_partial = true;
        return FileError{FileError::Code::ReadFailed, path};
    }
    m_pool = std::move(*read);
    m_fileEnd = m_pool.size();

    const QByteArrayView text = withoutByteOrderMark(m_pool);
    // A field that is not UTF-8 is decoded as the whole file's text would
    // be (decodeTextPart) and held as UTF-8 behind the file.
    const bool allUtf8 = text.isValidUtf8();
    QByteArray converted;
    QList<qsizetype> convertedEntries;
    const char *base = m_pool.constData();
    m_allStand = allUtf8;
    ByteFieldReader reader(text);
    // A record the day boxes cannot read as an entry (no "=", no date) says
    // the file is no calendar, or not one of ours: it is never rewritten.
    bool rejected = false;
    while (const std::optional<QByteArrayView> field = reader.nextView()) {
        const qsizetype keyEnd = entryKeyEnd(*field);
        if (keyEnd < 0) {
            rejected = true;
            break;
        }
        if (allUtf8 || field->isValidUtf8()) {
            const qsizetype start = field->data() - base;
            m_spans.append({start, field->size()});
            m_keyHashes.append(keyHash(field->first(keyEnd)));
            m_allStand = m_allStand && standsAsRecord(base, m_fileEnd, start, start + field->size());
            continue;
        }
        const QByteArray asUtf8 = decodeTextPart(*field).toUtf8();
        convertedEntries.append(m_spans.size());
        m_spans.append({converted.size(), asUtf8.size()});
        m_keyHashes.append(keyHash(asUtf8.first(keyEnd)));
        converted += asUtf8;
    }
    for (const qsizetype i : std::as_const(convertedEntries))
        m_spans[i].offset += m_pool.size();
    m_pool += converted;

    m_partial = rejected || reader.failed();
    if (m_partial)
        return FileError{FileError::Code::Malformed, path};
    m_inStepPath = path;
    m_inStepStamp = stamp;
    return std::nullopt;
}

QList<QByteArrayView> EventStore::filePieces(const QByteArray *extra, QByteArray &built) const
{
    // Where each piece lies, in the pool or in built, which may still move.
    struct Piece {
        bool built = false;
        qsizetype start = 0;
        qsizetype end = 0;
    };
    QList<Piece> pieces;
    Piece last; // empty until the first record
    const auto add = [&](bool inBuilt, qsizetype start, qsizetype end) {
        if (last.end > last.start && last.built == inBuilt && last.end == start) {
            last.end = end;
            return;
        }
        if (last.end > last.start)
            pieces.append(last);
        last = {inBuilt, start, end};
    };
    const auto build = [&](QByteArrayView entry) {
        const qsizetype start = built.size();
        const qsizetype end = start + entry.size() + 4;
        if (built.capacity() < end)
            built.reserve(std::max(end, 2 * built.capacity()));
        built.resize(end);
        putRecord(built.data() + start, entry);
        add(true, start, end);
    };
    const char *pool = m_pool.constData();
    const Span *spans = m_spans.constData();
    for (qsizetype i = 0; i < size(); ++i) {
        // Every entry of the file part is one of its fields; when all of them
        // stood as records at the load, the file's bytes need no second look.
        const qsizetype start = spans[i].offset;
        const qsizetype end = start + spans[i].length;
        if (start < m_fileEnd && (m_allStand || standsAsRecord(pool, m_fileEnd, start, end)))
            add(false, start - 1, end + 3);
        else
            build(bytesOf(i));
    }
    if (extra)
        build(*extra);
    if (last.end > last.start)
        pieces.append(last);

    QList<QByteArrayView> views;
    views.reserve(pieces.size());
    for (const Piece &piece : std::as_const(pieces))
        views.append(QByteArrayView(piece.built ? built.constData() : pool, piece.end).sliced(piece.start));
    return views;
}

std::optional<FileError> EventStore::writePieces(const QString &path, const QByteArray *extra) const
{
    QByteArray built;
    const QList<QByteArrayView> pieces = filePieces(extra, built);
    std::optional<FileError> error;
    if (!writeFileAtomically(path, pieces, &error))
        return error;
    return std::nullopt;
}

std::optional<FileError> EventStore::Write_ALL(const QString &path) const
{
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    m_inStepPath.clear();
    if (std::optional<FileError> error = writePieces(path))
        return error;
    // The file now holds the store. A change made by another program right
    // after the write and before this stamp would be taken for ours: the
    // data file lock keeps our own writers out of that moment.
    m_inStepPath = path;
    m_inStepStamp = fileStamp(path);
    return std::nullopt;
}

std::optional<FileError> EventStore::Write_New_Line(const QString &path, const QString &selectedKey,
                                                    const QString &text, bool yearly) const
{
    if (text.isEmpty())
        return std::nullopt;
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    const QByteArray added = (eventKey(selectedKey, yearly) + u'=' + text).toUtf8();
    // The store lacks the new entry: the next load reads the file.
    m_inStepPath.clear();
    return writePieces(path, &added);
}

std::optional<FileError> EventStore::Check_For_Pre(const QString &path, const QString &selectedKey,
                                                   const QString &text, bool yearly)
{
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    const qsizetype found = findToSave(selectedKey, yearly);
    if (found < 0)
        return Write_New_Line(path, selectedKey, text, yearly);
    if (text.isEmpty())
        return changeAt(path, found, nullptr);
    const QByteArray changed = (eventKey(selectedKey, yearly) + u'=' + text).toUtf8();
    return changeAt(path, found, &changed);
}

std::optional<FileError> EventStore::removeEntry(const QString &path, qsizetype position, QStringView entry,
                                                 bool *found)
{
    if (found)
        *found = false;
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    const QByteArray bytes = entry.toUtf8();
    qsizetype at = position >= 0 && position < size() && bytesOf(position) == bytes ? position : -1;
    for (qsizetype i = 0; at < 0 && i < size(); ++i) {
        if (bytesOf(i) == bytes)
            at = i;
    }
    if (at < 0)
        return std::nullopt;
    if (found)
        *found = true;
    return changeAt(path, at, nullptr);
}

std::optional<FileError> EventStore::changeAt(const QString &path, qsizetype i, const QByteArray *changed)
{
    const Span before = m_spans.at(i);
    const quint32 hashBefore = m_keyHashes.at(i);
    const qsizetype poolSize = m_pool.size();
    if (!changed) {
        m_spans.removeAt(i);
        m_keyHashes.removeAt(i);
    } else {
        m_spans[i] = {m_pool.size(), changed->size()};
        m_keyHashes[i] = entryKeyHash(*changed);
        m_pool += *changed;
    }
    std::optional<FileError> error = Write_ALL(path);
    if (error) {
        // The file still holds the old entry; keep the store in step with it.
        if (!changed) {
            m_spans.insert(i, before);
            m_keyHashes.insert(i, hashBefore);
        } else {
            m_spans[i] = before;
            m_keyHashes[i] = hashBefore;
        }
        m_pool.truncate(poolSize);
    }
    return error;
}

QString EventStore::messageOf(const QString &path, const QString &selectedKey, bool *isYearly,
                              std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (isYearly)
        *isYearly = false;
    // A missing file keeps the store's entries, but has no text to give.
    const std::optional<FileError> loaded = Load_File(path);
    if (!File_Exists(path))
        return {};
    const LookupKey day(selectedKey);
    const LookupKey yearly(yearlyKey(selectedKey));
    QByteArrayView result;
    const quint32 *hashes = m_keyHashes.constData();
    for (qsizetype i = 0; i < size(); ++i) {
        const quint32 hash = hashes[i];
        if (hash == 0) {
            if (error)
                *error = FileError{FileError::Code::Malformed, path};
            return decodeTextPart(result);
        }
        if (hash == yearly.hash && yearly.isKeyOf(bytesOf(i))) {
            result = bytesOf(i).sliced(yearly.bytes.size() + 1);
            if (isYearly)
                *isYearly = true;
        } else if (hash == day.hash && day.isKeyOf(bytesOf(i))) {
            result = bytesOf(i).sliced(day.bytes.size() + 1);
            if (isYearly)
                *isYearly = false;
        }
    }
    if (loaded && error)
        *error = loaded;
    return decodeTextPart(result);
}

QString EventStore::Get_Message(const QString &path, const QString &selectedKey, bool *isYearly,
                                std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (isYearly)
        *isYearly = false;
    std::optional<FileError> fileError;
    FileBytes file(path);
    const std::optional<QByteArrayView> bytes = file.bytes(&fileError);
    if (!bytes) {
        if (error && fileError->code != FileError::Code::NotFound)
            *error = fileError;
        return {};
    }
    // Keys are compared as texts; a day key is ASCII, and only the same
    // ASCII bytes decode to it, so the bytes are compared and only the text
    // found is decoded.
    const QByteArray dayKey = selectedKey.toUtf8();
    const QByteArray yearly = yearlyKey(selectedKey).toUtf8();
    QByteArrayView result;
    ByteFieldReader reader(*bytes);
    while (const std::optional<QByteArrayView> field = reader.nextView()) {
        // Read as the store and the day boxes read it: a record that is no
        // entry ends the walk.
        const qsizetype eq = entryKeyEnd(*field);
        if (eq < 0) {
            if (error)
                *error = FileError{FileError::Code::Malformed, path};
            return decodeTextPart(result);
        }
        const QByteArrayView key = field->first(eq);
        if (key == yearly) {
            result = field->sliced(eq + 1);
            if (isYearly)
                *isYearly = true;
        } else if (key == dayKey) {
            result = field->sliced(eq + 1);
            if (isYearly)
                *isYearly = false;
        }
    }
    if (reader.failed() && error)
        *error = FileError{FileError::Code::Malformed, path};
    return decodeTextPart(result);
}

} // namespace Tavrin::Core
