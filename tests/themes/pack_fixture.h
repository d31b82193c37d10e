// SPDX-License-Identifier: GPL-3.0-or-later
// An App around a temporary program folder (inside a scratch folder, so that
// tests can watch what lies next to it), with settings in memory, scripted
// message boxes, a clock on 5 March 2002 and the recording wallpaper service.
#pragma once

#include "support_lib/app_doubles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include <initializer_list>

namespace Tavrin::Testing {

struct PackFixture : TemporaryFolder, AppDoubles<> {
    PackFixture() : AppDoubles(programFolderIn(folder))
    {
        app.wallpaper = &wallpaper;
        app.state.Pack_Name = QStringLiteral("Default");
        app.state.Use_Themes = 1;
        app.state.Use_Theme_Style = 1;
        app.state.Use_Theme_Pos = 1;
    }

    static QString programFolderIn(const QTemporaryDir &dir)
    {
        const QString path = dir.filePath(QStringLiteral("home"));
        QDir().mkpath(path);
        return path;
    }

    QString packPath(const QString &pack) const { return app.programFolder + u'/' + pack; }
    QString filePath(const QString &pack, const QString &name) const { return packPath(pack) + u'/' + name; }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    /// A small picture, saved in the format its suffix names.
    static bool writePicture(const QString &path, QColor colour = Qt::darkCyan)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path);
    }

    /// A pack folder with the details text and JPEGs of the months given.
    bool makePack(const QString &pack, const QByteArray &details, std::initializer_list<int> jpgMonths = {})
    {
        if (!QDir().mkpath(packPath(pack)) || !writeFile(filePath(pack, QStringLiteral("settings.ini")), details))
            return false;
        for (int month : jpgMonths) {
            if (!writePicture(filePath(pack, QString::number(month) + QStringLiteral(".jpg"))))
                return false;
        }
        return true;
    }

    /// The scratch folder; the program folder is "home" inside it.
    QTemporaryDir &scratch = folder;
};

} // namespace Tavrin::Testing
