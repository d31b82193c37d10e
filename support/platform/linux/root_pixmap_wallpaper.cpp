// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/root_pixmap_wallpaper.h"

#include "support/bitmap_rows.h"
#include "support/platform/linux/xcb_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Tavrin::Support::Linux {

namespace {

// The most a band of the root takes while it is drawn.
constexpr int kBandBytes = 256 * 1024;

xcb_pixmap_t pixmapProperty(xcb_connection_t *c, xcb_window_t root, xcb_atom_t property)
{
    XcbReply reply(xcb_get_property_reply(c, xcb_get_property(c, 0, root, property, XCB_ATOM_PIXMAP, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32
        || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_pixmap_t *>(xcb_get_property_value(reply.get()));
}

xcb_visualtype_t *rootVisual(const xcb_screen_t *screen)
{
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                return v.data;
        }
    }
    return nullptr;
}

int bitsPerPixel(xcb_connection_t *c, int depth)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth)
            return f.data->bits_per_pixel;
    }
    return 0;
}

// The picture in the server's pixel form, or a null image when the root
// visual is one we do not write (only true-colour 24/32 and 16 bit).
QImage toServerFormat(xcb_connection_t *c, const xcb_screen_t *screen, const QImage &image)
{
    const xcb_visualtype_t *visual = rootVisual(screen);
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return {};
    const int bpp = bitsPerPixel(c, screen->root_depth);
    QImage out;
    if (bpp == 32 && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff)
        out = image.convertToFormat(QImage::Format_RGB32);
    else if (bpp == 16 && visual->red_mask == 0xf800 && visual->green_mask == 0x07e0 && visual->blue_mask == 0x1f)
        out = image.convertToFormat(QImage::Format_RGB16);
    else
        return {};
    // QImage holds pixels in host order; a server of the other order wants
    // them swapped.
    const bool hostLsb = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    const bool serverLsb = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    if (hostLsb != serverLsb) {
        for (int y = 0; y < out.height(); ++y) {
            uchar *line = out.scanLine(y);
            const int step = bpp / 8;
            for (int x = 0; x < out.width(); ++x)
                std::reverse(line + x * step, line + (x + 1) * step);
        }
    }
    return out;
}

// Errors of unchecked requests arrive as events; a round trip makes sure
// every one of ours has been answered.
bool noErrors(xcb_connection_t *c)
{
    XcbReply sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    bool ok = sync != nullptr;
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        if (event->response_type == 0)
            ok = false;
        std::free(event);
    }
    return ok && !xcb_connection_has_error(c);
}

// Puts the image into the pixmap's rows from top on.
bool putImage(xcb_connection_t *c, xcb_pixmap_t pixmap, xcb_gcontext_t gc, int depth, const QImage &image, int top)
{
    // Rows per request, kept under the server's request limit (in 4-byte
    // units; xcb enables big requests where the server has them).
    const quint64 maxBytes = quint64(xcb_get_maximum_request_length(c)) * 4;
    const quint64 stride = quint64(image.bytesPerLine());
    const quint64 budget = std::min<quint64>(maxBytes > 64 ? maxBytes - 64 : 0, 4u << 20);
    const int rowsPerRequest = int(std::max<quint64>(1, budget / stride));
    if (stride > budget)
        return false;
    for (int y = 0; y < image.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, image.width(), rows, 0, top + y, 0, depth,
                      uint32_t(stride * rows), image.constScanLine(y));
    }
    return true;
}

// A pixmap, as opposed to a window or nothing at all: both are drawables
// with a geometry, only a window has window attributes.
bool isPixmap(xcb_connection_t *c, xcb_drawable_t id)
{
    xcb_generic_error_t *error = nullptr;
    XcbReply geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), &error));
    std::free(error);
    if (!geometry)
        return false;
    error = nullptr;
    XcbReply attributes(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), &error));
    std::free(error);
    return !attributes;
}

