// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a theme pack's details file and every month's
// details out of it.
#include "core/text_files.h"
#include "core/theme_details.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = Tavrin::Core::decodeText(bytes);
    for (int month = 0; month <= 13; ++month) {
        const std::optional<QString> details = Tavrin::Core::findMonthDetails(text, month);
        if (!details)
            break;
        const auto parsed = Tavrin::Core::parseThemeDetails(*details);
        for (int part = 0; part < 3; ++part) {
            const auto number = Tavrin::Core::themeDetailsPart(*details, part);
            // The whole and its parts must agree.
            if (parsed
                && (!number
                    || *number
                        != (part == 0       ? parsed->boxStyle
                                : part == 1 ? parsed->position
                                            : parsed->displayMode)))
                __builtin_trap();
        }
    }
    return 0;
}
