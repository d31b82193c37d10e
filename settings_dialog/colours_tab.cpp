// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/colours_tab.h"

#include "core/colour_value.h"
#include "core/settings.h"
#include "main_window/calendar_labels.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/system_colours.h"

#include <QColor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace Tavrin::SettingsDialog {

namespace {

// Lets the user pick a target, point at a colour in a generated palette and click to assign it,
// with a small preview following along. The palette reports pointer and arrow-key positions; the
// tab turns each into a colour, shows it in the strip and keeps it as text in txCol. A click
// carries no position: it gives the selected target whatever txCol holds, so a move has to come
// first. The swatches' back colours are the working state, and the preview is painted from them or
// alongside them. Two radio buttons choose whether the preview's top bar takes the desktop's
// colours or the last two swatches'.
constexpr int paletteWidth = 99;
// The loops in makePalette use fixed rows and columns, such as 48, 49, 97 and 98, that follow from
// these two sizes; they have to change together.
constexpr int paletteHeight = 50;

// Works from the outside in: the grey frame, a white line inside it, the white top and black
// bottom rows, then the spectrum in columns 2 to 97 and rows 3 to 46.
QImage makePalette()
{
    QImage image(paletteWidth, paletteHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb grey = qRgb(127, 127, 127);
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < paletteWidth; ++x) {
        image.setPixel(x, 1, grey);
        image.setPixel(x, 48, grey);
    }
    for (int y = 1; y <= 48; ++y) {
        image.setPixel(0, y, grey);
        image.setPixel(98, y, grey);
    }
    for (int x = 1; x <= 97; ++x) {
        image.setPixel(x, 2, white);
        image.setPixel(x, 47, white);
    }
    for (int y = 2; y <= 47; ++y)
        image.setPixel(1, y, white);
    for (int x = 0; x < paletteWidth; ++x) {
        image.setPixel(x, 0, white);
        image.setPixel(x, 49, qRgb(0, 0, 0));
    }
    for (int x = 2; x <= 97; ++x) {
        // fromHslF takes the hue as a fraction of a turn. The last column, 97, gives 95 * 3.55 =
        // 337.25 degrees, or about 0.937, so the hue stays below a full turn.
        const double hue = (x - 2) * 3.55 / 360.0;
        for (int y = 3; y <= 46; ++y) {
            // Row 3 gives 1 - 1/44, nearly white; row 24 gives 0.5, the pure hue; row 46 gives 0,
            // black.
            const double lightness = 1.0 - (y - 2) / 44.0;
            // At column 2, row 24 this is pure red, 255, 0, 0, which the masks below turn into
            // 248, 0, 0.
            const QColor c = QColor::fromHslF(float(hue), 1.0f, float(lightness));
            // What a display of 5, 6 and 5 bits a channel gives back.
            image.setPixel(x, y, qRgb(c.red() & 0xF8, c.green() & 0xFC, c.blue() & 0xF8));
        }
    }
    return image;
}

// Moves a point outside the picture to the nearest pixel in it, since QImage::pixel must not be
// asked for one outside. The pointer can be over the sunken edge, or dragged beyond the widget:
// (-2, 10) becomes (0, 10) and (101, 53) becomes (98, 49).
QPoint insidePicture(QPoint p)
{
    return {qBound(0, p.x(), paletteWidth - 1), qBound(0, p.y(), paletteHeight - 1)};
}

// Each button has its own bit, so buttons held together add up: left and middle give 5.
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

qint32 defaultColour(Core::Keys::Key key)
{
    // A default that does not read as a number falls back to 0, black.
    return Core::int32FromText(Core::settingKey(key).defaultText).value_or(0);
}

// Red, green and blue of a plain colour, as the settings split it.
std::array<int, 3> channels(qint32 value)
{
    // Blue is the highest part, then green, then red. 1971210 gives blue 30, leaving 5130; that
    // gives green 20 and leaves red 10. The value must be a plain colour, which ShowGradient
    // checks before it calls this.
    const int blue = value / (256 * 256);
    const int green = (value - blue * 256 * 256) / 256;
    const int red = value - blue * 256 * 256 - green * 256;
    return {red, green, blue};
}

QGroupBox *group(QWidget *parent, const QString &name, const QRect &twips, const QString &caption)
{
    auto *g = makeControl<QGroupBox>(parent, name, twips, caption, caption);
    g->setFont(arial(8.25, true));
    return g;
}

// The default alignment serves the tall numbered box, whose number sits in the top corner; the
// other callers pass their own.
QLabel *previewLabel(QWidget *parent, const QString &name, const QRect &twips, const QString &caption,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = makeControl<QLabel>(parent, name, twips, caption, caption);
    label->setFont(arial(8.25));
    label->setAlignment(alignment);
    return label;
}

} // namespace

