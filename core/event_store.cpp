// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_store.h"

#include "core/dates.h"
#include "core/event_record.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <algorithm>

namespace Tavrin::Core {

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
    explicit LookupKey(const QString &text) : bytes(text.toUtf8()), hash(bytes.contains('=') ? 2 : keyHash(bytes)) { }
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
    if (std::optional<FileError> error = takeFileBytes(path))
        return error;
    m_inStepPath = path;
    m_inStepStamp = stamp;
    return std::nullopt;
}

std::optional<FileError> EventStore::loadBytes(QByteArray fileBytes)
{
    m_inStepPath.clear();
    clearEntries();
    m_pool = std::move(fileBytes);
    return takeFileBytes({});
}

std::optional<FileError> EventStore::takeFileBytes(const QString &path)
{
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
        const qsizetype end = start + recordSize(entry.size());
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
    return writeWithNew(path, eventKey(selectedKey, yearly), text);
}

std::optional<FileError> EventStore::writeWithNew(const QString &path, const QString &key, const QString &text) const
{
    const QByteArray added = (key + u'=' + text).toUtf8();
    // The store lacks the new entry: the next load reads the file.
    m_inStepPath.clear();
    return writePieces(path, &added);
}

std::optional<FileError> EventStore::Check_For_Pre(const QString &path, const QString &selectedKey, const QString &text,
                                                   bool yearly)
{
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    return saveAt(path, findToSave(selectedKey, yearly), eventKey(selectedKey, yearly), text);
}

std::optional<FileError> EventStore::setKeyText(const QString &path, const QString &key, const QString &text,
                                                bool *found)
{
    const qsizetype at = m_partial ? -1 : findKey(key);
    if (found)
        *found = at >= 0;
    if (m_partial)
        return FileError{FileError::Code::Refused, path};
    return saveAt(path, at, key, text);
}

qsizetype EventStore::findKey(const QString &key) const
{
    const LookupKey wanted(key);
    const quint32 *hashes = m_keyHashes.constData();
    for (qsizetype i = 0; i < size(); ++i) {
        if (hashes[i] == wanted.hash && wanted.isKeyOf(bytesOf(i)))
            return i;
    }
    return -1;
}

std::optional<FileError> EventStore::saveAt(const QString &path, qsizetype i, const QString &key, const QString &text)
{
    if (i < 0)
        return text.isEmpty() ? std::nullopt : writeWithNew(path, key, text);
    if (text.isEmpty())
        return changeAt(path, i, nullptr);
    const QByteArray changed = (key + u'=' + text).toUtf8();
    return changeAt(path, i, &changed);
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

QString EventStore::dayText(const QString &path, const QString &dayKey, bool *isYearly, std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (isYearly)
        *isYearly = false;
    // A missing file keeps the store's entries, but has no text to give.
    const std::optional<FileError> loaded = Load_File(path);
    if (!File_Exists(path))
        return {};
    const LookupKey day(dayKey);
    const LookupKey yearly(yearlyKey(dayKey));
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

} // namespace Tavrin::Core