// The pixmap a previous setter left retained for good: both properties
// naming the same pixmap is the convention for "free me when replacing".
// Freeing it ends the client that made it, so stale or foreign values that
// name a window (whose client would die) are left alone.
void freePrevious(xcb_connection_t *c, xcb_window_t root, xcb_atom_t xroot, xcb_atom_t esetroot)
{
    const xcb_pixmap_t previous = pixmapProperty(c, root, xroot);
    if (previous != XCB_NONE && previous == pixmapProperty(c, root, esetroot) && isPixmap(c, previous)) {
        xcb_kill_client(c, previous);
        // Properties left by a setter whose pixmap is already gone make this
        // fail; that must not stop us from replacing them.
        noErrors(c);
    }
}

// A copy of a pixmap on the connection c, or XCB_NONE when it cannot be made.
xcb_pixmap_t copyPixmap(xcb_connection_t *c, xcb_window_t root, xcb_pixmap_t source)
{
    xcb_generic_error_t *error = nullptr;
    XcbReply geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, source), &error));
    std::free(error);
    if (!geometry)
        return XCB_NONE;
    const xcb_pixmap_t copy = xcb_generate_id(c);
    xcb_create_pixmap(c, geometry->depth, copy, root, geometry->width, geometry->height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, copy, 0, nullptr);
    xcb_copy_area(c, source, copy, gc, 0, 0, 0, 0, geometry->width, geometry->height);
    xcb_free_gc(c, gc);
    if (!noErrors(c)) {
        xcb_free_pixmap(c, copy);
        noErrors(c);
        return XCB_NONE;
    }
    return copy;
}

// What the root held before: both properties, and the copy of a pixmap
// that the next setter would free, on a connection of its own.
struct RootSnapshot final : WallpaperSnapshot {
    XcbConnection connection;
    xcb_window_t root = XCB_NONE;
    uint32_t black = 0;
    xcb_pixmap_t xroot = XCB_NONE;
    xcb_pixmap_t esetroot = XCB_NONE;
    bool xrootValid = false;
    xcb_pixmap_t copy = XCB_NONE;
    std::optional<RootPixmapWallpaperService::Record> record;
};

QString defaultStoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tavrin/wallpaper.conf");
}

} // namespace

RootPixmapWallpaperService::RootPixmapWallpaperService(QString display, QString storeFile, QList<QRect> monitors)
    : m_display(std::move(display)), m_storeFile(storeFile.isEmpty() ? defaultStoreFile() : std::move(storeFile)),
      m_monitors(std::move(monitors))
{
}

bool RootPixmapWallpaperService::isSupported() const
{
    if (!m_reachable) {
        xcb_screen_t *screen = nullptr;
        m_reachable = connectToDisplay(m_display, &screen) != nullptr;
    }
    return *m_reachable;
}

QImage RootPixmapWallpaperService::compose(const QImage &picture, WallpaperLayout layout, QSize rootSize,
                                           const QList<QRect> &monitors)
{
    const PictureRows rows = [&picture](int first, int count) {
        // The rows as they lie in the picture, not copied.
        return QImage(picture.constScanLine(first), picture.width(), count, picture.bytesPerLine(), picture.format());
    };
    return composeBand(rows, picture.size(), layout, rootSize, monitors, 0, rootSize.height());
}

