// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/wallpaper.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

namespace Tavrin::Support::Linux {

/// The plain X11 wallpaper: a pixmap of the laid-out picture as the root
/// window's background, published in _XROOTPMAP_ID and ESETROOT_PMAP_ID for
/// programs that draw on it. X keeps neither the path nor the layout, so
/// both are kept in a small file of ours and read back from it while the
/// root still shows our pixmap.
class RootPixmapWallpaperService final : public WallpaperService {
public:
    /// display: the X display, empty for $DISPLAY. storeFile: where the
    /// path and layout are kept, empty for Tavrin's config folder.
    /// monitors: the monitors' rectangles in root pixels; empty for the
    /// screens Qt knows on this display, or else the whole root.
    explicit RootPixmapWallpaperService(QString display = {}, QString storeFile = {}, QList<QRect> monitors = {});

    [[nodiscard]] QString backendName() const override { return QStringLiteral("root-pixmap"); }
    [[nodiscard]] bool isSupported() const override;
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] QString lastError() const override { return m_lastError; }
    /// Both properties as they are, and a copy of the pixmap when its
    /// setter left it to be freed by the next one (both properties naming
    /// it); the copy lives as long as the snapshot, or on the root after
    /// restore(). Nothing when the display cannot be reached.
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;

    [[nodiscard]] QString storeFile() const { return m_storeFile; }

    /// What the state file records of the last picture set.
    struct Record {
        QString path;
        WallpaperLayout layout = WallpaperLayout::Centre;
        quint32 pixmap = 0;
    };
    /// The record in a state file; nothing when there is none, or when the
    /// file is not a regular file of a few kilobytes.
    [[nodiscard]] static std::optional<Record> readStore(const QString &file);

    /// The root's picture: on black, the picture on each monitor centred
    /// (cut when larger), tiled from the monitor's corner, or stretched over it.
    [[nodiscard]] static QImage compose(const QImage &picture, WallpaperLayout layout, QSize rootSize,
                                        const QList<QRect> &monitors);

    /// Rows first to first + count - 1 of a picture (counted from the top),
    /// or a null image when they cannot be had.
    using PictureRows = std::function<QImage(int first, int count)>;
    /// The rows top to top + height - 1 of what compose() gives for a
    /// picture of pictureSize, drawn from only the picture rows they show.
    [[nodiscard]] static QImage composeBand(const PictureRows &picture, QSize pictureSize, WallpaperLayout layout,
                                            QSize rootSize, const QList<QRect> &monitors, int top, int height);

private:
    static const QString storeGroup;
    [[nodiscard]] static bool storeFileUsable(const QString &file);
    bool store(const QString &path, WallpaperLayout layout, quint32 pixmap);

    QString m_display;
    QString m_storeFile;
    QList<QRect> m_monitors;
    mutable std::optional<bool> m_reachable;
    QString m_lastError;
};

} // namespace Tavrin::Support::Linux
