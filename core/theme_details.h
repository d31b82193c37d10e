// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Tavrin::Core {

/// What a theme pack gives one month: box style (0 thin, 1 square), position
/// code and wallpaper display mode (0 centred, 1 tiled, 2 stretched).
struct ThemeDetails {
    qint16 boxStyle = 0;
    qint16 position = 0;
    qint16 displayMode = 0;

    friend bool operator==(const ThemeDetails &, const ThemeDetails &) = default;
};

/// One of the three numbers of a month's details text "style-position-mode":
/// part 0 before the first "-", part 1 between the first and the second,
/// part 2 after the second (up to a third "-", if any). A part with a
/// fraction is rounded to the nearest integer, ties to even. Nothing when the
/// part is missing or is not a 16-bit number.
[[nodiscard]] std::optional<qint16> themeDetailsPart(QStringView details, int part);

/// All three numbers of a details text; nothing when any of them is missing
/// or not a number (the month then has no theme).
[[nodiscard]] std::optional<ThemeDetails> parseThemeDetails(QStringView details);

/// The details of a month in the decoded text of a pack's "settings.ini".
/// The file is a sequence of quoted fields, each key "=" details, the key a
/// month number compared as a number; the text after the first "=" of the
/// last field whose key is the month is the result, the empty text when no
/// field names the month. Nothing when the file cannot be read as such: a
/// field without "=" (a blank line reads as an empty field, so it is one), a
/// key that is not a number, or a quote that is never closed.
[[nodiscard]] std::optional<QString> findMonthDetails(QStringView fileText, int month);

} // namespace Tavrin::Core