// Built at the first call and kept until the program ends, so the reference stays valid. Painting
// and colour lookup use this same image, so the colour reported is the one drawn under the
// pointer.
const QImage &palettePicture()
{
    static const QImage image = makePalette();
    return image;
}

QCursor crossHairCursor()
{
    // A QPixmap needs the application object, so this can't be used to set up a static object
    // before main.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Without smoothing the lines keep solid pixels and don't blend into the transparent ground.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A light edge keeps the black lines visible on dark colours.
    for (const auto &[colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(QPoint(16, 16), 8, 8);
        painter.drawLine(16, 2, 16, 30);
        painter.drawLine(2, 16, 30, 16);
    }
    // Drawing must be finished before the pixmap is handed to the cursor. The hot spot, 16, 16, is
    // where the lines cross.
    painter.end();
    return QCursor(pixmap, 16, 16);
}

PalettePicture::PalettePicture(QWidget *parent) : QFrame(parent)
{
    // A two-pixel sunken edge around the 99 x 50 picture.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Without tracking, moves arrive only while a button is held, and the strip would not follow a
    // pointer that merely passes over.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(crossHairCursor());
}

void PalettePicture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Drawn at the inner corner, past the edge; mouseMoveEvent takes the same offset off again, so
    // both agree on which pixel is which.
    painter.drawImage(contentsRect().topLeft(), palettePicture());
    if (hasFocus()) {
        // Where the keyboard points.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect outlines one pixel more than the size given, so 4 x 4 makes a 5 x 5 mark with
        // the key point in its middle.
        painter.drawRect(QRect(contentsRect().topLeft() + m_keyPoint - QPoint(2, 2), QSize(4, 4)));
    }
}

void PalettePicture::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = insidePicture(event->position().toPoint() - contentsRect().topLeft());
    emit mouseMove(buttonCode(event->buttons()), MainWindow::shiftCode(event->modifiers()), p.x(), p.y());
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    // The press stops here instead of going on to the group box, so that the release comes back to
    // this widget too.
    event->accept();
}

void PalettePicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the widget cancels the click. The sunken edge counts as inside.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PalettePicture::keyPressEvent(QKeyEvent *event)
{
    // One pixel for each key press. Cases that leave by return skip the move below.
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    // The point isn't reported again: the click takes the colour shown last, whether mouse or
    // keyboard chose it.
    case Qt::Key_Enter: emit clicked(); return;
    // Other keys go on to the base class, so that the dialog can still use them.
    default: QFrame::keyPressEvent(event); return;
    }
    // At the border the point stays where it is, but the move is still reported.
    m_keyPoint = insidePicture(m_keyPoint + step);
    update();
    // A screen reader hears the colour under the keyboard's point.
    const QRgb rgb = palettePicture().pixel(m_keyPoint);
    setAccessibleDescription(tr("Red %1, green %2, blue %3").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)));
    // No mouse button is involved, hence 0. The modifiers are passed on, so an arrow key with
    // Shift draws the gradient as a mouse move with Shift does.
    emit mouseMove(0, MainWindow::shiftCode(event->modifiers()), m_keyPoint.x(), m_keyPoint.y());
}

