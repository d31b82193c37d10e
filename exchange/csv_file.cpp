// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/csv_file.h"

#include "core/calendar_locale.h"
#include "core/text_files.h"
#include "exchange/event_merge.h"
#include "exchange/file_copy.h"
#include "exchange/import_limits.h"

#include <QCoreApplication>

#include <QCoreApplication>
#include <QDateTime>

namespace Tavrin::Exchange {

namespace {

// The locale's short form read without QLocale when it is numbers and
// separators only (05/03/2002, 5.3.2002, 2002-03-05): parsing a date through
// the locale takes tens of microseconds, which a file of a million events
// would spend many times over. What this reads, the locale reads the same;
// anything else goes to the locale.
class NumericDates {
public:
    // The cache is kept per thread, so it needs no lock. The pieces are built again when the
    // locale's short form differs from the one last seen on this thread. The reference returned is
    // to the cached object itself, which a later call with another form overwrites in place, so
    // use it at once, as readDate() does.
    static const NumericDates &of(const Core::CalendarLocale &locale)
    {
        thread_local QString format;
        thread_local NumericDates dates;
        const QString shortFormat = locale.shortDateFormat();
        if (shortFormat != format) {
            format = shortFormat;
            dates = NumericDates(shortFormat, false);
        }
        return dates;
    }

    /// The date, or an invalid one when the text is not in the form.
    [[nodiscard]] QDate read(QStringView text) const
    {
        // A form the constructor could not turn into pieces reads nothing here, which sends
        // readDate() on to the locale.
        if (m_pieces.isEmpty())
            return {};
        int values[3] = {0, 0, 0};
        qsizetype pos = 0;
        // pos stays within the text: a separator advances it only after matching there, and digits
        // are taken only before the end. That keeps sliced(pos) in range.
        for (const Piece &piece : m_pieces) {
            if (piece.field < 0) {
                if (!text.sliced(pos).startsWith(piece.separator))
                    return {};
                pos += piece.separator.size();
                continue;
            }
            int value = 0;
            int digits = 0;
            // Digits are taken up to the field's maximum, not up to the next separator. With
            // "d.M.yyyy", "5.3.2002" gives day 5, month 3 and year 2002, while "5.3.02" fails
            // because the year needs four digits.
            while (pos < text.size() && digits < piece.maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
                value = value * 10 + (text[pos].unicode() - u'0');
                ++pos;
                ++digits;
            }
            if (digits < piece.minDigits)
                return {};
            values[piece.field] = value;
        }
        // Text left over, such as a time after the date, makes the whole reading fail; the later
        // steps of readDate() deal with it.
        if (pos != text.size())
            return {};
        // Only digits were checked so far. A day such as 31 February gives an invalid QDate, so
        // callers test isValid().
        return QDate(values[0], values[1], values[2]);
    }

    NumericDates(const QString &format, bool strict);

private:
    struct Piece {
        int field = -1; ///< 0 year, 1 month, 2 day; -1 a separator
        int minDigits = 0;
        int maxDigits = 0;
        QString separator;
    };

