// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QLabel;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::MainWindow {

/// The top edge (screen twips) of a balloon next to a caption label: below
/// the caption when it ends above the work area's bottom, else above it with
/// a 125-twip gap. mainTop is the main window's top, caption* the caption's
/// place inside it, all in twips.
[[nodiscard]] qint32 balloonTopFor(qint32 mainTop, qint32 captionTop, qint32 captionHeight, qint32 balloonHeight,
                                   qint32 workAreaHeight);

/// The left edge (screen twips): right of the caption when it ends left of the
/// work area's right edge, else left of the caption, touching it.
[[nodiscard]] qint32 balloonLeftFor(qint32 mainLeft, qint32 captionLeft, qint32 captionWidth, qint32 balloonWidth,
                                    qint32 workAreaWidth);

/// True when a font family named exactly "Tahoma" is installed. A font
/// substitution for the name does not count.
[[nodiscard]] bool TahomaInstalled();

/// The information icon: a 16 x 16 round badge, white to light blue, with a
/// dark blue letter i.
[[nodiscard]] QPixmap informationIcon();

/// The balloon tooltip window: a frameless, tooltip-coloured window with
/// rounded corners showing a title, an optional information icon and a
/// wrapped text. Each balloon is a new window that deletes itself when it is
/// clicked or loses the focus.
class frmBalloon : public QWidget {
    Q_OBJECT
public:
    /// A new balloon owned by owner (main window or settings dialog). Loading
    /// it sets Windows::BalloonVisible.
    frmBalloon(Support::App &app, QWidget *owner);

    /// Fills, sizes, shapes and places the balloon. lPosX and lPosY are the
    /// left and top edge in screen twips; 0 places it next to the day box
    /// Balloon_Index. sIcon "i" (any case) shows the information icon.
    /// sFont "Tahoma, if exists" picks Tahoma when installed, else
    /// "MS Sans Serif". bShowClose, lAutoCloseAfter, lHeight and lWidth are
    /// accepted and have no effect. Also has the main window lay its month
    /// out again (Main_Frm::rebuildShownMonth).
    void SetBalloon(const QString &sTitle, const QString &sText, qint32 lPosX, qint32 lPosY, const QString &sIcon,
                    bool bShowClose, qint32 lAutoCloseAfter, qint32 lHeight, qint32 lWidth, const QString &sFont,
                    double iFontSize);

    /// Closes (unloads) the balloon.
    void HideBalloon();

    /// The balloon's top and left edge in screen twips next to a day box.
    [[nodiscard]] qint32 GetBalloonTop(qint16 index) const;
    [[nodiscard]] qint32 GetBalloonLeft(qint16 index) const;

    QLabel *imgDisplayIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblText = nullptr;
    /// Hidden; holds the information icon.
    QLabel *imgIconXP_0 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void Form_Click();
    void Form_LostFocus();
    void lblTitle_Click();
    void lblText_Click();
    void imgDisplayIcon_Click();
    void SetRoundRegion();
    void fitTextHeight();
    void setInsideSizePixels(int width, int height);
    /// The balloons of the program that are loaded and not yet unloaded,
    /// except this one.
    [[nodiscard]] QList<frmBalloon *> otherOpenBalloons() const;
    friend void closeBalloons(Support::App &app);
    [[nodiscard]] QRect captionTwips(qint16 index) const;
    /// Where the window the calendar is attached to begins on the screen, in
    /// twips: nothing for a calendar that is a window of its own.
    [[nodiscard]] QPoint attachedOrigin() const;

    Support::App &m_app;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_wasActive = false;
    QObject *m_pressedOn = nullptr;
};

/// Shows the balloon for the day box Balloon_Index of the shown month with
/// Message as its text, titled with the day's date in the locale's short date
/// form, owned by the main window. Obj (the box's caption label) is accepted
/// and not used. Returns the new balloon.
frmBalloon *Balloon_Tooltip(Support::App &app, QLabel *Obj, const QString &Message);

/// Closes every open balloon of the program (the box menu's "Exit").
void closeBalloons(Support::App &app);

} // namespace Tavrin::MainWindow