ColourStrip::ColourStrip(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(crossHairCursor());
}

void ColourStrip::setColour(qint32 colour)
{
    // The drawing would cover the new back colour, so it goes first; paintEvent then leaves the
    // back colour showing.
    m_drawing = QImage();
    Support::setBackColour(this, colour);
    update();
}

QImage &ColourStrip::startDrawing()
{
    // A new QImage holds undefined pixels, so it is filled before use. The returned reference is
    // to the member itself: what the caller draws shows at the next paint, and setColour throws it
    // away.
    m_drawing = QImage(contentsRect().size(), QImage::Format_RGB32);
    m_drawing.fill(palette().color(QPalette::Window));
    return m_drawing;
}

void ColourStrip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_drawing.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_drawing);
}

ColoursTab::ColoursTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app)
{
    struct TargetSpec {
        const char *label;
        const char *pic;
        const char *caption;
    };
    // The order must match the Target enum, since a target's number is the index here and in the
    // label and swatch arrays. QT_TR_NOOP only marks the captions; tr() translates them when the
    // control is made.
    static constexpr std::array<TargetSpec, targetCount> swatches{{
        {"Col_Today_Lbl", "Col_Today_Pic", QT_TR_NOOP("Today Colour")},
        {"Col_Normal_Lbl", "Col_Normal_Pic", QT_TR_NOOP("Nomal Day Colour")},
        {"Col_Num_Lbl", "Col_Num_Pic", QT_TR_NOOP("Numbering Colour")},
        {"Col_Text_Lbl", "Col_Text_Pic", QT_TR_NOOP("Text Colour")},
        {"Col_Back_Lbl", "Col_Back_Pic", QT_TR_NOOP("Background")},
        {"Col_Fore_Lbl", "Col_Fore_Pic", QT_TR_NOOP("Foreground")},
    }};

    Boxes_Fra = group(frame, QStringLiteral("Boxes_Fra"), {0, 0, 2535, 1590}, tr("Calendar Boxes"));
    Top_Menu_Fra = group(frame, QStringLiteral("Top_Menu_Fra"), {2610, 0, 2535, 1590}, tr("Top Menu"));
    // Created in the order of the layout, which is the order of the Tab key:
    // the four box targets, the two options, then the top bar's targets.
    const auto makeTarget = [this](int i) {
        const bool box = i < Back;
        QWidget *parent = box ? static_cast<QWidget *>(Boxes_Fra) : Top_Menu_Fra;
        const int left = box ? 120 : 360;
        // Rows are 300 twips apart. Target 2 lies at 300 + 600 = 900 in the first group; target 5,
        // the second of its group, at 930 + 300 = 1230.
        const int top = box ? 300 + 300 * i : 930 + 300 * (i - Back);
        auto *pic = makeControl<ClickLabel>(parent, QString::fromLatin1(swatches[i].pic), {left, top, 240, 240},
                                            QString(), QString());
        pic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pic->setLineWidth(1);
        pic->setCursor(crossHairCursor());
        pic->setFocusPolicy(Qt::StrongFocus);
        const QString caption = tr(swatches[i].caption);
        // Read by the caption beside it, as it is shown.
        pic->setAccessibleName(caption);
        auto *label = makeControl<ClickLabel>(parent, QString::fromLatin1(swatches[i].label),
                                              {left + 330, top, box ? 1980 : 1740, 240}, caption, caption);
        label->setFont(arial(8.25));
        label->setBuddy(pic);
        m_swatches[i] = pic;
        m_labels[i] = label;
        // The index is captured by value, because the parameter is gone by the time of a click.
        connect(label, &ClickLabel::clicked, this, [this, i] { selectTarget(i); });
        // A swatch does what its caption does.
        connect(pic, &ClickLabel::clicked, this, [this, i] { selectTarget(i); });
    };
    for (int i = Today; i < Back; ++i)
        makeTarget(i);
    const QString system = tr("Use System Colours");
    const QString others = tr("Use Others...");
    Col_Sys_Opt = makeControl<QRadioButton>(Top_Menu_Fra, QStringLiteral("Col_Sys_Opt"), {120, 270, 2340, 255}, system,
                                            system);
    Col_Other_Opt = makeControl<QRadioButton>(Top_Menu_Fra, QStringLiteral("Col_Other_Opt"), {120, 570, 2340, 255},
                                              others, others);
    for (QRadioButton *option : {Col_Sys_Opt, Col_Other_Opt})
        option->setFont(arial(8.25));
    for (int i = Back; i < targetCount; ++i)
        makeTarget(i);
    // The named members point to the same widgets as the arrays; neither set is a copy.
    Col_Today_Lbl = m_labels[Today];
    Col_Normal_Lbl = m_labels[Normal];
    Col_Num_Lbl = m_labels[Num];
    Col_Text_Lbl = m_labels[Text];
    Col_Back_Lbl = m_labels[Back];
    Col_Fore_Lbl = m_labels[Fore];
    Col_Today_Pic = m_swatches[Today];
    Col_Normal_Pic = m_swatches[Normal];
    Col_Num_Pic = m_swatches[Num];
    Col_Text_Pic = m_swatches[Text];
    Col_Back_Pic = m_swatches[Back];
    Col_Fore_Pic = m_swatches[Fore];

    Colour_Preview_Fra = group(frame, QStringLiteral("Colour_Preview_Fra"), {0, 1665, 3285, 2175}, tr("Preview"));
    Preview_Prev_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Prev_Lbl"), {120, 300, 285, 285},
                                    QStringLiteral("<"), Qt::AlignCenter);
    Preview_Month_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Month_Lbl"), {405, 300, 2760, 285},
                                     tr("April"), Qt::AlignCenter);
    QFont bar = Preview_Month_Lbl->font();
    bar.setBold(true);
    Preview_Month_Lbl->setFont(bar);
    Preview_Prev_Lbl->setFont(bar);
    // Each event text lies inside its box, in front of it.
    Preview_Style0_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Style0_Lbl"), {120, 720, 3045, 285},
                                      QStringLiteral(" 1)"), Qt::AlignLeft | Qt::AlignVCenter);
    Preview_Caption0_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Caption0_Lbl"),
                                        {600, 750, 2505, 225}, tr("This is an..."), Qt::AlignLeft | Qt::AlignVCenter);
    Preview_Today_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Today_Lbl"), {120, 1110, 3045, 285},
                                     QStringLiteral(" ?)"), Qt::AlignLeft | Qt::AlignVCenter);
    Preview_Caption_Today_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Caption_Today_Lbl"),
                                             {600, 1140, 2505, 225}, tr("This is an..."),
                                             Qt::AlignLeft | Qt::AlignVCenter);
    Preview_Style1_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Style1_Lbl"), {120, 1500, 3045, 555},
                                      QStringLiteral(" 1"));
    Preview_Caption1_Lbl = previewLabel(Colour_Preview_Fra, QStringLiteral("Preview_Caption1_Lbl"),
                                        {180, 1740, 2925, 255}, tr("This is an example."),
                                        Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel *box : {Preview_Style0_Lbl, Preview_Today_Lbl, Preview_Style1_Lbl})
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The texts are drawn over their boxes, as on the calendar.
    Support::setBackdrop(Preview_Caption0_Lbl, Preview_Style0_Lbl);
    Support::setBackdrop(Preview_Caption_Today_Lbl, Preview_Today_Lbl);
    Support::setBackdrop(Preview_Caption1_Lbl, Preview_Style1_Lbl);
    // The design colours, until the dialog loads the settings.
    Support::setBackColour(Preview_Prev_Lbl, defaultColour(Core::Keys::Back_Colour));
    Support::setBackColour(Preview_Month_Lbl, defaultColour(Core::Keys::Back_Colour));
    Support::setForeColour(Preview_Prev_Lbl, defaultColour(Core::Keys::Fore_Colour));
    Support::setForeColour(Preview_Month_Lbl, defaultColour(Core::Keys::Fore_Colour));
    for (QLabel *box : {Preview_Style0_Lbl, Preview_Today_Lbl, Preview_Style1_Lbl}) {
        Support::setBackColour(box, Core::whiteColour);
        Support::setForeColour(box, defaultColour(Core::Keys::Num_Colour));
    }

    Select_Colour_Fra = group(frame, QStringLiteral("Select_Colour_Fra"), {3375, 1665, 1770, 1590},
                              tr("Select Colour"));
    // At 15 twips a pixel this is 103 x 54 pixels: the 99 x 50 picture with two pixels of edge on
    // every side.
    Pal = makeControl<PalettePicture>(Select_Colour_Fra, QStringLiteral("Pal"), {105, 255, 1545, 810});
    // Tall enough for the gradient above the scale and its numbers below.
    lbColor = makeControl<ColourStrip>(Select_Colour_Fra, QStringLiteral("lbColor"), {135, 1125, 1500, 390});
    // Black matches the initial "0" in txCol, so strip and text agree before the first move.
    lbColor->setColour(0);
    Pal->setAccessibleName(tr("Palette"));
    lbColor->setAccessibleName(tr("Chosen colour"));
    const QString restore = tr("Restore Defaults");
    Default_Cols_Btn = makeControl<QPushButton>(frame, QStringLiteral("Default_Cols_Btn"), {3375, 3345, 1770, 390},
                                                restore, restore);
    Default_Cols_Btn->setFont(arial(8.25));
    // Return never resets the colours: not even with the focus on the button.
    Default_Cols_Btn->setAutoDefault(false);

    // One caption is bold at a time; Today is the one that fits the initial Colour_Target.
    Reset_Labels();
    QFont bold = Col_Today_Lbl->font();
    bold.setBold(true);
    Col_Today_Lbl->setFont(bold);

    connect(Pal, &PalettePicture::mouseMove, this, &ColoursTab::Pal_MouseMove);
    connect(Pal, &PalettePicture::clicked, this, &ColoursTab::Pal_Click);
    // toggled also fires when code checks the option, and on both buttons when the choice changes.
    // Only the one switched on acts, so each change runs one handler.
    connect(Col_Sys_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Col_Sys_Opt_Click();
    });
    connect(Col_Other_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Col_Other_Opt_Click();
    });
    connect(Default_Cols_Btn, &QPushButton::clicked, this, &ColoursTab::Default_Cols_Btn_Click);
}

