// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/balloon.h"

#include "core/dates.h"
#include "core/month_grid.h"
#include "main_window/main_frm.h"
#include "main_window/text_fitting.h"
#include "main_window/window_registry.h"
#include "support/app.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace Tavrin::MainWindow {

namespace {

// Shows a frameless pop-up with an icon, a title and wrapped text beside a day caption of the main
// window, sized to its text and closed by a click or by losing the focus. Balloon_Tooltip drives
// it: the constructor builds the labels and closes other open balloons, SetBalloon fills, sizes
// and places the window, and only then is it shown. Sizes are worked out in pixels and positions
// in twips. The loaded and unloaded flags decide which balloons count as open, and
// App::BalloonVisible follows them.
const QString tahomaIfExists = QStringLiteral("Tahoma, if exists");
const QString tahoma = QStringLiteral("Tahoma");
const QString msSansSerif = QStringLiteral("MS Sans Serif");

constexpr int createdWidth = 312;
constexpr int createdHeight = 128;
// In twips, unlike the two pixel sizes above; balloonTopFor adds it to twips positions.
constexpr int gapAbove = 125;

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &pixels)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text keeps Qt from taking a text that looks like HTML for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pixels);
    return label;
}

} // namespace

// All values are twips, captionTop counted from the main window. The balloon goes below the
// caption if it ends strictly before the work area's height, else above it with a gap. With
// mainTop 3000, captionTop 1500, captionHeight 300 and balloonHeight 900 it would end at 5700: a
// work area of 9000 gives 4800, one of 5700 gives 4500 - 900 - 125 = 3475.
qint32 balloonTopFor(qint32 mainTop, qint32 captionTop, qint32 captionHeight, qint32 balloonHeight,
                     qint32 workAreaHeight)
{
    const qint64 below = qint64(mainTop) + captionTop + captionHeight;
    if (below + balloonHeight < workAreaHeight)
        return qint32(below);
    return qint32(qint64(mainTop) + captionTop - balloonHeight - gapAbove);
}

// The same choice sideways, but without a gap: right of the caption if it fits, else ending at the
// caption's left edge.
qint32 balloonLeftFor(qint32 mainLeft, qint32 captionLeft, qint32 captionWidth, qint32 balloonWidth,
                      qint32 workAreaWidth)
{
    const qint64 right = qint64(mainLeft) + captionLeft + captionWidth;
    if (right + balloonWidth < workAreaWidth)
        return qint32(right);
    return qint32(qint64(mainLeft) + captionLeft - balloonWidth);
}

bool TahomaInstalled()
{
    // A font object named "Tahoma" reports the family it really resolved to;
    // the start-up substitution of "Tahoma" by a metric-compatible face must
    // not count as Tahoma being there, so the family list has to have it too.
    const QFontInfo info{QFont(tahoma)};
    return info.family() == tahoma && QFontDatabase::families().contains(tahoma);
}

QPixmap informationIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(QPointF(5.5, 4.5), 11.0);
    gradient.setColorAt(0.0, Qt::white);
    gradient.setColorAt(1.0, QColor(140, 190, 245));
    const QColor darkBlue(16, 52, 150);
    painter.setPen(QPen(darkBlue, 1.0));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0.5, 0.5, 15.0, 15.0));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkBlue);
    painter.drawRect(7, 3, 2, 2); // the dot
    painter.drawRect(7, 6, 2, 6); // the stem
    painter.drawRect(6, 6, 1, 1); // its serifs
    painter.drawRect(6, 11, 4, 1);
    painter.end();
    return icon;
}

