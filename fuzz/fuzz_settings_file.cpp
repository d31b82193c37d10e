// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the settings file. What it reads it writes back
// unchanged; a write changes its key and no other, and any key that can be
// written (slashes and inner spaces included) reads back as written.
#include "core/settings_file.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Tavrin::Core;

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkOthersKept(const SettingsFile &before, const SettingsFile &after, const QString &section, const QString &key)
{
    for (const auto &[s, k] : before.keys()) {
        if (s != section || k != key)
            check(after.value(s, k) == before.value(s, k));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SettingsFile file(bytes);
    check(file.bytes() == bytes);

    // Writing back every value read changes nothing.
    SettingsFile same = file;
    for (const auto &[section, key] : file.keys())
        check(!same.setValue(section, key, *file.value(section, key)));
    check(same.bytes() == bytes);

    // The input's own text as a new key, a section with a slash and a value.
    const QString text = QString::fromUtf8(bytes);
    const qsizetype cut = text.size() / 3;
    // The cuts may split a surrogate pair; a lone surrogate has no UTF-8 form,
    // so each part is taken as the text it writes as.
    const auto whole = [](const QString &part) { return QString::fromUtf8(part.toUtf8()); };
    const QString key = whole(text.left(cut)).trimmed();
    const QString section = QStringLiteral("A/B ") + whole(text.mid(cut, cut)).trimmed();
    const QString value = whole(text.mid(2 * cut));
    SettingsFile changed = file;
    if (changed.setValue(section, key, value)) {
        const SettingsFile reread(changed.bytes());
        check(reread.value(section, key) == value);
        checkOthersKept(file, reread, section, key);
    } else {
        check(!SettingsFile::isStorable(section, key) || file.value(section, key) == value);
    }

    // A new value for a key the file has.
    if (!file.keys().isEmpty()) {
        const auto [firstSection, firstKey] = file.keys().front();
        SettingsFile edited = file;
        if (edited.setValue(firstSection, firstKey, value)) {
            const SettingsFile reread(edited.bytes());
            check(reread.value(firstSection, firstKey) == value);
            checkOthersKept(file, reread, firstSection, firstKey);
        } else {
            // A key read from a line need not be one that can be written.
            check(!SettingsFile::isStorable(firstSection, firstKey) || file.value(firstSection, firstKey) == value);
        }
    }
    return 0;
}
