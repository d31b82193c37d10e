// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrin::Support::Linux {

/// The keys of one group of a key file (.desktop files, pcmanfm's desktop
/// configuration): raw values as written, after the first '=' with the
/// spaces around it removed. A key given twice keeps its last value.
/// Nothing when the file cannot be read; an empty table when the group is
/// missing. QSettings is not used because it rewrites quoting and commas.
[[nodiscard]] std::optional<QHash<QString, QString>> readKeyFileGroup(const QString &path, const QString &group);

/// The same from the file's bytes (UTF-8).
[[nodiscard]] QHash<QString, QString> parseKeyFileGroup(const QByteArray &bytes, const QString &group);

/// A string value of a key file with its escapes (\s \n \t \r \\) resolved.
[[nodiscard]] QString unescapeKeyFileValue(const QString &raw);
/// The escaped form of a string value: backslashes doubled and control
/// characters written as escapes, so that it stays on one line.
[[nodiscard]] QString escapeKeyFileValue(const QString &text);

/// The arguments of an unescaped Exec value: double-quoted arguments with
/// their \" \` \$ \\ escapes, unquoted ones split at spaces, "%%" as "%".
/// Nothing when a quote is left open.
[[nodiscard]] std::optional<QStringList> splitExecValue(const QString &exec);
/// One argument quoted for an Exec value (before the key-file escaping).
[[nodiscard]] QString quoteExecArgument(const QString &argument);

} // namespace Tavrin::Support::Linux
