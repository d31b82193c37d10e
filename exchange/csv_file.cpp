// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/csv_file.h"

#include "core/calendar_locale.h"
#include "core/text_files.h"
#include "exchange/event_merge.h"

#include <QCoreApplication>
#include <QDateTime>

namespace Tavrin::Exchange {

namespace {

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

QDate dateInOrder(const NumericDate &numbers, bool dayFirst)
{
    return dayFirst ? QDate(numbers.year, numbers.second, numbers.first)
                    : QDate(numbers.year, numbers.first, numbers.second);
}

// The locale's short form puts the day before the month.
bool localeDayFirst(const Core::CalendarLocale &locale)
{
    const QString format = locale.shortDateFormat();
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    return day >= 0 && (month < 0 || day < month);
}

QDate readDate(const QString &field, const Core::CalendarLocale &locale, DayMonthOrder order, bool *localeOrder)
{
    const QString text = field.trimmed();
    const std::optional<NumericDate> numbers = numericDate(text);
    if (numbers && order != DayMonthOrder::Unknown)
        return dateInOrder(*numbers, order == DayMonthOrder::DayFirst);
    QDate date = locale.parseShortDate(text);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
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
        if (localeOrder && date.isValid())
            *localeOrder = true;
    }
    return date;
}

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

std::optional<QStringList> CsvReader::next()
{
    const qsizetype size = m_text.size();
    if (m_failed || m_pos >= size)
        return std::nullopt;
    QStringList fields;
    qsizetype pos = m_pos;
    for (;;) {
        QString field;
        if (pos < size && m_text[pos] == u'"') {
            ++pos;
            for (;;) {
                const qsizetype close = m_text.indexOf(u'"', pos);
                if (close < 0) {
                    m_failed = true;
                    m_pos = size;
                    return std::nullopt;
                }
                field += m_text.sliced(pos, close - pos);
                pos = close + 1;
                if (pos < size && m_text[pos] == u'"') {
                    field += u'"';
                    ++pos;
                    continue;
                }
                break;
            }
        }
        const qsizetype start = pos;
        while (pos < size && m_text[pos] != u',' && !isLineBreak(m_text[pos]))
            ++pos;
        field += m_text.sliced(start, pos - start);
        fields.append(std::move(field));
        if (pos < size && m_text[pos] == u',') {
            ++pos;
            continue;
        }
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
    columns = CsvColumns();
    for (qsizetype n = 0; n < headings.size(); ++n) {
        const QString heading = headings[n].trimmed().toLower();
        qsizetype *column = heading == u"start date"    ? &columns.startDate
                            : heading == u"description" ? &columns.description
                            : heading == u"subject"     ? &columns.subject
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
        dayFirst = dayFirst || (numbers->first > 12 && numbers->second <= 12);
        monthFirst = monthFirst || (numbers->second > 12 && numbers->first <= 12);
    }
    if (dayFirst == monthFirst)
        return DayMonthOrder::Unknown;
    return dayFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

CsvRecord Parse_CSV_Line(const QStringList &fields, const CsvColumns &columns, const Core::CalendarLocale &locale,
                         StagedEvent *staged, DayMonthOrder order, bool *localeOrder)
{
    const QString subject = fields.value(columns.subject);
    const QString description = fields.value(columns.description);
    const bool writeSubject = !subject.isEmpty() && subject != u"Tavrin";
    if (!writeSubject && description.isEmpty())
        return CsvRecord::Empty;
    const QString dateText = fields.value(columns.startDate);
    if (dateText.trimmed().isEmpty())
        return CsvRecord::NoStartDate;
    const QDate date = readDate(dateText, locale, order, localeOrder);
    if (!isStorableDate(date))
        return CsvRecord::BadDate;

    QString text = writeSubject ? subject : QString();
    if (writeSubject && !description.isEmpty())
        text += QStringLiteral(" - ");
    text += description;
    if (staged)
        *staged = {date, text, locale.shortDate(date) + QStringLiteral("  -  ") + text};
    return CsvRecord::Staged;
}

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
    while (const std::optional<QStringList> record = dates.next())
        dateFields.append(record->value(columns.startDate));
    const DayMonthOrder order = dayMonthOrderOf(dateFields);
    dateFields.clear();

    while (const std::optional<QStringList> record = reader.next()) {
        StagedEvent event;
        switch (Parse_CSV_Line(*record, columns, locale, &event, order, &result.guessedDayMonthOrder)) {
        case CsvRecord::Staged: result.staged.append(std::move(event)); break;
        case CsvRecord::Empty: break;
        case CsvRecord::NoStartDate: ++result.skipped; break;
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

QByteArray csvExportBytes(const QList<Core::OverviewRecord> &records, const Core::CalendarLocale &locale,
                          bool isoDates)
{
    const QString time = QStringLiteral("12:00:00 AM");
    Core::ShortDates dates(locale);
    QString out;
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
        appendField(out, isoDates ? record.date.addDays(1).toString(Qt::ISODate) : dates(record.date.addDays(1)));
        out += u',';
        appendField(out, time);
        out += u"\r\n";
    }
    return Core::encodeText(out);
}

} // namespace Tavrin::Exchange
