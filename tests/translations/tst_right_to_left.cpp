// SPDX-License-Identifier: GPL-3.0-or-later
// A right-to-left layout mirrors the calendar and its dialog: box 0 and the
// first day of the week on the right, the arrows swapped, the dialog's
// controls at their mirrored places.
#include "../settings_dialog/dialog_fixture.h"

#include "settings_dialog/general_tab.h"
#include "settings_dialog/style_position_tab.h"
#include "support/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace Tavrin;

namespace {

struct Places {
    int windowWidth = 0;
    QRect box0;
    QRect box6;
    QRect day0;
    QRect previous;
    QRect next;
    QString previousText;
    QString nextText;
    int dialogWidth = 0;
    QRect ok;
    int groupWidth = 0;
    QRect startup;
    QRect screenPreview;
    QRect horizontalSlider;
    bool sliderRightToLeft = false;
};

Places placesIn(Qt::LayoutDirection direction)
{
    QApplication::setLayoutDirection(direction);
    Testing::DialogFixture f;
    Places places;
    if (!f.loadCalendar())
        return places;
    const MainWindow::CalendarLabels &labels = f.frm->labels();
    places.windowWidth = f.frm->width();
    places.box0 = labels.Box_Lbl[0]->geometry();
    places.box6 = labels.Box_Lbl[6]->geometry();
    places.day0 = labels.Day_Lbl[0]->geometry();
    places.previous = labels.Prev_Month_Lbl->geometry();
    places.next = labels.Next_Month_Lbl->geometry();
    places.previousText = labels.Prev_Month_Lbl->text();
    places.nextText = labels.Next_Month_Lbl->text();
    SettingsDialog::Settings_Frm *dialog = f.open();
    if (!dialog)
        return places;
    places.dialogWidth = dialog->width();
    places.ok = dialog->Ok_Btn->geometry();
    QCheckBox *startup = dialog->generalTab->Startup_Chk;
    places.groupWidth = startup->parentWidget()->width();
    places.startup = startup->geometry();
    SettingsDialog::StylePositionTab *style = dialog->stylePositionTab;
    places.screenPreview = style->Preview_Screen_Img->geometry();
    places.horizontalSlider = style->Horizontal_Sli->geometry();
    places.sliderRightToLeft = style->Horizontal_Sli->isRightToLeft();
    return places;
}

// The rectangle as a right-to-left parent of that width shows it.
QRect mirrored(const QRect &rect, int parentWidth)
{
    return QRect(parentWidth - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

} // namespace

class TstRightToLeft : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    void mirroredPlaces();
};

void TstRightToLeft::mirroredPlaces()
{
    const Places ltr = placesIn(Qt::LeftToRight);
    const Places rtl = placesIn(Qt::RightToLeft);
    QVERIFY(ltr.windowWidth > 0);
    QCOMPARE(rtl.windowWidth, ltr.windowWidth);
    QVERIFY(ltr.box0.x() < ltr.box6.x());

    QCOMPARE(rtl.box0, mirrored(ltr.box0, ltr.windowWidth));
    QCOMPARE(rtl.box6, mirrored(ltr.box6, ltr.windowWidth));
    QVERIFY(rtl.box0.x() > rtl.box6.x());
    QCOMPARE(rtl.day0, mirrored(ltr.day0, ltr.windowWidth));
    // The previous month's arrow where right-to-left reading starts, pointing there.
    QCOMPARE(rtl.previous, mirrored(ltr.previous, ltr.windowWidth));
    QCOMPARE(rtl.next, mirrored(ltr.next, ltr.windowWidth));
    QVERIFY(rtl.previous.x() > rtl.next.x());
    QCOMPARE(ltr.previousText, QStringLiteral("<"));
    QCOMPARE(rtl.previousText, QStringLiteral(">"));
    QCOMPARE(rtl.nextText, QStringLiteral("<"));

    // The dialog: its buttons and a tab's controls, each in its parent.
    QVERIFY(ltr.dialogWidth > 0);
    QCOMPARE(rtl.ok, mirrored(ltr.ok, ltr.dialogWidth));
    QCOMPARE(rtl.startup, mirrored(ltr.startup, ltr.groupWidth));
    // The picture of the screen and its axes keep the screen's left and right.
    QCOMPARE(rtl.screenPreview, ltr.screenPreview);
    QCOMPARE(rtl.horizontalSlider, ltr.horizontalSlider);
    QVERIFY(!rtl.sliderRightToLeft);
}

QTEST_MAIN(TstRightToLeft)
#include "tst_right_to_left.moc"
