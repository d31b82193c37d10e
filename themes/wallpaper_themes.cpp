// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/wallpaper_themes.h"

#include "core/theme_details.h"
#include "support/first_frame.h"
#include "themes/default_pack.h"
#include "themes/theme_pack.h"

namespace Tavrin::Themes {

namespace {

// The month's details as numbers, or nothing when the month has no usable
// theme (the lookup failed and said so, or the details are empty or not
// three numbers, which is not worth a message).
std::optional<Core::ThemeDetails> monthTheme(Support::App &app, const QString &pack, qint16 month)
{
    const std::optional<QString> details = Get_Paper_Details(app, month, pack);
    if (!details)
        return std::nullopt;
    return Core::parseThemeDetails(*details);
}

void takeStyleAndPosition(Support::App &app, const Core::ThemeDetails &theme)
{
    if (app.state.Use_Theme_Style == 1)
        app.state.Theme_Style = theme.boxStyle;
    if (app.state.Use_Theme_Pos == 1)
        app.state.Theme_Pos = theme.position;
}

qint16 chosenMode(const Support::App &app, const Core::ThemeDetails &theme)
{
    return app.state.Use_Other_Display_Mode ? app.state.Other_Display_Mode : theme.displayMode;
}

void setMonthWallpaper(Support::App &app, const QString &pack, qint16 month, const Core::ThemeDetails &theme)
{
    const std::optional<QString> path = Get_Paper_Path(app, pack, month);
    if (!path)
        return;
    // Set every time, also when the picture is already shown: another
    // program may have changed the desktop since.
    Set_Wallpaper(app, *path, chosenMode(app, theme));
}

} // namespace

void Get_Wallpaper_Stuff(Support::App &app, const QString &pack)
{
    if (app.state.Use_Themes == 0)
        return;
    const auto month = static_cast<qint16>(app.clock.today().month());
    const std::optional<Core::ThemeDetails> theme = monthTheme(app, pack, month);
    if (!theme)
        return;
    takeStyleAndPosition(app, *theme);
    setMonthWallpaper(app, pack, month, *theme);
}

void getWallpaperStuffAtStart(Support::App &app, const QString &pack, QWidget *window)
{
    if (app.state.Use_Themes == 0)
        return;
    if (pack == kDefaultPackName)
        (void)beginDefaultPack(app.programFolder);
    const auto month = static_cast<qint16>(app.clock.today().month());
    const std::optional<Core::ThemeDetails> theme = monthTheme(app, pack, month);
    if (!theme)
        return;
    takeStyleAndPosition(app, *theme);
    // Decoding the JPEG and handing the picture to the desktop would hold
    // the calendar's first frame back.
    Support::afterFirstFrame(window, [&app, pack, month, theme = *theme] {
        if (app.state.Use_Themes == 0 || app.state.Pack_Name != pack || app.clock.today().month() != month)
            return;
        drawDefaultPackPicture(app.programFolder, pack, month);
        setMonthWallpaper(app, pack, month, theme);
    });
}

void Preview_Wallpaper_Stuff(Support::App &app, const QString &pack, qint16 month)
{
    const std::optional<Core::ThemeDetails> theme = monthTheme(app, pack, month);
    if (!theme)
        return;
    takeStyleAndPosition(app, *theme);
    const QString currentPath = currentWallpaperPath(app, QStringLiteral("NONE"));
    const std::optional<QString> path = Get_Paper_Path(app, pack, month);
    if (!path)
        return;
    const qint16 currentLayout = currentWallpaperLayout(app);
    // The pack's own mode is compared even when another mode is in use, so a
    // tiled month (layout value 0, mode 1) is always set again.
    if (*path != currentPath || theme->displayMode != currentLayout)
        Set_Wallpaper(app, *path, chosenMode(app, *theme));
}

QString wallpaperStyleWord(qint16 mode)
{
    if (mode < 0 || mode > 2)
        return QString();
    return QString::fromLatin1(Support::layoutWord(&Support::LayoutWords::styleWord, Support::WallpaperLayout(mode)));
}

void Set_Wallpaper(Support::App &app, const QString &path, qint16 mode)
{
    Change_Wallpaper(app, path, wallpaperStyleWord(mode));
}

void Change_Wallpaper(Support::App &app, const QString &path, const QString &styleWord)
{
    if (!app.wallpaper)
        return;
    // Any other word than the table's stretches, the empty one included.
    const Support::WallpaperLayout layout =
        Support::layoutOfWord(&Support::LayoutWords::styleWord, styleWord).value_or(Support::WallpaperLayout::Stretch);
    // A desktop that refuses the picture keeps what it had; the wallpaper
    // service logs why, nothing is shown.
    (void)app.wallpaper->setWallpaper(path, layout);
}

QString currentWallpaperPath(const Support::App &app, const QString &defaultPath)
{
    if (!app.wallpaper)
        return defaultPath;
    const std::optional<Support::WallpaperState> state = app.wallpaper->current();
    return state ? state->path : defaultPath;
}

qint16 currentWallpaperLayout(const Support::App &app)
{
    if (!app.wallpaper)
        return 0;
    const std::optional<Support::WallpaperState> state = app.wallpaper->current();
    if (!state)
        return 0;
    return Support::wallpaperStyleValue(state->layout).toShort();
}

} // namespace Tavrin::Themes
