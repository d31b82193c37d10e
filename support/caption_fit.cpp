// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/caption_fit.h"

#include "support/twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace Tavrin::Support {

// Widens controls whose captions would be cut, using the free room to their right. captionWidth
// measures the need in pixels, and its 0 for other controls makes growToCaptions skip them. Push
// buttons are tested before QAbstractButton, which they also are, so that the style's minimum
// width does not count. Geometry is read and written in twips, and a control widened earlier in
// the loop bounds those after it.
int captionWidth(const QWidget *control)
{
    if (const auto *push = qobject_cast<const QPushButton *>(control); push && !push->text().isEmpty()) {
        // The style's least width of a push button is no need of its caption.
        const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
        return push->fontMetrics().horizontalAdvance(push->text()) + 2 * margin;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && !button->text().isEmpty())
        return button->sizeHint().width();
    if (const auto *label = qobject_cast<const QLabel *>(control);
        label && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty())
        return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
    if (const auto *group = qobject_cast<const QGroupBox *>(control); group && !group->title().isEmpty())
        return group->fontMetrics().horizontalAdvance(group->title()) + 16;
    return 0;
}

void growToCaptions(QWidget *frame)
{
    for (QWidget *control : frame->findChildren<QWidget *>()) {
        QWidget *parent = control->parentWidget();
        const int needed = captionWidth(control);
        if (!parent || needed <= control->width())
            continue;
        // In twips, as placed: the row's next control and the parent's edge
        // bound the room, whatever the reading direction shows.
        QRect twips = twipsGeometry(control);
        int limit = twipsGeometry(parent).width();
        for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Only siblings with the same own hidden flag compete for room, so a hidden control
            // sharing the place does not block a shown one.
            if (sibling == control || sibling->isHidden() != control->isHidden())
                continue;
            const QRect other = twipsGeometry(sibling);
            if (other.left() > twips.left() && other.top() <= twips.bottom() && other.bottom() >= twips.top())
                limit = std::min(limit, other.left());
        }
        // Room never falls below the present width, which keeps the clamp's bounds in order. With
        // left 120, width 600 and a neighbour at 1000, room is 880, so a need of 900 + 15 becomes
        // 880.
        const int room = std::max(limit - twips.left(), twips.width());
        twips.setWidth(std::clamp(pixelsToTwipsX(needed) + 15, twips.width(), room));
        setTwipsGeometry(control, twips);
    }
}

} // namespace Tavrin::Support