    // Only the cache in of() starts from this empty state; without pieces, read() gives an invalid
    // date.
    NumericDates() = default;
    QList<Piece> m_pieces;
};

// strict: as many digits as the form has letters; else days and months may
// lack their leading zero, as the locale's reading allows. A form with
// names, two-digit years or quoted text gets no pieces: the locale reads it.
NumericDates::NumericDates(const QString &format, bool strict)
{
    bool seen[3] = {false, false, false};
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // A run of one repeated character is one piece, so "dd/MM/yyyy" becomes day, "/", month,
        // "/", year. Two different separators side by side, such as a full stop and a space,
        // become two pieces.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        Piece piece;
        if (c == u'y' && run == 4)
            piece = {0, 4, 4, {}};
        else if (c == u'M' && run <= 2)
            piece = {1, strict ? int(run) : 1, 2, {}};
        else if (c == u'd' && run <= 2)
            piece = {2, strict ? int(run) : 1, 2, {}};
        else if (!c.isLetter() && c != u'\'' && !c.isDigit())
            piece.separator = format.sliced(i, run);
        // One piece that cannot be used, or a field that comes twice, drops the whole form.
        // "dd/MM/yy" ends here at "yy", since a run of two y is neither a field nor a separator.
        if ((piece.field < 0 && piece.separator.isEmpty()) || (piece.field >= 0 && seen[piece.field])) {
            m_pieces.clear();
            return;
        }
        if (piece.field >= 0)
            seen[piece.field] = true;
        m_pieces.append(piece);
        i += run;
    }
    // All three fields must have been seen, as read() would otherwise build a date from a zero
    // left in values.
    if (!seen[0] || !seen[1] || !seen[2])
        m_pieces.clear();
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// A date as three numbers with a four-digit year last, the first two in
// either order; the text before a space (a time after the date) counts.
struct NumericDate {
    int first = 0;
    int second = 0;
    int year = 0;
};

// Checks the shape only, not the ranges: "45/99/2002" passes and becomes an invalid QDate later.
// The separators need not match each other. "2002-03-05" is refused because its first number has
// four digits, so ISO dates do not count towards the file's day and month order.
std::optional<NumericDate> numericDate(QStringView text)
{
    text = text.trimmed();
    const qsizetype space = text.indexOf(u' ');
    if (space > 0)
        text = text.first(space);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            // Stopping at a fifth digit keeps the number far below the range of int, however long
            // the field is.
            if (digits[part] == 4)
                return std::nullopt;
            parts[part] = parts[part] * 10 + (c.unicode() - u'0');
            ++digits[part];
        } else if ((c == u'/' || c == u'.' || c == u'-') && part < 2 && digits[part] > 0) {
            ++part;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || digits[0] > 2 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    return NumericDate{parts[0], parts[1], parts[2]};
}

// The numbers 5, 3 and 2002 give 5 March with dayFirst and 3 May without. A number out of range
// gives an invalid date.
QDate dateInOrder(const NumericDate &numbers, bool dayFirst)
{
    return dayFirst ? QDate(numbers.year, numbers.second, numbers.first)
                    : QDate(numbers.year, numbers.first, numbers.second);
}

// The locale's short form puts the day before the month.
bool localeDayFirst(const Core::CalendarLocale &locale)
{
    // "dd/MM/yyyy" has its d at 0 and its M at 3, so the day is first; "M/d/yyyy" has them at 2
    // and 0, so it is not. Only these two are compared, so "yyyy-MM-dd" counts as month first.
    const QString format = locale.shortDateFormat();
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    return day >= 0 && (month < 0 || day < month);
}

// Tries the readings in turn, the first valid date winning. An order known for the file comes
// before the locale, because the locale would read "05/03/2002" its own way without complaint. The
// cheap digit readers come next, and the slower parsers see only what those refuse. An invalid
// date is returned when nothing fits.
QDate readDate(const QString &field, const Core::CalendarLocale &locale, DayMonthOrder order, bool *localeOrder)
{
    const QString text = field.trimmed();
    const std::optional<NumericDate> numbers = numericDate(text);
    // This returns even when the date is invalid: with the order known, no other reading is tried
    // that might swap day and month.
    if (numbers && order != DayMonthOrder::Unknown)
        return dateInOrder(*numbers, order == DayMonthOrder::DayFirst);
    if (const QDate date = NumericDates::of(locale).read(text); date.isValid())
        return date;
    // Built once and shared by later calls. It is strict, so month and day need both digits here.
    static const NumericDates iso(QStringLiteral("yyyy-MM-dd"), true);
    if (const QDate date = iso.read(text); date.isValid())
        return date;
    QDate date = locale.parseShortDate(text);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    // Reads an ISO date joined to its time by a T, such as "2002-03-05T09:30:00"; the time is
    // dropped.
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    if (!date.isValid()) {
        // A date followed by its time ("05/03/2002 09:30", "2002-03-05 09:30").
        const qsizetype space = text.indexOf(u' ');
        if (space > 0) {
            const QString first = text.first(space);
            date = locale.parseShortDate(first);
            if (!date.isValid())
                date = QDate::fromString(first, Qt::ISODate);
        }
    }
    if (!date.isValid() && numbers) {
        // Another locale's form ("05.03.2002" read where dates are
        // "3/5/2002"), its order unknown: the locale's own.
        date = dateInOrder(*numbers, localeDayFirst(locale));
        // The flag is set but not cleared here, so one variable passed for every record of a file
        // tells whether any date was read this way.
        if (localeOrder && date.isValid())
            *localeOrder = true;
    }
    return date;
}

// Quotes inside the text are doubled, which CsvReader::next() undoes: a"b is written as "a""b".
// The test for a quote first spares the usual field a copy.
void appendField(QString &out, QStringView field)
{
    out += u'"';
    if (field.contains(u'"'))
        out += field.toString().replace(QStringLiteral("\""), QStringLiteral("\"\""));
    else
        out += field;
    out += u'"';
}

} // namespace

// Reads one record from m_pos and leaves m_pos at the start of the next. The end of the text and a
// malformed file both give nothing, so a caller must ask failed() after its loop to tell them
// apart.
std::optional<QStringList> CsvReader::next(qsizetype maxFields)
{
    const qsizetype size = m_text.size();
    if (m_failed || m_pos >= size)
        return std::nullopt;
    QStringList fields;
    qsizetype pos = m_pos;
    for (;;) {
        QString field;
        // A quote opens a quoted field only as the field's first character; further on in an
        // unquoted field it is ordinary text.
        if (pos < size && m_text[pos] == u'"') {
            ++pos;
            for (;;) {
                const qsizetype close = m_text.indexOf(u'"', pos);
                if (close < 0) {
                    // The failure is lasting: later calls return nothing too, and the fields
                    // already read of this record are dropped.
                    m_failed = true;
                    m_pos = size;
                    return std::nullopt;
                }
                field += m_text.sliced(pos, close - pos);
                pos = close + 1;
                // A second quote right after the first stands for one quote in the text, and the
                // field goes on. Any other character means that the first one closed it.
                if (pos < size && m_text[pos] == u'"') {
                    field += u'"';
                    ++pos;
                    continue;
                }
                break;
            }
        }
        // Takes the whole of an unquoted field, or whatever follows the closing quote of a quoted
        // one.
        const qsizetype start = pos;
        while (pos < size && m_text[pos] != u',' && !isLineBreak(m_text[pos]))
            ++pos;
        field += m_text.sliced(start, pos - start);
        // Fields past the limit are still parsed, since a line break inside quotes must not be
        // taken for the record's end.
        if (fields.size() < maxFields)
            fields.append(std::move(field));
        // A comma promises another field even at the end of the text, so "a," gives two fields,
        // the second one empty.
        if (pos < size && m_text[pos] == u',') {
            ++pos;
            continue;
        }
        // CR LF is passed as one break; stepping over the CR alone would leave the LF to read as
        // an extra empty record. A break at the very end of the text adds no record, as the next
        // call finds m_pos at the end.
        if (pos < size && m_text[pos] == u'\r' && pos + 1 < size && m_text[pos + 1] == u'\n')
            pos += 2;
        else if (pos < size)
            ++pos;
        break;
    }
    m_pos = pos;
    return fields;
}

bool Check_CSV_Headings(const QStringList &headings, CsvColumns &columns)
{
    // Places from an earlier call are cleared first, because the loop fills only columns still at
    // -1. When the result is false, some columns may be set all the same.
    columns = CsvColumns();
    for (qsizetype n = 0; n < headings.size(); ++n) {
        const QString heading = headings[n].trimmed().toLower();
        qsizetype *column = heading == u"start date" ? &columns.startDate
            : heading == u"description"              ? &columns.description
            : heading == u"subject"                  ? &columns.subject
                                                     : nullptr;
        if (column && *column < 0)
            *column = n;
    }
    return columns.startDate >= 0 && columns.description >= 0 && columns.subject >= 0;
}

DayMonthOrder dayMonthOrderOf(const QStringList &dateFields)
{
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QString &field : dateFields) {
        const std::optional<NumericDate> numbers = numericDate(field);
        if (!numbers)
            continue;
        // "25/03/2002" shows day first and "03/25/2002" month first. "05/03/2002" shows neither,
        // and a date with both numbers above 12 is no evidence for either.
        dayFirst = dayFirst || (numbers->first > 12 && numbers->second <= 12);
        monthFirst = monthFirst || (numbers->second > 12 && numbers->first <= 12);
    }
    // Equal flags mean no evidence at all or evidence both ways; neither settles the order.
    if (dayFirst == monthFirst)
        return DayMonthOrder::Unknown;
    return dayFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

namespace {

// Sorts one record and fills event. The event is complete only when the result is Staged; on
// BadDate its date may already have been overwritten, so callers must not use it then.
CsvRecord parseRecord(const QStringList &fields, const CsvColumns &columns, const Core::CalendarLocale &locale,
                      ImportedEvent &event, DayMonthOrder order, bool *localeOrder)
{
    const QString subject = fields.value(columns.subject);
    const QString description = fields.value(columns.description);
    // csvExportBytes() writes "Tavrin" as the subject of every record. Leaving it out here lets an
    // exported event come back with its own text instead of "Tavrin - " before it.
    const bool writeSubject = !subject.isEmpty() && subject != u"Tavrin";
    // This comes before the date check so that a blank line, which reads as one empty field, is
    // passed over silently and not counted as skipped.
    if (!writeSubject && description.isEmpty())
        return CsvRecord::Empty;
    const QString dateText = fields.value(columns.startDate);
    if (dateText.trimmed().isEmpty())
        return CsvRecord::NoStartDate;
    event.date = readDate(dateText, locale, order, localeOrder);
    if (!isStorableDate(event.date))
        return CsvRecord::BadDate;

    event.text = writeSubject ? subject : QString();
    if (writeSubject && !description.isEmpty())
        event.text += QStringLiteral(" - ");
    event.text += description;
    // The cut is made after joining, so the limit covers subject, separator and description
    // together.
    event.cut = cutToEntryLength(event.text);
    return CsvRecord::Staged;
}

} // namespace

CsvRecord Parse_CSV_Line(const QStringList &fields, const CsvColumns &columns, const Core::CalendarLocale &locale,
                         StagedEvent *staged, DayMonthOrder order, bool *localeOrder)
{
    ImportedEvent event;
    const CsvRecord record = parseRecord(fields, columns, locale, event, order, localeOrder);
    // *staged is written only for a Staged record and keeps its old value otherwise. With a null
    // pointer the call only classifies the record.
    if (record == CsvRecord::Staged && staged)
        *staged = {event.date, event.text, stagedLine(event.date, event.text, locale), event.cut};
    return record;
}

QString stagedLine(QDate date, const QString &text, const Core::CalendarLocale &locale)
{
    return locale.shortDate(date) + QStringLiteral("  -  ") + text;
}

// Goes through the text twice: once to learn the day and month order from all the dates, once to
// read the events in that order. A single pass would have to read early dates before a later one,
// such as "25/03/2002", settles the order.
CsvImport readCsvEvents(QStringView text, const Core::CalendarLocale &locale)
{
    CsvImport result;
    CsvReader reader(text);
    const std::optional<QStringList> headings = reader.next();
    CsvColumns columns;
    if (!headings || !Check_CSV_Headings(*headings, columns)) {
        result.status = CsvImport::BadHeadings;
        return result;
    }
    // The dates first: the whole file tells which number is the day.
    QStringList dateFields;
    CsvReader dates(text);
    (void)dates.next();
    // Keeps the fields up to the date column only. An unclosed quote just ends this loop; the main
    // reader meets the same quote and reports it.
    while (const std::optional<QStringList> record = dates.next(columns.startDate + 1))
        dateFields.append(record->value(columns.startDate));
    const DayMonthOrder order = dayMonthOrderOf(dateFields);
    dateFields.clear();

    // Only the three columns read are kept of each record.
    const qsizetype wanted = std::max({columns.startDate, columns.description, columns.subject}) + 1;
    // For columns 3, 1 and 0 wanted is 4, the highest place plus one, so each column's index falls
    // within the fields kept.
    while (const std::optional<QStringList> record = reader.next(wanted)) {
        ImportedEvent event;
        switch (parseRecord(*record, columns, locale, event, order, &result.guessedDayMonthOrder)) {
        case CsvRecord::Staged:
            // The flag adds 1 for a cut text and 0 otherwise. It is read before the event is moved
            // into the list.
            result.cut += event.cut;
            result.staged.append(std::move(event));
            break;
        case CsvRecord::Empty: break;
        case CsvRecord::NoStartDate: ++result.skipped; break;
        // The first date that cannot be read ends the import. The events before it stay in staged,
        // but importCsvFile() merges nothing unless the status is Ok.
        case CsvRecord::BadDate: result.status = CsvImport::BadDate; return result;
        }
    }
    if (reader.failed())
        result.status = CsvImport::Malformed;
    return result;
}

QString csvDateOrderNote(const CsvImport &import, const Core::CalendarLocale &locale)
{
    if (!import.guessedDayMonthOrder)
        return {};
    return QCoreApplication::translate("CsvFile",
                                       "The file's dates read day first as well as month first: they were read "
                                       "in the order of this computer's dates (%1).")
        .arg(locale.shortDateFormat());
}

namespace {

QString importMessage(const CsvImport &import, const MergeCounts &counts, const QString &path,
                      const Core::CalendarLocale &locale)
{
    QString message = QCoreApplication::translate("CsvFile", "Successfully imported %n events from the CSV file...",
                                                  nullptr, int(import.staged.size()))
        + QStringLiteral("\n\n") + path;
    if (import.skipped > 0)
        message += QStringLiteral("\n\n")
            + QCoreApplication::translate("CsvFile", "%n records without a start date were skipped.", nullptr,
                                          import.skipped);
    message += cutTextsMessage(counts.cut);
    if (const QString note = csvDateOrderNote(import, locale); !note.isEmpty())
        message += QStringLiteral("\n\n") + note;
    return message;
}

QString importFileTooLarge()
{
    // The shift by 20 turns bytes into units of 1048576, rounded down.
    return QCoreApplication::translate("CsvFile", "The file is too large to import: a CSV file may hold up to %1 MB.")
        .arg(maxImportFileBytes >> 20);
}

} // namespace

CsvFileResult importCsvFile(const QString &programFolder, const QString &path, const Core::CalendarLocale &locale)
{
    CsvFileResult result;
    // The result starts as Failed with this general message, so each early return below reports a
    // failure unless it sets something more exact.
    result.message = QCoreApplication::translate("CsvFile", "Error when importing from CSV file.");
    {
        // The file's bytes and text go before the merge: only the events
        // are held while it runs.
        Core::ReadFailure failure = Core::ReadFailure::Unreadable;
        std::optional<QByteArray> bytes = Core::readFileBytes(path, maxImportFileBytes, &failure);
        if (!bytes) {
            if (failure == Core::ReadFailure::TooLarge)
                result.message = importFileTooLarge();
            return result;
        }
        const QString text = Core::decodeText(*bytes);
        // The raw bytes are released once decoded, so they do not take up memory while the events
        // are read.
        bytes.reset();
        result.import = readCsvEvents(text, locale);
    }
    switch (result.import.status) {
    case CsvImport::Ok: break;
    case CsvImport::BadHeadings:
        result.status = CsvFileResult::BadHeadings;
        result.message = QCoreApplication::translate("CsvFile", "Invalid CSV file or missing required headings.");
        return result;
    case CsvImport::Malformed:
    case CsvImport::BadDate: return result;
    }
    MergeCounts counts;
    const MergeResult merged = Merge_Imported_Events(programFolder, result.import.staged, &counts);
    // Any other outcome of the merge keeps the Failed status and the general message.
    // result.import stays filled, so the caller can still see what the file gave.
    if (merged != MergeResult::Merged && merged != MergeResult::Unchanged)
        return result;
    result.status = merged == MergeResult::Merged ? CsvFileResult::Done : CsvFileResult::Unchanged;
    result.message = importMessage(result.import, counts, path, locale);
    return result;
}

QByteArray csvExportBytes(const QList<Core::OverviewRecord> &records, const Core::CalendarLocale &locale, bool isoDates)
{
    const QString time = QStringLiteral("12:00:00 AM");
    Core::ShortDates dates(locale);
    QString out;
    // An estimate that saves repeated growth of the string: 80 for the heading record, which takes
    // 73 characters, and 64 for the fixed fields around each text. Doubled quotes or long dates
    // may need more, and the string then grows by itself.
    qsizetype size = 80;
    for (const Core::OverviewRecord &record : records)
        size += record.text.size() + 64;
    out.reserve(size);
    out += QStringLiteral("\"Subject\",\"Start Date\",\"Description\",\"Start Time\",\"End Date\",\"End Time\"\r\n");
    for (const Core::OverviewRecord &record : records) {
        appendField(out, u"Tavrin");
        out += u',';
        appendField(out, isoDates ? record.date.toString(Qt::ISODate) : dates(record.date));
        out += u',';
        appendField(out, record.text);
        out += u',';
        appendField(out, time);
        out += u',';
        // Each event lasts from midnight to the next midnight, so its end date is one day on.
        // addDays() carries over months and years: 31 December 2002 ends on 1 January 2003.
        appendField(out, isoDates ? record.date.addDays(1).toString(Qt::ISODate) : dates(record.date.addDays(1)));
        out += u',';
        appendField(out, time);
        out += u"\r\n";
    }
    return Core::encodeText(out);
}

} // namespace Tavrin::Exchange
