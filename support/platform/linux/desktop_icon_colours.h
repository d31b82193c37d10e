// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Tavrin::Support::Linux {

/// The colours of the desktop's icon labels, in blue-green-red order.
struct IconColours {
    qint32 back = 0;
    qint32 text = 0;
    friend bool operator==(const IconColours &, const IconColours &) = default;
};

/// A "#rrggbb" colour (or its 3, 9 and 12 digit forms) as a blue-green-red
/// value; nothing for any other text.
[[nodiscard]] std::optional<qint32> colourFromHex(QStringView text);

/// The label colours pcmanfm's desktop keeps in a desktop-items file: text
/// from "desktop_fg", background from "desktop_bg" (group "*"), or -1 (no
/// background) while a picture is shown. A colour the file does not hold,
/// or holds in a form we cannot read, stays 0; nothing when the file cannot
/// be read.
[[nodiscard]] std::optional<IconColours> pcmanfmIconColours(const QString &configFile);
/// The same from the keys of that group.
[[nodiscard]] IconColours pcmanfmIconColours(const QHash<QString, QString> &group);

/// The profile a pcmanfm command line names ("--profile NAME",
/// "--profile=NAME", "-p NAME"); "default" when it names none, or names
/// something that is not a single folder name.
[[nodiscard]] QString pcmanfmProfile(const QStringList &arguments);

/// The desktop-items file of a profile for the first monitor: the user's
/// own, else the system's; empty when neither exists.
[[nodiscard]] QString pcmanfmConfigFile(const QString &profile);

/// GNOME's desktop-icons extension, when its settings schema is installed:
/// black text when it asks for dark text in labels, white otherwise, and 0 as
/// background (it keeps no background colour). Nothing without the schema.
[[nodiscard]] std::optional<IconColours> dingIconColours();

} // namespace Tavrin::Support::Linux