QImage RootPixmapWallpaperService::composeBand(const PictureRows &picture, QSize pictureSize, WallpaperLayout layout,
                                               QSize rootSize, const QList<QRect> &monitors, int top, int height)
{
    QImage band(rootSize.width(), height, QImage::Format_RGB32);
    band.fill(Qt::black);
    if (pictureSize.isEmpty())
        return band;
    const int pictureHeight = pictureSize.height();
    const QRect bandRect(0, top, rootSize.width(), height);
    bool complete = true;
    QPainter painter(&band);
    painter.translate(0, -top);
    // Draws rows first to last - 1 of the picture into target, which the
    // whole picture would fill.
    const auto drawRows = [&](const QRectF &whole, int first, int last) {
        first = std::max(first, 0);
        last = std::min(last, pictureHeight);
        if (first >= last)
            return;
        const QImage rows = picture(first, last - first);
        if (rows.isNull()) {
            complete = false;
            return;
        }
        const double scale = whole.height() / pictureHeight;
        painter.drawImage(QRectF(whole.x(), whole.y() + first * scale, whole.width(), (last - first) * scale), rows);
    };
    const QList<QRect> areas = monitors.isEmpty() ? QList<QRect>{QRect(QPoint(0, 0), rootSize)} : monitors;
    for (const QRect &area : areas) {
        const QRect shown = area & bandRect;
        if (shown.isEmpty())
            continue;
        // Root rows from to to - 1 of this monitor lie in the band.
        const int from = shown.top();
        const int to = shown.bottom() + 1;
        painter.setClipRect(area);
        switch (layout) {
        case WallpaperLayout::Centre: {
            const QRectF at(area.x() + (area.width() - pictureSize.width()) / 2,
                            area.y() + (area.height() - pictureHeight) / 2, pictureSize.width(), pictureHeight);
            drawRows(at, from - int(at.y()), to - int(at.y()));
            break;
        }
        case WallpaperLayout::Tile: {
            // Drawn image by image: a pixmap would need the GUI to be running.
            const int firstTile = area.top() + (from - area.top()) / pictureHeight * pictureHeight;
            for (int y = firstTile; y < to; y += pictureHeight) {
                const int first = std::max(from - y, 0);
                const int last = std::min(to - y, pictureHeight);
                const QImage rows = picture(first, last - first);
                if (rows.isNull()) {
                    complete = false;
                    break;
                }
                for (int x = area.left(); x <= area.right(); x += pictureSize.width())
                    painter.drawImage(x, y + first, rows);
            }
            break;
        }
        case WallpaperLayout::Stretch: {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // A root row's centre samples the picture between two rows;
            // the rows drawn reach past the band, so that each row of the
            // band is drawn from the same rows as in the whole picture.
            const double scale = double(area.height()) / pictureHeight;
            const auto source = [&](int y) { return int(std::floor((y + 0.5 - area.y()) / scale - 0.5)); };
            drawRows(QRectF(area), source(from) - 1, source(to - 1) + 3);
            break;
        }
        }
    }
    painter.end();
    return complete ? band : QImage();
}

bool RootPixmapWallpaperService::store(const QString &path, WallpaperLayout layout, quint32 pixmap)
{
    if (!storeFileUsable(m_storeFile)) {
        m_lastError = QStringLiteral("%1 is not a file of ours").arg(m_storeFile);
        return false;
    }
    QSettings settings(m_storeFile, QSettings::IniFormat);
    settings.beginGroup(storeGroup);
    settings.setValue(QStringLiteral("Path"), path);
    settings.setValue(QStringLiteral("Layout"), int(layout));
    settings.setValue(QStringLiteral("Pixmap"), pixmap);
    settings.endGroup();
    // QSettings writes through a temporary file and a rename.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        m_lastError = QStringLiteral("cannot write %1").arg(m_storeFile);
        return false;
    }
    return true;
}

