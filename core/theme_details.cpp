// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/theme_details.h"

#include "core/field_reader.h"
#include "core/settings.h"

namespace Tavrin::Core {

namespace {

// Line breaks in a stretch of text, CR LF counting once.
int lineBreaks(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++count;
        } else if (text[i] == u'\r') {
            ++count;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        }
    }
    return count;
}

} // namespace

std::optional<qint16> themeDetailsPart(QStringView details, int part)
{
    if (part < 0)
        return std::nullopt;
    qsizetype start = 0;
    for (int i = 0; i < part; ++i) {
        const qsizetype dash = details.indexOf(u'-', start);
        if (dash < 0)
            return std::nullopt;
        start = dash + 1;
    }
    const qsizetype end = details.indexOf(u'-', start);
    const QStringView text = details.sliced(start, (end < 0 ? details.size() : end) - start).trimmed();
    return int16FromText(text);
}

std::optional<ThemeDetails> parseThemeDetails(QStringView details)
{
    const auto style = themeDetailsPart(details, 0);
    const auto position = themeDetailsPart(details, 1);
    const auto mode = themeDetailsPart(details, 2);
    if (!style || !position || !mode)
        return std::nullopt;
    return ThemeDetails{*style, *position, *mode};
}

std::optional<QString> findMonthDetails(QStringView fileText, int month)
{
    // The shared reader passes over blank lines between records, but in a
    // details file a blank line is an empty field, which has no "=" and so
    // makes the file unreadable. Blank lines show as two line breaks between
    // one field's end and the next one's start (one before the first field).
    FieldReader reader(fileText);
    const QChar *base = fileText.data();
    qsizetype previousEnd = 0;
    int allowedBreaks = 0;
    QString result;
    while (const std::optional<QStringView> field = reader.nextView()) {
        const qsizetype start = field->data() - base;
        if (lineBreaks(fileText.sliced(previousEnd, start - previousEnd)) > allowedBreaks)
            return std::nullopt;
        previousEnd = start + field->size();
        allowedBreaks = 1;

        const qsizetype eq = field->indexOf(u'=');
        if (eq < 0)
            return std::nullopt;
        const std::optional<qint16> key = int16FromText(field->left(eq).trimmed());
        if (!key)
            return std::nullopt;
        if (*key == month)
            result = field->sliced(eq + 1).toString();
    }
    if (reader.failed())
        return std::nullopt;
    // A blank line at the very end is an empty field as well; the last line's
    // own break is not.
    if (lineBreaks(fileText.sliced(previousEnd)) > allowedBreaks)
        return std::nullopt;
    return result;
}

} // namespace Tavrin::Core
