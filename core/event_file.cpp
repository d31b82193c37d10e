// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"

#include "core/calendar_locale.h"
#include "core/dates.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QFile>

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

/// The numbers of an entry's key and where its "=" is: one pass over the key
/// finds the "=" and the first two "/", as this runs for every entry of the
/// file on every redraw.
struct KeyNumbers {
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype equals = 0;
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
    return key;
}

QString textOf(QStringView text) { return text.toString(); }
QString textOf(QByteArrayView bytes) { return decodeTextPart(bytes); }

/// The month walk over decoded text or over the file's bytes; only the
/// texts that land on a box or raise the alert are decoded.
template <typename View>
MonthEvents walkMonth(View fileText, const MonthEventsQuery &query)
{
    MonthEvents events;
    const int start = Start_Box(query.shownMonth, query.shownYear, query.firstDayOfWeek);
    bool wantAlert = !query.alertShown && query.showAlerts == 1 && query.today.isValid();
    const int todayDay = query.today.day();
    const int todayMonth = query.today.month();
    const int todayYear = query.today.year();

    BasicFieldReader<View> reader(fileText);
    while (const std::optional<View> field = reader.nextView()) {
        const std::optional<KeyNumbers> key = keyNumbers(*field);
        if (!key) {
            events.error = FileError{FileError::Code::Malformed, {}};
            return events;
        }
        const bool everyYear = key->year == yearlyYear;
        // Numbers out of a date's range are no failure: the entry lands on
        // the box its numbers reach, if any (day 0 on the box before the 1st,
        // day 32 on a hidden box), and a month or year no month has shows
        // nowhere.
        const int box = start + key->day - 1;
        if (key->month == query.shownMonth && (everyYear || key->year == query.shownYear) && box >= 0
            && box < boxCount)
            events.texts[std::size_t(box)] = textOf(field->sliced(key->equals + 1));
        if (wantAlert && key->day == todayDay && key->month == todayMonth && (everyYear || key->year == todayYear)) {
            events.alertText = textOf(field->sliced(key->equals + 1));
            wantAlert = false;
        }
    }
    if (reader.failed())
        events.error = FileError{FileError::Code::Malformed, {}};
    return events;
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
        const auto fail = [&](FileError::Code code) -> std::optional<QByteArrayView> {
            if (error)
                *error = FileError{code, m_path};
            return std::nullopt;
        };
        if (!File_Exists(m_path))
            return fail(FileError::Code::NotFound);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(FileError::Code::ReadFailed);
        m_bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(FileError::Code::ReadFailed);
        QByteArrayView view(m_bytes);
        if (view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        if (error)
            error->reset();
        return view;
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
    const QString text = QString::fromUtf16(error->isLoad() ? dataFileLoadError : dataFileSaveError);
    prompter.show(text, QString::fromUtf16(dataFileErrorTitle), MsgIcon::Critical, MsgButtons::Ok);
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

MonthEvents monthEvents(QStringView fileText, const MonthEventsQuery &query)
{
    return walkMonth(fileText, query);
}

MonthEvents monthEventsOfBytes(QByteArrayView fileBytes, const MonthEventsQuery &query)
{
    if (fileBytes.startsWith("\xEF\xBB\xBF"))
        fileBytes = fileBytes.sliced(3);
    return walkMonth(fileBytes, query);
}

MonthEvents Load_Month_Events(const QString &path, const MonthEventsQuery &query)
{
    std::optional<FileError> fileError;
    FileBytes file(path);
    const std::optional<QByteArrayView> bytes = file.bytes(&fileError);
    if (!bytes) {
        MonthEvents none;
        if (fileError->code != FileError::Code::NotFound)
            none.error = fileError;
        return none;
    }
    MonthEvents events = walkMonth(*bytes, query);
    if (events.error)
        events.error->path = path;
    return events;
}

QString alertMessage(QDate today, const CalendarLocale &locale, const QString &text)
{
    return QStringLiteral("Today: ") + locale.shortDate(today) + QStringLiteral("\n\n") + text;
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

qsizetype EventStore::findFirst(const QString &dayKey) const
{
    const LookupKey day(dayKey);
    const LookupKey yearly(yearlyKey(dayKey));
    const quint32 *hashes = m_keyHashes.constData();
    for (qsizetype i = 0; i < size(); ++i) {
        if ((hashes[i] == day.hash && day.isKeyOf(bytesOf(i)))
            || (hashes[i] == yearly.hash && yearly.isKeyOf(bytesOf(i))))
            return i;
    }
    return -1;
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
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_pool = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        clearEntries();
        m_partial = true;
        return FileError{FileError::Code::ReadFailed, path};
    }
    m_fileEnd = m_pool.size();

    QByteArrayView text(m_pool);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // A field that is not UTF-8 is decoded as the whole file's text would
    // be (decodeTextPart) and held as UTF-8 behind the file.
    const bool allUtf8 = text.isValidUtf8();
    QByteArray converted;
    QList<qsizetype> convertedEntries;
    const char *base = m_pool.constData();
    m_allStand = allUtf8;
    ByteFieldReader reader(text);
    while (const std::optional<QByteArrayView> field = reader.nextView()) {
        if (allUtf8 || field->isValidUtf8()) {
            const qsizetype start = field->data() - base;
            m_spans.append({start, field->size()});
            m_keyHashes.append(entryKeyHash(*field));
            m_allStand = m_allStand && standsAsRecord(base, m_fileEnd, start, start + field->size());
            continue;
        }
        const QByteArray asUtf8 = decodeTextPart(*field).toUtf8();
        convertedEntries.append(m_spans.size());
        m_spans.append({converted.size(), asUtf8.size()});
        m_keyHashes.append(entryKeyHash(asUtf8));
        converted += asUtf8;
    }
    for (const qsizetype i : std::as_const(convertedEntries))
        m_spans[i].offset += m_pool.size();
    m_pool += converted;

    m_partial = reader.failed();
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
    const qsizetype found = findFirst(selectedKey);
    if (found < 0)
        return Write_New_Line(path, selectedKey, text, yearly);

    const Span before = m_spans.at(found);
    const quint32 hashBefore = m_keyHashes.at(found);
    const qsizetype poolSize = m_pool.size();
    if (text.isEmpty()) {
        m_spans.removeAt(found);
        m_keyHashes.removeAt(found);
    } else {
        const QByteArray changed = (eventKey(selectedKey, yearly) + u'=' + text).toUtf8();
        m_spans[found] = {m_pool.size(), changed.size()};
        m_keyHashes[found] = entryKeyHash(changed);
        m_pool += changed;
    }
    std::optional<FileError> error = Write_ALL(path);
    if (error) {
        // The file still holds the old entry; keep the store in step with it.
        if (text.isEmpty()) {
            m_spans.insert(found, before);
            m_keyHashes.insert(found, hashBefore);
        } else {
            m_spans[found] = before;
            m_keyHashes[found] = hashBefore;
        }
        m_pool.truncate(poolSize);
    }
    return error;
}

QString EventStore::messageOf(const QString &path, const QString &selectedKey, bool *yearlyMatched,
                              std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (yearlyMatched)
        *yearlyMatched = false;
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
            if (yearlyMatched)
                *yearlyMatched = true;
        } else if (hash == day.hash && day.isKeyOf(bytesOf(i))) {
            result = bytesOf(i).sliced(day.bytes.size() + 1);
        }
    }
    if (loaded && error)
        *error = loaded;
    return decodeTextPart(result);
}

QString EventStore::Get_Message(const QString &path, const QString &selectedKey, bool *yearlyMatched,
                                std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (yearlyMatched)
        *yearlyMatched = false;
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
        const qsizetype eq = field->indexOf('=');
        if (eq < 0) {
            if (error)
                *error = FileError{FileError::Code::Malformed, path};
            return decodeTextPart(result);
        }
        const QByteArrayView key = field->first(eq);
        if (key == yearly) {
            result = field->sliced(eq + 1);
            if (yearlyMatched)
                *yearlyMatched = true;
        } else if (key == dayKey) {
            result = field->sliced(eq + 1);
        }
    }
    if (reader.failed() && error)
        *error = FileError{FileError::Code::Malformed, path};
    return decodeTextPart(result);
}

} // namespace Tavrin::Core
