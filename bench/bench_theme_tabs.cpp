// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the Style and Position and the Wallpaper tabs as the dialog does
// when it opens (pack list, theme boxes, the chosen pack's month, the
// desktop's picture on the preview's screen), with 50 packs of 1280 x 800
// pictures next to the program, themes on, and a 1280 x 800 bitmap as the
// desktop's wallpaper.
#include "offscreen_main.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/app.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/wallpaper.h"
#include "support/twips.h"
#include "support_lib/app_doubles.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Tavrin;

namespace {

// The seed alone decides the picture, so each run makes the same files. Seed 3 gives a gradient
// from hue 21 to hue 39, and the remainder by 360 keeps hues in the range fromHsv takes.
QImage photo(int seed)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1280, 800);
    gradient.setColorAt(0, QColor::fromHsv(seed * 7 % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(seed * 13 % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    // The blocks are 80 by 40 and start below 1200 and 760, so they stay inside the 1280 by 800
    // picture. The seed shifts them sideways only.
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 97 + seed) % 1200, (i * 53) % 760, 80, 40, QColor::fromHsv(i * 9 % 360, 120, 200));
    return image;
}

struct Folder {
    Folder()
    {
        const QByteArray details = "1=1-0-2\r\n2=1-0-2\r\n3=0-4-1\r\n4=1-0-2\r\n5=1-0-2\r\n6=1-0-2\r\n7=1-0-2\r\n"
                                   "8=1-0-2\r\n9=1-0-2\r\n10=1-0-2\r\n11=1-0-2\r\n12=1-0-2\r\n";
        // The seeds run from 1 to 600 without a repeat: pack 0 ends with 12 and pack 1 starts with
        // 13.
        for (int pack = 0; pack < 50; ++pack) {
            const QString path = dir.filePath(QStringLiteral("Pack%1").arg(pack, 2, 10, QLatin1Char('0')));
            QDir().mkpath(path);
            QFile file(path + QStringLiteral("/settings.ini"));
            if (file.open(QIODevice::WriteOnly))
                file.write(details);
            for (int month = 1; month <= 12; ++month)
                photo(pack * 12 + month).save(path + QStringLiteral("/%1.jpg").arg(month), "JPG", 85);
        }
        // The bitmap lies beside Pack07's own 3.jpg but shows another picture: its seed is 3,
        // while that file's is 7 * 12 + 3 = 87.
        wallpaperPath = dir.filePath(QStringLiteral("Pack07/3.bmp"));
        photo(3).save(wallpaperPath, "BMP");
    }
    QTemporaryDir dir;
    QString wallpaperPath;
};

void BM_LoadThemeTabs(benchmark::State &state)
{
    // Static, because the benchmark function may be called several times and drawing and encoding
    // 600 pictures should happen once. The folder lasts until the program exits.
    static Folder folder;
    Testing::AppDoubles<> doubles(folder.dir.path());
    doubles.wallpaper.setCurrent(Support::WallpaperState{folder.wallpaperPath, Support::WallpaperLayout::Tile});
    Support::App &app = doubles.app;
    app.wallpaper = &doubles.wallpaper;
    // The choices are set directly in the app's state, before any tab exists. Pack_Name has to
    // match a folder made above, here the one that also holds the wallpaper.
    app.state.Use_Themes = 1;
    app.state.Use_Theme_Style = 1;
    app.state.Use_Theme_Pos = 1;
    app.state.Pack_Name = QStringLiteral("Pack07");
    for (auto _ : state) {
        // A new dialog for each pass, so no tab starts with what an earlier one loaded. It is
        // never shown, and both building it and destroying it, with the frames it owns, are timed.
        QWidget dialog;
        auto *styleFrame = new QFrame(&dialog);
        auto *paperFrame = new QFrame(&dialog);
        Support::setTwipsGeometry(styleFrame, {225, 765, 5145, 3840});
        Support::setTwipsGeometry(paperFrame, {225, 765, 5145, 3840});
        auto *styleTab = new SettingsDialog::StylePositionTab(app, styleFrame);
        auto *paperTab = new SettingsDialog::WallpaperTab(app, paperFrame);
        // The wallpaper tab is given the style tab before any of the loading calls below run.
        paperTab->setStylePositionTab(styleTab);
        styleTab->Setup_Set_Position(0);
        styleTab->Small_Preview();
        paperTab->Get_Papers();
        paperTab->Get_Themes();
        styleTab->Get_Wallpaper();
        styleTab->Preview_Position();
        benchmark::DoNotOptimize(styleTab->Pos_Preview_Img);
    }
    // Checked once after the loop, so it adds nothing to the timing. A message in any pass marks
    // the whole run as failed.
    if (!doubles.prompter.messages().empty())
        state.SkipWithError("a message was shown");
}
BENCHMARK(BM_LoadThemeTabs)->Unit(benchmark::kMillisecond);

} // namespace

TAVRIN_BENCHMARK_OFFSCREEN_MAIN();
