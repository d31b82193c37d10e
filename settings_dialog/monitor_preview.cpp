// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/monitor_preview.h"

#include "core/jpeg_data.h"
#include "core/text_files.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace Tavrin::SettingsDialog {

QPixmap monitorPicture()
{
    QPixmap picture(184, 169);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stand: a neck and a foot under the bezel.
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(168, 168, 168));
    painter.drawRect(78, 138, 28, 16);
    painter.drawRoundedRect(44, 152, 96, 14, 5, 5);
    // Bezel with a slight shade at its lower edge and a power light.
    painter.setBrush(QColor(212, 208, 200));
    painter.drawRoundedRect(1, 1, 181, 138, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 186, 178));
    painter.drawRect(6, 128, 171, 6);
    painter.setBrush(QColor(40, 170, 60));
    painter.drawEllipse(QPoint(168, 131), 2, 2);
    // The screen, dark until a wallpaper is laid over it.
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(0, 64, 128));
    painter.drawRect(14, 13, 155, 110);
    return picture;
}

QPixmap miniatureCalendar(int style)
{
    const bool thin = style == 0;
    const QSize size = thin ? QSize(164, 49) : QSize(91, 82);
    QPixmap picture(size);
    picture.fill(QColor(0, 0, 128));
    QPainter painter(&picture);
    // Top bar: the two arrows and the title between them.
    const int bar = thin ? 4 : 5;
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(1, 1, bar, bar);
    painter.drawRect(size.width() - bar - 2, 1, bar, bar);
    painter.drawRect(bar + 3, 1, size.width() - 2 * bar - 6, bar);
    // Weekday headers and the grid of boxes: seven columns, six rows.
    const int left = 1;
    const int headerTop = bar + 3;
    const int columnStep = (size.width() - 2) / 7;
    const int boxWidth = columnStep - (thin ? 2 : 1);
    const int gridTop = headerTop + (thin ? 4 : 5);
    const int rowStep = (size.height() - gridTop - 1) / 6;
    const int boxHeight = rowStep - 1;
    for (int column = 0; column < 7; ++column)
        painter.drawRect(left + column * columnStep, headerTop, boxWidth - 1, thin ? 2 : 3);
    painter.setPen(QColor(96, 96, 96));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRect box(left + column * columnStep, gridTop + row * rowStep, boxWidth - 1, boxHeight - 1);
            painter.setBrush(row == 1 && column == 2 ? QColor(255, 200, 120) : QColor(255, 255, 255));
            painter.drawRect(box);
        }
    }
    return picture;
}

bool showPicture(QLabel *label, const QString &path)
{
    // Wallpapers are a few megabytes; anything far larger is not shown.
    constexpr qint64 largestPicture = 256 * 1024 * 1024;
    std::optional<QByteArray> read = Core::readFileBytes(path, largestPicture);
    if (!read)
        return false;
    QByteArray data = std::move(*read);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "jpeg" && !Core::isWholeJpeg(data))
        return false;
    const QSize full = reader.size();
    const QSize shown = label->size().expandedTo({1, 1}) * 2;
    if (full.isValid() && (full.width() > shown.width() || full.height() > shown.height()))
        reader.setScaledSize(full.scaled(shown, Qt::KeepAspectRatioByExpanding));
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    label->setPixmap(QPixmap::fromImage(picture));
    return true;
}

} // namespace Tavrin::SettingsDialog
