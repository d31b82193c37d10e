// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/twips.h"
#include "support/object_records.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <optional>

namespace Tavrin::Support {

namespace {

struct TwipsRecord {
    // The geometry last given in twips.
    std::optional<QRect> twips;
    // A parent whose children are placed again when it is mirrored.
    bool mirrorWatched = false;
};

ObjectRecords<TwipsRecord> &twipsRecords()
{
    static ObjectRecords<TwipsRecord> records;
    return records;
}

std::optional<QRect> storedTwips(const QWidget *widget)
{
    const TwipsRecord *record = twipsRecords().find(widget);
    return record ? record->twips : std::nullopt;
}

// The pixels of twips relative to the widget's parent: under a right-to-left
// parent the rectangle is mirrored, its left measured from the parent's right
// (unless the widget itself is kept left to right).
QRect pixelsOf(const QWidget *widget, const QRect &twips)
{
    QRect pixels(twipsToPixelsX(twips.x()), twipsToPixelsY(twips.y()), twipsToPixelsX(twips.width()),
                 twipsToPixelsY(twips.height()));
    const QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget();
    if (parent && parent->isRightToLeft() && widget->isRightToLeft())
        pixels.moveLeft(parent->width() - pixels.left() - pixels.width());
    return pixels;
}

void place(QWidget *widget, const QRect &twips)
{
    const QRect pixels = pixelsOf(widget, twips);
    if (widget->isWindow()) {
        widget->move(pixels.topLeft());
        widget->resize(pixels.size());
    } else {
        widget->setGeometry(pixels);
    }
}

// Places the children again when a right-to-left parent changes its width
// or direction: their mirrored places hang on it.
class MirrorWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Resize && type != QEvent::LayoutDirectionChange)
            return false;
        auto *parent = static_cast<QWidget *>(watched);
        if (type == QEvent::Resize && !parent->isRightToLeft())
            return false;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (const std::optional<QRect> stored = storedTwips(child); stored && !child->isWindow())
                place(child, *stored);
        }
        return false;
    }
};

void watchForMirroring(QWidget *parent)
{
    if (!parent)
        return;
    bool &watched = twipsRecords().get(parent).mirrorWatched;
    if (watched)
        return;
    watched = true;
    parent->installEventFilter(new MirrorWatch(parent));
}

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // A zero dpi would make the twips per pixel infinite.
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

double twipsPerPixelX()
{
    return 1440.0 / logicalDpi(true);
}
double twipsPerPixelY()
{
    return 1440.0 / logicalDpi(false);
}

int twipsToPixelsX(int twips)
{
    return int(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(int twips)
{
    return int(std::lround(twips / twipsPerPixelY()));
}
int pixelsToTwipsX(int pixels)
{
    return int(std::lround(pixels * twipsPerPixelX()));
}
int pixelsToTwipsY(int pixels)
{
    return int(std::lround(pixels * twipsPerPixelY()));
}

void setTwipsGeometry(QWidget *widget, const QRect &twips)
{
    twipsRecords().get(widget).twips = twips;
    if (!widget->isWindow())
        watchForMirroring(widget->parentWidget());
    place(widget, twips);
}

void keepLeftToRight(QWidget *widget)
{
    widget->setLayoutDirection(Qt::LeftToRight);
    if (const std::optional<QRect> stored = storedTwips(widget))
        place(widget, *stored);
}

void moveTwips(QWidget *widget, const QPoint &topLeft)
{
    QRect twips = twipsGeometry(widget);
    twips.moveTopLeft(topLeft);
    setTwipsGeometry(widget, twips);
}

QRect twipsGeometry(const QWidget *widget)
{
    const std::optional<QRect> stored = storedTwips(widget);
    const QRect pixels = widget->isWindow() ? QRect(widget->pos(), widget->size()) : widget->geometry();
    const QRect converted(pixelsToTwipsX(pixels.x()), pixelsToTwipsY(pixels.y()), pixelsToTwipsX(pixels.width()),
                          pixelsToTwipsY(pixels.height()));
    if (!stored)
        return converted;
    // A window may have been moved since (by the user or the window manager):
    // the stored twips hold only while they still describe the pixels.
    return pixelsOf(widget, *stored) == pixels ? *stored : converted;
}

} // namespace Tavrin::Support