qint32 ColoursTab::swatchColour(int target) const
{
    // at() throws for a target outside 0 to 5. A swatch with no back colour set counts as black.
    return Support::backColour(m_swatches.at(target)).value_or(0);
}

// Clears the old mark before setting the new one, so exactly one caption is bold. The index is not
// checked here: it must be a valid target.
void ColoursTab::selectTarget(int target)
{
    Reset_Labels();
    QFont font = m_labels[target]->font();
    font.setBold(true);
    m_labels[target]->setFont(font);
    Colour_Target = qint16(target);
}

void ColoursTab::Reset_Labels()
{
    for (ClickLabel *label : m_labels) {
        QFont font = label->font();
        font.setBold(false);
        label->setFont(font);
    }
}

void ColoursTab::Pal_MouseMove(int, int shift, int x, int y)
{
    // Limited again here, because this method is public and can be called with other points than
    // the palette's own.
    const QPoint p = insidePicture({x, y});
    const QRgb rgb = palettePicture().pixel(p);
    const qint32 colour = Core::colourValue(qRed(rgb), qGreen(rgb), qBlue(rgb));
    // Any modifier key, not Shift alone, asks for the gradient, which runs from black to the
    // colour pointed at.
    if (shift != 0)
        ShowGradient(0, colour);
    else
        ShowColors(colour);
    // The swatch is painted now, while the pointer moves on.
    lbColor->repaint();
}

