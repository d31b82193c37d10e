// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

class ClickLabel;

/// The colour palette, 99 x 50 pixels: a white, grey and black frame around a
/// spectrum of fully saturated hues (0 degrees at column 2 rising 3.55 degrees
/// a column) from white at row 2 through the pure hue at row 24 to black at
/// row 46, quantised to what a 16-bit display shows.
[[nodiscard]] const QImage &palettePicture();

/// The pointer over the palette and the swatches: a circle crossed by a
/// vertical and a horizontal line, 32 x 32 pixels, pointing at its centre.
[[nodiscard]] QCursor crossHairCursor();

/// The palette's picture box: reports the pointer over the picture in its
/// pixels (Shift, Ctrl, Alt as 1, 2, 4), and a click. From the keyboard the
/// arrow keys move a point over the picture and Space or Return clicks.
class PalettePicture : public QFrame {
    Q_OBJECT
public:
    explicit PalettePicture(QWidget *parent = nullptr);

signals:
    void mouseMove(int button, int shift, int x, int y);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint m_keyPoint{0, 0};
};

/// The swatch under the palette: its back colour, and over it what
/// ShowGradient drew, until the back colour is set again.
class ColourStrip : public QFrame {
    Q_OBJECT
public:
    explicit ColourStrip(QWidget *parent = nullptr);

    /// Sets the back colour and clears the drawing.
    void setColour(qint32 colour);
    /// The drawing, the size of the inside of the swatch; null when clear.
    [[nodiscard]] const QImage &drawing() const { return m_drawing; }
    QImage &startDrawing();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_drawing;
};

/// The "Colours" tab: six colour targets picked from the palette, the top
/// bar's colour source, "Restore Defaults" and a small live preview. It
/// edits only its controls; the dialog loads and saves them.
class ColoursTab : public QObject {
    Q_OBJECT
public:
    /// The targets, in the order of Colour_Target.
    enum Target { Today = 0, Normal, Num, Text, Back, Fore };
    static constexpr int targetCount = 6;

    /// Builds the controls as children of `frame` and wires their handlers.
    ColoursTab(Support::App &app, QFrame *frame);

    QGroupBox *Boxes_Fra = nullptr;
    QGroupBox *Top_Menu_Fra = nullptr;
    QGroupBox *Colour_Preview_Fra = nullptr;
    QGroupBox *Select_Colour_Fra = nullptr;

    ClickLabel *Col_Today_Lbl = nullptr;
    ClickLabel *Col_Normal_Lbl = nullptr;
    ClickLabel *Col_Num_Lbl = nullptr;
    ClickLabel *Col_Text_Lbl = nullptr;
    ClickLabel *Col_Back_Lbl = nullptr;
    ClickLabel *Col_Fore_Lbl = nullptr;
    ClickLabel *Col_Today_Pic = nullptr;
    ClickLabel *Col_Normal_Pic = nullptr;
    ClickLabel *Col_Num_Pic = nullptr;
    ClickLabel *Col_Text_Pic = nullptr;
    ClickLabel *Col_Back_Pic = nullptr;
    ClickLabel *Col_Fore_Pic = nullptr;
    QRadioButton *Col_Sys_Opt = nullptr;
    QRadioButton *Col_Other_Opt = nullptr;

    QLabel *Preview_Month_Lbl = nullptr;
    QLabel *Preview_Prev_Lbl = nullptr;
    QLabel *Preview_Style0_Lbl = nullptr;
    QLabel *Preview_Caption0_Lbl = nullptr;
    QLabel *Preview_Style1_Lbl = nullptr;
    QLabel *Preview_Caption1_Lbl = nullptr;
    QLabel *Preview_Today_Lbl = nullptr;
    QLabel *Preview_Caption_Today_Lbl = nullptr;

    PalettePicture *Pal = nullptr;
    ColourStrip *lbColor = nullptr;
    QPushButton *Default_Cols_Btn = nullptr;

    /// The selected target, 0 (Today) when the dialog opens.
    qint16 Colour_Target = Today;
    /// The decimal text of the colour ShowColors showed last; a palette
    /// click assigns it.
    QString txCol = QStringLiteral("0");

    /// The caption label and the swatch of a target.
    [[nodiscard]] ClickLabel *targetLabel(int target) const { return m_labels.at(target); }
    [[nodiscard]] ClickLabel *targetSwatch(int target) const { return m_swatches.at(target); }
    /// A swatch's colour (its back colour).
    [[nodiscard]] qint32 swatchColour(int target) const;

    void Col_Today_Lbl_Click() { selectTarget(Today); }
    void Col_Normal_Lbl_Click() { selectTarget(Normal); }
    void Col_Num_Lbl_Click() { selectTarget(Num); }
    void Col_Text_Lbl_Click() { selectTarget(Text); }
    void Col_Back_Lbl_Click() { selectTarget(Back); }
    void Col_Fore_Lbl_Click() { selectTarget(Fore); }
    /// Every caption label in normal weight.
    void Reset_Labels();
    void Pal_MouseMove(int button, int shift, int x, int y);
    void Pal_Click();
    /// Shows a colour in lbColor; a system colour changes nothing.
    void ShowColors(qint32 colour);
    /// Draws the gradient from `first` to `second` with its scale in lbColor.
    void ShowGradient(qint32 first, qint32 second);
    /// The font of the numbers under the gradient, and the row of the
    /// scale line in a drawing of that height whose numbers are that tall:
    /// the numbers below it show whole.
    [[nodiscard]] static QFont gradientNumbersFont();
    [[nodiscard]] static int gradientScaleTop(int height, int numbersHeight);
    void Col_Sys_Opt_Click();
    void Col_Other_Opt_Click();
    void Default_Cols_Btn_Click();

    /// The top bar of the preview in the desktop's icon label colours
    /// (dark grey where the desktop draws them without a background), or
    /// in the Background and Foreground swatches' colours.
    void previewSystemTopBar();
    void previewOwnTopBar();

private:
    void selectTarget(int target);

    Support::App &m_app;
    std::array<ClickLabel *, targetCount> m_labels{};
    std::array<ClickLabel *, targetCount> m_swatches{};
};

} // namespace Tavrin::SettingsDialog
