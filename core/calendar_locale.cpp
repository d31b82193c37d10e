// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"

#include "core/dates.h"

#include <QList>

namespace Tavrin::Core {

namespace {

/// A locale format cut into its fields (runs of one letter) and the literal
/// text between them, quotes resolved.
struct FormatPiece {
    bool field = false;
    QString text;
};

QList<FormatPiece> splitFormat(const QString &format)
{
    QList<FormatPiece> pieces;
    const auto appendLiteral = [&pieces](QStringView text) {
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({false, QString()});
        pieces.last().text += text;
    };
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'\'') {
            // '' is a quote; 'text' is literal text.
            const qsizetype close = format.indexOf(u'\'', i + 1);
            if (close == i + 1) {
                appendLiteral(u"'");
                i += 2;
                continue;
            }
            const qsizetype end = close < 0 ? format.size() : close;
            appendLiteral(QStringView(format).sliced(i + 1, end - i - 1));
            i = close < 0 ? format.size() : close + 1;
            continue;
        }
        if (c.isLetter() && c.unicode() < 128) {
            qsizetype end = i;
            while (end < format.size() && format[end] == c)
                ++end;
            pieces.append({true, format.sliced(i, end - i)});
            i = end;
            continue;
        }
        appendLiteral(QStringView(format).sliced(i, 1));
        ++i;
    }
    return pieces;
}

/// The literal text between the first two fields of the format drawn from
/// the given letters, e.g. "/" in "dd/MM/yyyy" or ":" in "AP h:mm".
QString separatorBetween(const QString &format, QStringView letters, const QString &fallback)
{
    const QList<FormatPiece> pieces = splitFormat(format);
    const auto isWanted = [&letters](const FormatPiece &piece) {
        return piece.field && letters.contains(piece.text[0]);
    };
    for (qsizetype i = 0; i + 2 < pieces.size(); ++i) {
        if (isWanted(pieces[i]) && !pieces[i + 1].field && isWanted(pieces[i + 2]))
            return pieces[i + 1].text;
    }
    return fallback;
}

QString joinFormat(const QList<FormatPiece> &pieces)
{
    QString format;
    for (const FormatPiece &piece : pieces) {
        if (piece.field) {
            format += piece.text;
            continue;
        }
        bool plain = true;
        for (QChar c : piece.text)
            plain = plain && !c.isLetter() && c != u'\'';
        if (plain) {
            format += piece.text;
        } else {
            QString quoted = piece.text;
            quoted.replace(QStringLiteral("'"), QStringLiteral("''"));
            format += u'\'' + quoted + u'\'';
        }
    }
    return format;
}

} // namespace

CalendarLocale::CalendarLocale(QLocale locale)
    : m_locale(std::move(locale)), m_numbers(m_locale),
      m_dateSeparator(separatorBetween(m_locale.dateFormat(QLocale::ShortFormat), u"dMy", QStringLiteral("/"))),
      m_timeSeparator(separatorBetween(m_locale.timeFormat(QLocale::ShortFormat), u"hHms", QStringLiteral(":")))
{
    m_numbers.setNumberOptions(m_numbers.numberOptions() | QLocale::OmitGroupSeparator);
}

Qt::DayOfWeek CalendarLocale::firstDayOfWeek() const
{
    return m_locale.firstDayOfWeek();
}

QString CalendarLocale::dayName(int day, QLocale::FormatType format) const
{
    // The standalone form: the names stand alone in headers and titles.
    if (day < 1 || day > 7 || format < 0 || format >= nameFormats)
        return m_locale.standaloneDayName(day, format);
    QString &name = m_dayNames[std::size_t(format)][std::size_t(day - 1)];
    if (name.isNull())
        name = m_locale.standaloneDayName(day, format);
    return name;
}

QString CalendarLocale::monthName(int month, QLocale::FormatType format) const
{
    if (month < 1 || month > 12 || format < 0 || format >= nameFormats)
        return m_locale.standaloneMonthName(month, format);
    QString &name = m_monthNames[std::size_t(format)][std::size_t(month - 1)];
    if (name.isNull())
        name = m_locale.standaloneMonthName(month, format);
    return name;
}