void ColoursTab::ShowColors(qint32 colour)
{
    // Strip and txCol both keep their values, so a later click still assigns the last plain
    // colour.
    if (Support::isSystemColour(colour))
        return;
    lbColor->setColour(colour);
    txCol = QString::number(colour);
}

QFont ColoursTab::gradientNumbersFont()
{
    return arial(7);
}

// A drawing 24 rows high with numbers 11 tall puts the line at max(8, 12) = 12. Numbers 20 tall
// would leave only 3, so the gradient keeps its third, 8.
int ColoursTab::gradientScaleTop(int height, int numbersHeight)
{
    // The numbers take what they need under the scale, the gradient the rest.
    return std::max(height / 3, height - numbersHeight - 1);
}

void ColoursTab::ShowGradient(qint32 first, qint32 second)
{
    // Checked before the wait cursor is set, so this early return leaves no cursor to restore.
    if (Support::isSystemColour(first) || Support::isSystemColour(second))
        return;
    // Override cursors stack up: each needs its restoreOverrideCursor, so no return may be added
    // between here and the end.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::array<int, 3> from = channels(first);
    const std::array<int, 3> to = channels(second);
    // Must come before startDrawing, because setting the strip's colour discards its drawing. It
    // also puts the end colour in txCol, so a click after a gradient assigns that.
    ShowColors(second);
    // The swatch draws in pixels: the gradient's 256 strips start at its
    // left edge, the scale's ticks and numbers stay readable.
    QImage &image = lbColor->startDrawing();
    const int h = image.height();
    const int w = image.width();
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i <= 255; ++i) {
        std::array<int, 3> c{};
        // Strip 0 is exactly the first colour and strip 255 the second. Between 0 and 248, strip
        // 128 gives 124.49, rounded to 124.
        for (int k = 0; k < 3; ++k)
            c[k] = int(std::nearbyint((255 - i) / 255.0 * from[k] + i / 255.0 * to[k]));
        painter.setPen(QColor(c[0], c[1], c[2]));
        painter.drawLine(i, 0, i, h);
    }
    // From here lines and digits invert what lies under them, whatever the pen, so they come out
    // dark on light parts and light on dark ones.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const QFont numbersFont = gradientNumbersFont();
    const int scaleY = gradientScaleTop(h, QFontMetrics(numbersFont, &image).height());
    painter.drawLine(0, scaleY, w, scaleY);
    // About a tenth of the width: 98 pixels give 9.8, rounded to 10. The minimum of 1 keeps the
    // loop below moving on a very narrow strip.
    const int step = qMax(1, int(std::lround(w / 10.0)));
    painter.setFont(numbersFont);
    quint8 n = 0;
    for (int x = 0; x <= w; x += step) {
        painter.drawLine(x - 1, scaleY - 5, x - 1, scaleY);
        // The left end has no number. The box starts left of the tick and is wider than a step,
        // which leaves room for the leading space.
        if (n != 0)
            painter.drawText(QRect(x - 6, scaleY + 1, step + 6, h), Qt::AlignLeft | Qt::AlignTop,
                             QLatin1Char(' ') + QString::number(n));
        ++n;
    }
    // The painter works on the strip's own image, so it is closed before the strip is asked to
    // paint it.
    painter.end();
    lbColor->update();
    QGuiApplication::restoreOverrideCursor();
}

