// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_lib/file_day_text.h"

#include "core/dates.h"
#include "core/event_record.h"
#include "core/field_reader.h"
#include "core/text_files.h"

namespace Tavrin::Testing {

using namespace Core;

QString fileDayText(const QString &path, const QString &dayKey, bool *isYearly, std::optional<FileError> *error)
{
    if (error)
        error->reset();
    if (isYearly)
        *isYearly = false;
    ReadFailure failure = ReadFailure::Unreadable;
    const std::optional<QByteArray> read = readFileBytes(path, anyFileSize, &failure);
    if (!read) {
        if (error && failure != ReadFailure::Missing && failure != ReadFailure::NotRegular)
            *error = readError(path, failure);
        return {};
    }
    // Keys are compared as texts: a day key is ASCII, and only the same
    // ASCII bytes decode to it.
    const QByteArray day = dayKey.toUtf8();
    const QByteArray yearly = yearlyKey(dayKey).toUtf8();
    QByteArrayView result;
    ByteFieldReader reader(withoutByteOrderMark(*read));
    while (const std::optional<QByteArrayView> field = reader.nextView()) {
        // A record that is no entry ends the walk.
        const qsizetype eq = entryKeyEnd(*field);
        if (eq < 0) {
            if (error)
                *error = FileError{FileError::Code::Malformed, path};
            return decodeTextPart(result);
        }
        const QByteArrayView key = field->first(eq);
        if (key == yearly || key == day) {
            result = field->sliced(eq + 1);
            if (isYearly)
                *isYearly = key == yearly;
        }
    }
    if (reader.failed() && error)
        *error = FileError{FileError::Code::Malformed, path};
    return decodeTextPart(result);
}

} // namespace Tavrin::Testing
