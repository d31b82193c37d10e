// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data_file_lock.h"
#include "core/file_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Tavrin::Core {

/// The ordered entries of calendar.dat, held in memory. Every change first
/// reloads the store from the file (Load_File), changes it and rewrites the
/// whole file; the order is the order entries were first created.
class EventStore {
public:
    EventStore() = default;

    [[nodiscard]] qsizetype size() const { return m_spans.size(); }
    /// The entry at position i.
    [[nodiscard]] QString entry(qsizetype i) const;
    /// A copy of all entries, in store order.
    [[nodiscard]] QStringList entries() const;
    /// Replaces the entries as a whole, which also ends a partial state.
    void setEntries(const QStringList &entries);
    /// The last Load_File failed part way: the store lacks the rest of the
    /// file, or the file holds a record that is no entry, so no write is
    /// made from it until a load succeeds.
    [[nodiscard]] bool isPartial() const { return m_partial; }

    /// The position of the entry a save of the day's text changes: the first
    /// of the kind saved (with the day's yearly key when yearly, else its own
    /// key), else the first of the other kind, or -1 when none matches.
    [[nodiscard]] qsizetype findToSave(const QString &dayKey, bool yearly) const;

    /// When the file exists, empties the store and appends every field of it
    /// in order; on a failure keeps what it appended and returns it
    /// (ReadFailed, or Malformed at a record that is none: one the day
    /// boxes do not read as an entry, parseEntryView's failures). A
    /// missing file keeps the entries and is no failure. A file whose
    /// identity, size and times are those of the last load or write of this
    /// store is not read again: the store already holds it.
    std::optional<FileError> Load_File(const QString &path);
    /// The same for a data file's content read elsewhere (a leading byte
    /// order mark included or not): the store then holds no file version.
    std::optional<FileError> loadBytes(QByteArray fileBytes);

    /// Writes the file anew with one record per entry, in store order. The
    /// failures: Refused when the last Load_File failed (the store holds only
    /// part of the file, and writing it would drop the rest), WriteFailed
    /// when the write failed (the old file is whole).
    std::optional<FileError> Write_ALL(const QString &path) const;

    /// Writes the store followed by one record for eventKey(selectedKey,
    /// yearly) "=" text; the store itself is not changed. An empty text writes
    /// nothing and is no failure.
    std::optional<FileError> Write_New_Line(const QString &path, const QString &selectedKey, const QString &text,
                                            bool yearly) const;

    /// Saves the day's text in the entry findToSave gives: replaces it in
    /// place (its key following yearly), removes it when the text is empty,
    /// or appends a new entry when none matches. Call Load_File right
    /// before. On a failed write the store is left as the file is. An empty
    /// text for a day without entry writes nothing and is no failure.
    std::optional<FileError> Check_For_Pre(const QString &path, const QString &selectedKey, const QString &text,
                                           bool yearly);

    /// The same for one key as it is written, whatever day it names: the
    /// first entry with exactly that key gets the text (removed for an
    /// empty one), or key "=" text is appended; entries with any other key
    /// are left as they are. found (when given) tells whether an entry had
    /// the key. Refused after a failed load.
    std::optional<FileError> setKeyText(const QString &path, const QString &key, const QString &text,
                                        bool *found = nullptr);

    /// Removes one entry exactly as given (key, "=", text): the one at
    /// position when it is that entry, else the first that is. Call
    /// Load_File right before. found (when given) tells whether the store
    /// held it; when it did not, nothing is written and that is no failure.
    /// Refused after a failed load; on a failed write the store is left as
    /// the file is.
    std::optional<FileError> removeEntry(const QString &path, qsizetype position, QStringView entry,
                                         bool *found = nullptr);

    /// The text of the day as the file holds it: Load_File (which reads
    /// the file only when it changed), then that of the last entry whose key
    /// is the day's or its yearly one, "" when none is or the file is
    /// missing. isYearly (when given) tells whether that entry is the yearly
    /// one. On a failure, error (when given) holds it and the text is what
    /// was found before it.
    [[nodiscard]] QString dayText(const QString &path, const QString &dayKey, bool *isYearly = nullptr,
                                  std::optional<FileError> *error = nullptr);

    /// How many times the store has read the file, so tests can tell a
    /// reload from none.
    [[nodiscard]] int fileReads() const { return m_fileReads; }

    /// The store holds the file at path as it stands now: a Load_File would
    /// not read it.
    [[nodiscard]] bool isInStep(const QString &path) const;
    /// Drops the entries and the file version the store held, so that the
    /// memory is free before another store loads the file.
    void release();
    /// Takes the entries, state and file version of a store loaded
    /// elsewhere; its reads count as this store's.
    void adopt(EventStore &&loaded);

private:
    // The entries are pieces of one UTF-8 text: the file's bytes as read,
    // with changed entries (and those the file held in another encoding,
    // converted) appended behind it. A 100,000-entry file then loads without
    // 100,000 allocations, in as much memory as the file takes, and a write
    // sends the records that stand in the file as they are straight from it.
    struct Span {
        qsizetype offset;
        qsizetype length;
    };
    [[nodiscard]] QByteArrayView bytesOf(qsizetype i) const
    {
        return QByteArrayView(m_pool).sliced(m_spans.at(i).offset, m_spans.at(i).length);
    }
    void append(QByteArrayView entry);
    void clearEntries();
    /// The file's content for the entries and extra after them: pieces of
    /// the pool and of built, which receives the records made anew.
    [[nodiscard]] QList<QByteArrayView> filePieces(const QByteArray *extra, QByteArray &built) const;
    [[nodiscard]] std::optional<FileError> writePieces(const QString &path, const QByteArray *extra = nullptr) const;
    /// Replaces entry i by changed, or removes it when changed is null, and
    /// writes the file; a failed write puts the entry back.
    std::optional<FileError> changeAt(const QString &path, qsizetype i, const QByteArray *changed);
    /// Gives entry i (none when -1: a new one) key "=" text, removing it for
    /// an empty text.
    std::optional<FileError> saveAt(const QString &path, qsizetype i, const QString &key, const QString &text);
    /// Writes the store followed by one record for key "=" text.
    std::optional<FileError> writeWithNew(const QString &path, const QString &key, const QString &text) const;
    /// The position of the first entry whose key is exactly that one, or -1.
    [[nodiscard]] qsizetype findKey(const QString &key) const;
    /// Takes the file's bytes, held in the pool, as the entries.
    std::optional<FileError> takeFileBytes(const QString &path);

    QByteArray m_pool;
    // The end of the part of the pool that is the file as read: a record
    // there stands in the file's own form, quotes and line end included.
    qsizetype m_fileEnd = 0;
    // Every field of the file stood in it as a whole record, as written.
    bool m_allStand = false;
    QList<Span> m_spans;
    // Per entry, a hash of its key (the part before its first "="), 0 for
    // an entry without "=": a lookup compares the texts of few entries only.
    QList<quint32> m_keyHashes;
    bool m_partial = false;
    // The file version the entries are exactly: set by a whole load or
    // write, dropped by anything that lets the store and the file differ.
    mutable QString m_inStepPath;
    mutable FileStamp m_inStepStamp;
    int m_fileReads = 0;
};

} // namespace Tavrin::Core