void ColoursTab::Pal_Click()
{
    // The text is always one ShowColors wrote or the initial "0", unless other code sets txCol.
    const qint32 value = txCol.toInt();
    Support::setBackColour(m_swatches[Colour_Target], value);
    switch (Colour_Target) {
    case Today: Support::setBackColour(Preview_Today_Lbl, value); break;
    case Normal:
        Support::setBackColour(Preview_Style1_Lbl, value);
        Support::setBackColour(Preview_Style0_Lbl, value);
        break;
    case Num:
        for (QLabel *box : {Preview_Style1_Lbl, Preview_Style0_Lbl, Preview_Today_Lbl})
            Support::setForeColour(box, value);
        break;
    case Text:
        for (QLabel *caption : {Preview_Caption1_Lbl, Preview_Caption0_Lbl, Preview_Caption_Today_Lbl})
            Support::setForeColour(caption, value);
        break;
    // Background and Foreground touch only the top bar, which is repainted below.
    default: break;
    }
    // With the system colours chosen the bar keeps the desktop's look, though the swatch has taken
    // the new colour.
    if (!Col_Sys_Opt->isChecked())
        previewOwnTopBar();
}

void ColoursTab::previewSystemTopBar()
{
    const Core::AppState &state = m_app.state;
    // -1 stands for icon labels without a background, which have no colour to copy, so grey takes
    // its place.
    const qint32 back = state.Icon_Back_Colour == -1 ? Core::desktopGreyColour : state.Icon_Back_Colour;
    for (QLabel *label : {Preview_Month_Lbl, Preview_Prev_Lbl}) {
        Support::setBackColour(label, back);
        Support::setForeColour(label, state.Icon_Text_Colour, Support::ColourChoice::Desktop);
    }
}