QString CalendarLocale::monthNameWithDay(int month) const
{
    if (month < 1 || month > 12)
        return m_locale.monthName(month, QLocale::LongFormat);
    QString &name = m_monthNamesWithDay[std::size_t(month - 1)];
    if (name.isNull())
        name = m_locale.monthName(month, QLocale::LongFormat);
    return name;
}

QString CalendarLocale::number(qint64 value, int width) const
{
    QString digits = m_numbers.toString(value < 0 ? -value : value);
    const QString zero = m_numbers.zeroDigit();
    // A digit may take two UTF-16 units (outside the BMP): count in digits.
    const qsizetype unit = qMax<qsizetype>(zero.size(), 1);
    while (digits.size() / unit < width)
        digits.prepend(zero);
    return value < 0 ? m_numbers.negativeSign() + digits : digits;
}

QString CalendarLocale::dayOrdinal(int day) const
{
    const QString plain = number(day);
    switch (m_locale.language()) {
    case QLocale::English: return plain + Get_Day_Suffix(day);
    // The day with a full stop.
    case QLocale::German:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
    case QLocale::Finnish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Serbian:
    case QLocale::Hungarian:
    case QLocale::Latvian:
    case QLocale::Turkish: return plain + u'.';
    // Only the first of the month is an ordinal.
    case QLocale::French: return day == 1 ? plain + QStringLiteral("er") : plain;
    // The day with the counter for days.
    case QLocale::Japanese:
    case QLocale::Chinese: return plain + QStringLiteral("日");
    case QLocale::Korean: return plain + QStringLiteral("일");
    default: return plain;
    }
}

QString CalendarLocale::amText() const
{
    return m_locale.language() == QLocale::English ? QStringLiteral("AM") : m_locale.amText();
}

QString CalendarLocale::pmText() const
{
    return m_locale.language() == QLocale::English ? QStringLiteral("PM") : m_locale.pmText();
}

QString CalendarLocale::dateSeparator() const
{
    return m_dateSeparator;
}

QString CalendarLocale::timeSeparator() const
{
    return m_timeSeparator;
}

QString CalendarLocale::shortDateFormat() const
{
    QList<FormatPiece> pieces = splitFormat(m_locale.dateFormat(QLocale::ShortFormat));
    for (FormatPiece &piece : pieces) {
        if (piece.field && piece.text[0] == u'y')
            piece.text = QStringLiteral("yyyy");
    }
    return joinFormat(pieces);
}

QString CalendarLocale::shortDate(QDate date) const
{
    return m_locale.toString(date, shortDateFormat());
}

QDate CalendarLocale::parseShortDate(const QString &text) const
{
    const QString trimmed = text.trimmed();
    const QString format = shortDateFormat();
    QDate date = m_locale.toDate(trimmed, format);
    if (date.isValid())
        return date;
    // Written by hand or by another program, days and months may come
    // without their leading zero: single-letter fields take one or two digits.
    QList<FormatPiece> pieces = splitFormat(format);
    for (FormatPiece &piece : pieces) {
        if (piece.field && (piece.text == u"dd" || piece.text == u"MM"))
            piece.text.truncate(1);
    }
    return m_locale.toDate(trimmed, joinFormat(pieces));
}

QString CalendarLocale::longDate(QDate date) const
{
    return m_locale.toString(date, QLocale::LongFormat);
}

QString CalendarLocale::dateTime(const QDateTime &dateTime) const
{
    // Short date and long time, as the general form shows them, without the
    // time zone that Qt's long time form carries.
    QList<FormatPiece> pieces;
    for (const FormatPiece &piece : splitFormat(m_locale.timeFormat(QLocale::LongFormat))) {
        if (piece.field && piece.text[0] == u't')
            continue;
        if (!piece.field && !pieces.isEmpty() && !pieces.last().field)
            pieces.last().text += piece.text;
        else
            pieces.append(piece);
    }
    // What stood around the zone goes with it: "(t)", " t".
    if (!pieces.isEmpty() && !pieces.last().field) {
        QString &tail = pieces.last().text;
        tail = tail.trimmed();
        if (tail.endsWith(u"()"))
            tail = tail.chopped(2).trimmed();
    }
    if (!pieces.isEmpty() && !pieces.first().field)
        pieces.first().text = pieces.first().text.trimmed();
    return m_locale.toString(dateTime.date(), shortDateFormat()) + u' '
        + m_locale.toString(dateTime.time(), joinFormat(pieces));
}

} // namespace Tavrin::Core