frmBalloon::frmBalloon(Support::App &app, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(QStringLiteral("frmBalloon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);

    QPalette colours = palette();
    // System colour 23, tooltip text, over the balloon's pale yellow.
    const QColor foreground = Support::textColour(qint32(0x80000017u), qint32(0xEEFFFF), colours);
    colours.setColor(QPalette::Window, QColor(255, 255, 238));
    colours.setColor(QPalette::WindowText, foreground);
    setPalette(colours);
    setAutoFillBackground(true);

    QFont windowFont(msSansSerif);
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    imgDisplayIcon = makeLabel(this, "imgDisplayIcon", QRect(8, 8, 16, 16));
    imgDisplayIcon->setScaledContents(true);

    lblTitle = makeLabel(this, "lblTitle", QRect(32, 8, 249, 17));
    QFont titleFont(msSansSerif);
    titleFont.setPointSizeF(8.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblText = makeLabel(this, "lblText", QRect(9, 32, 117, 13));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    imgIconXP_0 = makeLabel(this, "imgIconXP_0", QRect(0, 0, 16, 16));
    imgIconXP_0->setPixmap(informationIcon());
    imgIconXP_0->hide();

    for (QLabel *label : {imgDisplayIcon, lblTitle, lblText})
        label->installEventFilter(this);

    Form_Load();
    // The window reports its created size at once, which stretches the text
    // label to the inside width before SetBalloon sizes the window.
    setInsideSizePixels(createdWidth, createdHeight);
}

void frmBalloon::SetBalloon(const QString &sTitle, const QString &sText, qint32 lPosX, qint32 lPosY,
                            const QString &sIcon, bool bShowClose, qint32 lAutoCloseAfter, qint32 lHeight,
                            qint32 lWidth, const QString &sFont, double iFontSize)
{
    // The balloon has no close button, does not close on a timer and takes
    // its size from its text.
    Q_UNUSED(bShowClose)
    Q_UNUSED(lAutoCloseAfter)
    Q_UNUSED(lHeight)
    Q_UNUSED(lWidth)

    lblTitle->setText(sTitle);
    lblText->setText(shownText(sText));
    fitTextHeight();

    if (sIcon.toLower() == QLatin1String("i")) {
        imgDisplayIcon->setPixmap(imgIconXP_0->pixmap());
    } else {
        imgDisplayIcon->hide();
        lblTitle->move(imgDisplayIcon->x(), lblTitle->y());
    }

    QString family = sFont;
    if (family == tahomaIfExists)
        family = TahomaInstalled() ? tahoma : msSansSerif;
    QFont windowFont = font();
    windowFont.setFamily(family);
    setFont(windowFont);
    QFont textFont(family);
    QFont titleFont(family);
    titleFont.setBold(true);
    if (iFontSize > 0) {
        textFont.setPointSizeF(iFontSize);
        titleFont.setPointSizeF(iFontSize);
    } else {
        textFont.setPointSizeF(lblText->font().pointSizeF());
        titleFont.setPointSizeF(lblTitle->font().pointSizeF());
    }
    lblText->setFont(textFont);
    lblTitle->setFont(titleFont);
    fitTextHeight();

    setInsideSizePixels(lblText->x() + lblText->width() + 5, height());
    setInsideSizePixels(width(), lblText->y() + lblText->height() + 8);

    SetRoundRegion();

    if (Main_Frm *mainFrm = windows(m_app).mainFrm)
        mainFrm->rebuildShownMonth();

    Support::moveTwips(
        this,
        QPoint(Support::twipsGeometry(this).left(), lPosY != 0 ? lPosY : GetBalloonTop(m_app.state.Balloon_Index)));
    Support::moveTwips(
        this,
        QPoint(lPosX != 0 ? lPosX : GetBalloonLeft(m_app.state.Balloon_Index), Support::twipsGeometry(this).top()));
}

void frmBalloon::HideBalloon()
{
    close();
}

QRect frmBalloon::captionTwips(qint16 index) const
{
    Main_Frm *mainFrm = windows(m_app).mainFrm.data();
    if (!mainFrm || index < 0 || index >= boxCount)
        return {};
    const QWidget *caption = mainFrm->labels().Box_Caption_Lbl[size_t(index)];
    // The caption's place inside the main window, whether it sits on the
    // window itself or inside its box.
    QRect twips = Support::twipsGeometry(caption);
    for (const QWidget *parent = caption->parentWidget(); parent && parent != mainFrm; parent = parent->parentWidget())
        twips.translate(Support::twipsGeometry(parent).topLeft());
    return twips;
}

qint32 frmBalloon::GetBalloonTop(qint16 index) const
{
    const QRect caption = captionTwips(index);
    const Main_Frm *mainFrm = windows(m_app).mainFrm;
    const qint32 mainTop = mainFrm ? Support::twipsGeometry(mainFrm).top() : 0;
    return attachedOrigin().y()
        + balloonTopFor(mainTop, caption.top(), caption.height(), Support::twipsGeometry(this).height(),
                        Support::pixelsToTwipsY(m_app.desktop.workArea().height()));
}

qint32 frmBalloon::GetBalloonLeft(qint16 index) const
{
    const QRect caption = captionTwips(index);
    const Main_Frm *mainFrm = windows(m_app).mainFrm;
    const qint32 mainLeft = mainFrm ? Support::twipsGeometry(mainFrm).left() : 0;
    return attachedOrigin().x()
        + balloonLeftFor(mainLeft, caption.left(), caption.width(), Support::twipsGeometry(this).width(),
                         Support::pixelsToTwipsX(m_app.desktop.workArea().width()));
}

QPoint frmBalloon::attachedOrigin() const
{
    const Main_Frm *mainFrm = windows(m_app).mainFrm;
    if (!mainFrm)
        return {};
    // The main window is placed in the coordinates of the window it is
    // attached to, which need not begin at the screen's origin (the icons
    // window of a primary monitor on the right); the balloon is a window of
    // its own, placed on the screen.
    const QPoint pixels = mainFrm->mapToGlobal(QPoint(0, 0)) - mainFrm->geometry().topLeft();
    return {Support::pixelsToTwipsX(pixels.x()), Support::pixelsToTwipsY(pixels.y())};
}

void frmBalloon::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The outline, inside the shape: a one-pixel rounded rectangle with
    // 26 x 26 corner ellipses in the foreground colour.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // One less each way, because a one-pixel pen paints one pixel beyond the rectangle's width and
    // height; the right and lower lines would otherwise fall outside the window.
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 13, 13);
}

void frmBalloon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBalloon::mousePressEvent(QMouseEvent *event)
{
    m_pressedOn = this;
    event->accept();
}

void frmBalloon::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a click that began on the balloon closes it: the release of the
    // button that was held on a day box to open it does not.
    const bool click = m_pressedOn == this && rect().contains(event->position().toPoint());
    m_pressedOn = nullptr;
    event->accept();
    if (click)
        Form_Click();
}