bool RootPixmapWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    m_lastError.clear();
    // A bitmap of the kind the theme packs hold is read a band of rows at a
    // time, as the root is drawn; any other picture is decoded whole.
    BitmapRowReader bitmap;
    QImage picture;
    QSize pictureSize;
    PictureRows pictureRows;
    if (!path.isEmpty()) {
        if (bitmap.open(path)) {
            pictureSize = bitmap.size();
            pictureRows = [&bitmap](int first, int count) { return bitmap.rows(first, count); };
        } else {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            picture = reader.read();
            if (picture.isNull()) {
                m_lastError = reader.errorString();
                return false;
            }
            pictureSize = picture.size();
            pictureRows = [&picture](int first, int count) {
                return QImage(picture.constScanLine(first), picture.width(), count, picture.bytesPerLine(),
                              picture.format());
            };
        }
    }

    xcb_screen_t *screen = nullptr;
    XcbConnection c = connectToDisplay(m_display, &screen);
    m_reachable = c != nullptr;
    if (!c) {
        m_lastError = QStringLiteral("cannot open the X display");
        return false;
    }
    const xcb_window_t root = screen->root;
    const xcb_atom_t xroot = internAtom(c.get(), "_XROOTPMAP_ID");
    const xcb_atom_t esetroot = internAtom(c.get(), "ESETROOT_PMAP_ID");
    if (xroot == XCB_ATOM_NONE || esetroot == XCB_ATOM_NONE) {
        m_lastError = QStringLiteral("cannot intern the root pixmap atoms");
        return false;
    }

    if (path.isEmpty()) {
        freePrevious(c.get(), root, xroot, esetroot);
        xcb_delete_property(c.get(), root, xroot);
        xcb_delete_property(c.get(), root, esetroot);
        const uint32_t black = screen->black_pixel;
        xcb_change_window_attributes(c.get(), root, XCB_CW_BACK_PIXEL, &black);
        xcb_clear_area(c.get(), 0, root, 0, 0, 0, 0);
        if (!noErrors(c.get())) {
            m_lastError = QStringLiteral("the X server refused to clear the root");
            return false;
        }
        return store(QString(), layout, 0);
    }

    QList<QRect> monitors = m_monitors;
    const bool qtOnThisDisplay = m_display.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb");
    if (monitors.isEmpty() && qtOnThisDisplay) {
        for (const QScreen *s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const qreal dpr = s->devicePixelRatio();
            monitors.append(
                QRect(qRound(g.x() * dpr), qRound(g.y() * dpr), qRound(g.width() * dpr), qRound(g.height() * dpr)));
        }
    }
    const QSize rootSize(screen->width_in_pixels, screen->height_in_pixels);
    if (toServerFormat(c.get(), screen, QImage(1, 1, QImage::Format_RGB32)).isNull()) {
        m_lastError = QStringLiteral("the root window's visual is not supported");
        return false;
    }

    const xcb_pixmap_t pixmap = xcb_generate_id(c.get());
    xcb_create_pixmap(c.get(), screen->root_depth, pixmap, root, rootSize.width(), rootSize.height());
    const xcb_gcontext_t gc = xcb_generate_id(c.get());
    xcb_create_gc(c.get(), gc, pixmap, 0, nullptr);
    // The root is drawn and sent a band at a time: a whole screen's picture
    // is never held here, only in the server.
    const int bandRows = std::max(1, kBandBytes / std::max(1, rootSize.width() * 4));
    QString failure;
    for (int top = 0; top < rootSize.height() && failure.isEmpty(); top += bandRows) {
        const QImage band = composeBand(pictureRows, pictureSize, layout, rootSize, monitors, top,
                                        std::min(bandRows, rootSize.height() - top));
        if (band.isNull())
            failure = QStringLiteral("cannot read %1").arg(path);
        else if (!putImage(c.get(), pixmap, gc, screen->root_depth, toServerFormat(c.get(), screen, band), top))
            failure = QStringLiteral("the X server refused the picture");
    }
    xcb_free_gc(c.get(), gc);
    if (failure.isEmpty() && !noErrors(c.get()))
        failure = QStringLiteral("the X server refused the picture");
    if (!failure.isEmpty()) {
        xcb_free_pixmap(c.get(), pixmap);
        m_lastError = failure;
        return false;
    }

    freePrevious(c.get(), root, xroot, esetroot);
    for (const xcb_atom_t property : {xroot, esetroot}) {
        xcb_change_property(c.get(), XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    }
    xcb_change_window_attributes(c.get(), root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c.get(), 0, root, 0, 0, 0, 0);
    // The pixmap must outlive this connection: the server keeps it until
    // the next setter frees it through the properties above.
    xcb_set_close_down_mode(c.get(), XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    if (!noErrors(c.get())) {
        m_lastError = QStringLiteral("the X server refused the root background");
        return false;
    }
    return store(QFileInfo(path).absoluteFilePath(), layout, pixmap);
}

std::unique_ptr<WallpaperSnapshot> RootPixmapWallpaperService::snapshot()
{
    auto kept = std::make_unique<RootSnapshot>();
    xcb_screen_t *screen = nullptr;
    kept->connection = connectToDisplay(m_display, &screen);
    if (!kept->connection)
        return nullptr;
    xcb_connection_t *c = kept->connection.get();
    kept->root = screen->root;
    kept->black = screen->black_pixel;
    const xcb_atom_t xroot = internAtom(c, "_XROOTPMAP_ID");
    const xcb_atom_t esetroot = internAtom(c, "ESETROOT_PMAP_ID");
    if (xroot == XCB_ATOM_NONE || esetroot == XCB_ATOM_NONE)
        return nullptr;
    kept->xroot = pixmapProperty(c, kept->root, xroot);
    kept->esetroot = pixmapProperty(c, kept->root, esetroot);
    kept->xrootValid = kept->xroot != XCB_NONE && isPixmap(c, kept->xroot);
    // Both naming one pixmap: the next setter frees it (the preview's
    // first picture does), so a copy of it is kept.
    if (kept->xrootValid && kept->xroot == kept->esetroot)
        kept->copy = copyPixmap(c, kept->root, kept->xroot);
    kept->record = readStore(m_storeFile);
    return kept;
}

bool RootPixmapWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    m_lastError.clear();
    auto *kept = dynamic_cast<RootSnapshot *>(snapshot.get());
    if (!kept)
        return false;
    xcb_connection_t *c = kept->connection.get();
    const xcb_window_t root = kept->root;
    const xcb_atom_t xroot = internAtom(c, "_XROOTPMAP_ID");
    const xcb_atom_t esetroot = internAtom(c, "ESETROOT_PMAP_ID");
    // The pixmap that was shown, or its copy when the preview freed it.
    const xcb_pixmap_t shown = kept->copy != XCB_NONE ? kept->copy : kept->xrootValid ? kept->xroot : XCB_NONE;
    // Ours, set since (the preview's last picture), goes.
    freePrevious(c, root, xroot, esetroot);
    const auto putBack = [c, root](xcb_atom_t property, xcb_pixmap_t value) {
        if (value == XCB_NONE)
            xcb_delete_property(c, root, property);
        else
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32, 1, &value);
    };
    putBack(xroot, kept->copy != XCB_NONE ? kept->copy : kept->xroot);
    putBack(esetroot, kept->copy != XCB_NONE ? kept->copy : kept->esetroot);
    if (shown != XCB_NONE) {
        xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXMAP, &shown);
    } else {
        // X gives no way to read a plain colour back: black, as X starts.
        xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXEL, &kept->black);
    }
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    // The copy now stands for the pixmap its setter left: it stays with
    // the root until the next setter frees it, as the original would have.
    if (kept->copy != XCB_NONE)
        xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    if (!noErrors(c)) {
        m_lastError = QStringLiteral("the X server refused the root background");
        return false;
    }
    kept->connection.reset();
    // Our record follows: the path and layout of a pixmap of ours, now
    // shown through its copy; another program's pixmap is none of ours.
    if (!kept->record) {
        if (QFileInfo::exists(m_storeFile) && storeFileUsable(m_storeFile))
            QFile::remove(m_storeFile);
        return true;
    }
    const quint32 pixmap = kept->record->pixmap == kept->xroot && kept->copy != XCB_NONE ? kept->copy
                                                                                         : kept->record->pixmap;
    return store(kept->record->path, kept->record->layout, pixmap);
}

std::optional<WallpaperState> RootPixmapWallpaperService::current() const
{
    const std::optional<Record> record = readStore(m_storeFile);
    if (!record)
        return std::nullopt;
    const QString &path = record->path;
    const quint32 pixmap = record->pixmap;
    if (path.isEmpty())
        return WallpaperState{};

    // What we stored holds only while the root still shows our pixmap;
    // another program may have set a picture since.
    xcb_screen_t *screen = nullptr;
    XcbConnection c = connectToDisplay(m_display, &screen);
    if (!c)
        return std::nullopt;
    const xcb_atom_t xroot = internAtom(c.get(), "_XROOTPMAP_ID");
    if (xroot == XCB_ATOM_NONE || pixmapProperty(c.get(), screen->root, xroot) != pixmap)
        return std::nullopt;
    return WallpaperState{path, record->layout};
}

} // namespace Tavrin::Support::Linux
