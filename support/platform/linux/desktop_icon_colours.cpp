// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/desktop_icon_colours.h"

#include "core/colour_value.h"
#include "support/platform/linux/key_file.h"

#include <QColor>
#include <QStandardPaths>

#include <algorithm>

namespace Tavrin::Support::Linux {

namespace {

bool isFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
        && !name.contains(QChar(0));
}

// A picture mode with a picture: the common one, or one of a desktop's own
// (wallpaper0, wallpaper1, ... when wallpaper_common=0).
bool pcmanfmShowsPicture(const QHash<QString, QString> &group)
{
    static const QStringList pictureModes{QStringLiteral("stretch"), QStringLiteral("fit"),  QStringLiteral("crop"),
                                          QStringLiteral("center"),  QStringLiteral("tile"), QStringLiteral("screen")};
    if (!pictureModes.contains(group.value(QStringLiteral("wallpaper_mode"))))
        return false;
    for (auto it = group.constBegin(); it != group.constEnd(); ++it) {
        const QStringView key(it.key());
        if (!key.startsWith(u"wallpaper") || it.value().isEmpty())
            continue;
        const QStringView rest = key.mid(9);
        if (rest.isEmpty() || std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }))
            return true;
    }
    return false;
}

} // namespace

std::optional<qint32> colourFromHex(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (!trimmed.startsWith(u'#'))
        return std::nullopt; // QColor would also take names such as "red"
    const QColor colour = QColor::fromString(trimmed);
    if (!colour.isValid())
        return std::nullopt;
    return Core::colourValue(colour.red(), colour.green(), colour.blue());
}

std::optional<IconColours> pcmanfmIconColours(const QString &configFile)
{
    const auto group = readKeyFileGroup(configFile, QStringLiteral("*"));
    if (!group)
        return std::nullopt;
    return pcmanfmIconColours(*group);
}

IconColours pcmanfmIconColours(const QHash<QString, QString> &group)
{
    IconColours colours;
    // A missing key gives an empty string, which colourFromHex rejects, so the colour becomes 0.
    colours.text = colourFromHex(group.value(QStringLiteral("desktop_fg"))).value_or(0);
    // desktop_bg is the fill behind the picture; over a picture pcmanfm
    // draws its labels without a background.
    colours.back = pcmanfmShowsPicture(group) ? -1
                                              : colourFromHex(group.value(QStringLiteral("desktop_bg"))).value_or(0);
    return colours;
}

QString pcmanfmProfile(const QStringList &arguments)
{
    QString profile;
    // The last profile option wins. A separate name is consumed together with its option, and a
    // final "--profile" with nothing after it is ignored.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg.startsWith(QLatin1String("--profile=")))
            profile = arg.mid(10);
        else if ((arg == QLatin1String("--profile") || arg == QLatin1String("-p")) && i + 1 < arguments.size())
            profile = arguments.at(++i);
    }
    // The name becomes part of a path: one folder name or nothing.
    return isFolderName(profile) ? profile : QStringLiteral("default");
}

QString pcmanfmConfigFile(const QString &profile)
{
    // Checked here again because the name goes into the path and a caller may pass one that did
    // not come from pcmanfmProfile.
    if (!isFolderName(profile))
        return {};
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                  QStringLiteral("pcmanfm/%1/desktop-items-0.conf").arg(profile));
}

} // namespace Tavrin::Support::Linux