// Gives each label its own click: a press stores the label, and only a release over the same label
// calls its handler. Returning true also keeps the press from passing on to the window, whose
// mousePressEvent would set m_pressedOn to the balloon.
bool frmBalloon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        m_pressedOn = watched;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *label = static_cast<QWidget *>(watched);
        const bool click = m_pressedOn == watched && label->rect().contains(mouse->position().toPoint());
        m_pressedOn = nullptr;
        if (click) {
            if (watched == lblTitle)
                lblTitle_Click();
            else if (watched == lblText)
                lblText_Click();
            else if (watched == imgDisplayIcon)
                imgDisplayIcon_Click();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmBalloon::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Losing activation counts only once the balloon has been active, so a change that arrives
    // before it first gets the focus does not close it.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive)
        Form_LostFocus();
}

void frmBalloon::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmBalloon::Form_Load()
{
    m_loaded = true;
    windows(m_app).BalloonVisible = true;
    // One balloon at a time: the new one would take the focus from an open
    // one, which then closes; closing it here does not depend on the window
    // manager handing the focus over.
    for (frmBalloon *other : otherOpenBalloons())
        other->HideBalloon();
}

void frmBalloon::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    windows(m_app).BalloonVisible = !otherOpenBalloons().isEmpty();
    Main_Frm *mainFrm = windows(m_app).mainFrm;
    if (!m_app.state.Is_Compact && m_app.state.Auto_Compact == 1 && mainFrm)
        mainFrm->restartCompactTimer();
}

