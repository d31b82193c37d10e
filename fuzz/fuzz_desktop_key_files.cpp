// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the desktop's key files: pcmanfm's desktop
// configuration (its icon label colours) and an autostart entry (its type,
// hidden flag and command line). An argument quoted and escaped for an Exec
// line must read back as itself.
#include "support/platform/linux/desktop_icon_colours.h"
#include "support/platform/linux/key_file.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Tavrin::Support::Linux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const IconColours colours = pcmanfmIconColours(parseKeyFileGroup(bytes, QStringLiteral("*")));
    if (colours.back < -1 || colours.back > 0xffffff || colours.text < 0 || colours.text > 0xffffff)
        __builtin_trap();

    const auto entry = parseKeyFileGroup(bytes, QStringLiteral("Desktop Entry"));
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it)
        (void)splitExecValue(unescapeKeyFileValue(it.value()));

    const QString argument = QString::fromUtf8(bytes);
    const QByteArray line = "[Desktop Entry]\nExec=" + escapeKeyFileValue(quoteExecArgument(argument)).toUtf8() + "\n";
    const auto back = splitExecValue(
        unescapeKeyFileValue(parseKeyFileGroup(line, QStringLiteral("Desktop Entry")).value(QStringLiteral("Exec"))));
    if (!back || back->size() != 1 || back->constFirst() != argument)
        __builtin_trap();
    return 0;
}
