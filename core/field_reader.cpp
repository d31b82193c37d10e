// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_reader.h"

namespace Tavrin::Core {

// Drains a FieldReader into owned strings; a malformed field also ends the loop, so failed() tells
// the two apart.
QList<QString> readFields(QStringView text, bool *ok)
{
    QList<QString> fields;
    FieldReader reader(text);
    while (std::optional<QString> field = reader.next())
        fields.append(std::move(*field));
    if (ok)
        *ok = !reader.failed();
    return fields;
}

} // namespace Tavrin::Core