void frmBalloon::Form_Resize()
{
    // Equal margins on both sides: a width of 308 leaves 308 - 2 * 9 = 290 for the text. The
    // height set here lasts only until fitTextHeight replaces it.
    lblText->resize(std::max(0, width() - 2 * lblText->x()), std::max(0, height() - lblText->y() - 10));
    fitTextHeight();
    lblTitle->resize(std::max(0, width() - 2 * lblTitle->x()), lblTitle->height());
    SetRoundRegion();
}

void frmBalloon::Form_Click()
{
    HideBalloon();
}
void frmBalloon::Form_LostFocus()
{
    HideBalloon();
}
void frmBalloon::lblTitle_Click()
{
    HideBalloon();
}
void frmBalloon::lblText_Click()
{
    HideBalloon();
}
void frmBalloon::imgDisplayIcon_Click()
{
    HideBalloon();
}

// The shape does not follow the window's size, so it is made anew after each change; update then
// redraws the outline to match.
void frmBalloon::SetRoundRegion()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), 14, 14);
    m_app.desktop.setShape(this, QRegion(path.toFillPolygon().toPolygon()));
    update();
}

void frmBalloon::fitTextHeight()
{
    // The text label wraps at its width and grows or shrinks to hold the
    // whole text.
    // An empty text keeps the height of one line.
    const int needed = lblText->text().isEmpty() ? lblText->fontMetrics().height()
                                                 : lblText->heightForWidth(lblText->width());
    lblText->resize(lblText->width(), std::max(needed, 0));
}

void frmBalloon::setInsideSizePixels(int width, int height)
{
    QRect twips = Support::twipsGeometry(this);
    twips.setSize(QSize(Support::pixelsToTwipsX(width), Support::pixelsToTwipsY(height)));
    Support::setTwipsGeometry(this, twips);
    // A hidden window gets its resize event only when shown; the rule runs
    // at every change of size, as it is made.
    Form_Resize();
}

QList<frmBalloon *> frmBalloon::otherOpenBalloons() const
{
    QList<frmBalloon *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *balloon = qobject_cast<frmBalloon *>(window);
        // A closed balloon stays among the top-level widgets until its deferred deletion, so
        // m_unloaded has to rule it out; comparing the m_app addresses leaves out balloons of
        // another App.
        if (balloon && balloon != this && &balloon->m_app == &m_app && balloon->m_loaded && !balloon->m_unloaded)
            open.append(balloon);
    }
    return open;
}

void closeBalloons(Support::App &app)
{
    // The list is a copy and closing deletes a balloon only later, so the remaining pointers stay
    // valid while the loop closes windows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *balloon = qobject_cast<frmBalloon *>(window);
        if (balloon && &balloon->m_app == &app && balloon->m_loaded && !balloon->m_unloaded)
            balloon->HideBalloon();
    }
}

frmBalloon *Balloon_Tooltip(Support::App &app, QLabel *Obj, const QString &Message)
{
    Q_UNUSED(Obj)
    const Core::AppState &state = app.state;
    const QString title = app.locale.shortDate(
        Core::boxDate(state.Shown_Month, state.Shown_Year, app.locale.firstDayOfWeek(), state.Balloon_Index));

    auto *balloon = new frmBalloon(app, windows(app).mainFrm.data());
    balloon->SetBalloon(title, Message, 0, 0, QStringLiteral("i"), false, 0, 1620, 4680, tahomaIfExists, 8);
    balloon->show();
    balloon->raise();
    balloon->activateWindow();
    return balloon;
}

} // namespace Tavrin::MainWindow
