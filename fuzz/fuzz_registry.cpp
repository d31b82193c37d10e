// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the registry store's files: a root file of the
// store and a configuration file named as the root. Reads never fail loudly;
// a value written reads back, and writing it again leaves the file alone.
#include "support/registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using namespace Tavrin::Support;

namespace {

// Feeds the same input bytes to two files, the backend's own HKCU root file and a separate
// profile.ini, and runs typed reads and writes over each. Reads of the raw input have their
// results thrown away, since only surviving them matters. A write that reports Done must then read
// back as written, or check traps; a write that reports anything else is accepted. The folder and
// the backend are static and shared by all runs, so put has to overwrite both files before they
// are used.
void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Truncate drops what the previous run left in the file; a short write is reported as false.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same result as an empty one.
QByteArray get(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static IniRegistryBackend backend(dir.filePath(QStringLiteral("registry")));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString key = QStringLiteral("Software\\Tavrin");

    // The store's own root file.
    const QString root = backend.fileOf(RegRoot::CurrentUser);
    // The folder must exist before put, since QFile creates a file but not its parent folders.
    check(QDir().mkpath(backend.folder()) && put(root, bytes));
    QVariant result;
    for (const char *type : {"S", "B", "D"})
        (void)Get_Reg_Value(QStringLiteral("HKCU"), key, QStringLiteral("Value"), QString::fromLatin1(type),
                            QVariant(), result, backend);
    if (Set_Reg_Value(QStringLiteral("HKCU"), key, QStringLiteral("Number"), QStringLiteral("D"), 1234, backend)
        == RegStatus::Done) {
        check(Get_Reg_Value(QStringLiteral("HKCU"), key, QStringLiteral("Number"), QStringLiteral("D"), 0, result,
                            backend)
              == RegStatus::Done);
        check(result.toInt() == 1234);
    }

    // A configuration file named as the root.
    const QString profile = dir.filePath(QStringLiteral("profile.ini"));
    check(put(profile, bytes));
    (void)Get_Reg_Value(profile, QStringLiteral("Settings"), QStringLiteral("Style"), QStringLiteral("S"),
                        QStringLiteral("d"), result, backend);
    (void)Get_Reg_Value(profile, QStringLiteral("Settings"), QStringLiteral("Style"), QStringLiteral("D"), 0,
                        result, backend);
    const QString text = QStringLiteral("Sea, Sand");
    if (Set_Reg_Value(profile, QStringLiteral("Section"), QStringLiteral("Name"), QStringLiteral("S"), text, backend)
        == RegStatus::Done) {
        check(Get_Reg_Value(profile, QStringLiteral("Section"), QStringLiteral("Name"), QStringLiteral("S"), QString(),
                            result, backend)
              == RegStatus::Done);
        check(result.toString() == text);
        const QByteArray written = get(profile);
        check(Set_Reg_Value(profile, QStringLiteral("Section"), QStringLiteral("Name"), QStringLiteral("S"), text,
                            backend)
              == RegStatus::Done);
        // Compares the whole file, so writing an equal value again may not reorder or reformat
        // anything in it.
        check(get(profile) == written);
    }
    return 0;
}