void ColoursTab::previewOwnTopBar()
{
    for (QLabel *label : {Preview_Month_Lbl, Preview_Prev_Lbl}) {
        Support::setBackColour(label, swatchColour(Back));
        Support::setForeColour(label, swatchColour(Fore));
    }
}

// Only the controls are disabled; both swatches keep their colours, from which Col_Other_Opt_Click
// paints the bar again.
void ColoursTab::Col_Sys_Opt_Click()
{
    previewSystemTopBar();
    for (QWidget *w : {static_cast<QWidget *>(Col_Back_Pic), static_cast<QWidget *>(Col_Back_Lbl),
                       static_cast<QWidget *>(Col_Fore_Pic), static_cast<QWidget *>(Col_Fore_Lbl)})
        w->setEnabled(false);
}

void ColoursTab::Col_Other_Opt_Click()
{
    previewOwnTopBar();
    for (QWidget *w : {static_cast<QWidget *>(Col_Back_Pic), static_cast<QWidget *>(Col_Back_Lbl),
                       static_cast<QWidget *>(Col_Fore_Pic), static_cast<QWidget *>(Col_Fore_Lbl)})
        w->setEnabled(true);
}

void ColoursTab::Default_Cols_Btn_Click()
{
    // In the order of the targets, as the index is used for both arrays.
    static constexpr std::array<Core::Keys::Key, targetCount> keys{Core::Keys::Today_Colour, Core::Keys::Normal_Colour,
                                                                   Core::Keys::Num_Colour,   Core::Keys::Text_Colour,
                                                                   Core::Keys::Back_Colour,  Core::Keys::Fore_Colour};
    // The swatches come first, because the preview lines below read their colours back from them.
    // The selected target, the strip and txCol stay as they were.
    for (int i = 0; i < targetCount; ++i)
        Support::setBackColour(m_swatches[i], defaultColour(keys.at(i)));
    Support::setBackColour(Preview_Today_Lbl, swatchColour(Today));
    Support::setBackColour(Preview_Style1_Lbl, swatchColour(Normal));
    Support::setBackColour(Preview_Style0_Lbl, swatchColour(Normal));
    for (QLabel *box : {Preview_Style1_Lbl, Preview_Style0_Lbl, Preview_Today_Lbl})
        Support::setForeColour(box, swatchColour(Num));
    for (QLabel *caption : {Preview_Caption1_Lbl, Preview_Caption0_Lbl, Preview_Caption_Today_Lbl})
        Support::setForeColour(caption, swatchColour(Text));
    if (!Col_Sys_Opt->isChecked())
        previewOwnTopBar();
}

} // namespace Tavrin::SettingsDialog
