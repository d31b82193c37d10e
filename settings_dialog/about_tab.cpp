// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/about_tab.h"

#include "main_window/app_icon.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/tab_controls.h"
#include "support/system_colours.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QUrl>

namespace Tavrin::SettingsDialog {

namespace {

// Red 0, green 0, blue 192.
constexpr qint32 linkColour = 192 << 16;

// The type parameter lets the link be a ClickLabel, with its clicked signal, while the other texts
// stay plain QLabels. Callers that want more than this font change a copy of it afterwards.
template <class Label = QLabel>
Label *text(QWidget *parent, const QString &name, const QRect &twips, const QString &caption, double points,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = makeControl<Label>(parent, name, twips, caption, caption);
    label->setFont(arial(points, true));
    label->setAlignment(alignment);
    return label;
}

// The link's caption names what it opens.
QString linkCaption(const QUrl &address)
{
    // Anything without the file scheme counts as a web address here, an empty address included.
    if (!address.isLocalFile())
        return AboutTab::tr("WEBSITE");
    // README.md gives README; tavrin.1, the only other kind of file linkAddress looks for, gives
    // MANUAL.
    return address.fileName().endsWith(u".md") ? AboutTab::tr("README") : AboutTab::tr("MANUAL");
}

} // namespace

QString AboutTab::versionText()
{
    // The literals are joined at compile time, so TAVRIN_VERSION must be a quoted string.
    return QStringLiteral("v" TAVRIN_VERSION);
}

QUrl AboutTab::linkAddress()
{
    return linkAddress(QStringLiteral(TAVRIN_WEB_ADDRESS), QCoreApplication::applicationDirPath());
}

QUrl AboutTab::linkAddress(const QString &webPage, const QString &programDir)
{
    // A page named by the build wins without a look at the disk.
    if (!webPage.isEmpty())
        return QUrl(webPage);
    // The installed files lie where the installed program finds them; a
    // program in its build tree has the sources' README.
    for (const QString &path : {programDir + QStringLiteral("/" TAVRIN_DOC_FROM_BIN "/README.md"),
                                programDir + QStringLiteral("/" TAVRIN_MAN_FROM_BIN "/man1/tavrin.1"),
                                QStringLiteral(TAVRIN_SOURCE_README)}) {
        // Tested first, because canonicalFilePath is empty for a missing file. It also resolves
        // links and any ".." in the path, so the tooltip shows the file's real place.
        if (QFileInfo(path).isFile())
            return QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
    }
    return {};
}

// The frame is the parent of this object and of the controls, so it deletes them all.
AboutTab::AboutTab(Support::App &, QFrame *frame) : QObject(frame)
{
    Label9 = text(frame, QStringLiteral("Label9"), {540, 225, 3840, 510}, QStringLiteral("Tavrin"), 20.25,
                  Qt::AlignCenter);
    // font() returns a copy, so the changes count only once it is set again.
    QFont title = Label9->font();
    title.setItalic(true);
    title.setUnderline(true);
    Label9->setFont(title);
    Label10 = text(frame, QStringLiteral("Label10"), {4230, 585, 645, 285}, versionText(), 9.75,
                   Qt::AlignRight | Qt::AlignVCenter);
    Image1 = makeControl<QLabel>(frame, QStringLiteral("Image1"), {225, 1125, 1455, 1410});
    // The shorter side is used so that the icon fits the label both ways.
    Image1->setPixmap(MainWindow::tavrinIconPixmap(qMin(Image1->width(), Image1->height())));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(tr("Program icon"));
    Label1 = text(frame, QStringLiteral("Label1"), {1935, 1125, 3180, 285},
                  tr("Designed for %1.").arg(QStringLiteral(TAVRIN_DESIGNED_FOR)), 11.25);
    Label8 = text(frame, QStringLiteral("Label8"), {450, 2745, 1725, 285}, tr("Please visit the"), 11.25);
    // Caption and tooltip share this one lookup; gotoweb looks again at each click, so it opens
    // what is there by then.
    const QUrl address = linkAddress();
    Link_Lbl = text<ClickLabel>(frame, QStringLiteral("Link_Lbl"), {2160, 2745, 1140, 285}, linkCaption(address), 11.25,
                                Qt::AlignCenter);
    QFont link = Link_Lbl->font();
    link.setUnderline(true);
    Link_Lbl->setFont(link);
    Support::setForeColour(Link_Lbl, linkColour);
    Link_Lbl->setCursor(Qt::PointingHandCursor);
    // ClickLabel takes Space and Return only with the focus, which this lets Tab and a click give
    // it.
    Link_Lbl->setFocusPolicy(Qt::StrongFocus);
    Link_Lbl->setToolTip(address.isLocalFile() ? address.toLocalFile() : address.toString());
    Label11 = text(frame, QStringLiteral("Label11"), {3375, 2745, 1365, 285}, tr("for updates,"), 11.25);
    Label12 = text(frame, QStringLiteral("Label12"), {90, 3285, 4965, 285},
                   tr("wallpaper packs, suggestions or questions."), 11.25, Qt::AlignCenter);

    connect(Link_Lbl, &ClickLabel::clicked, this, &AboutTab::Link_Lbl_Click);
}

void AboutTab::Link_Lbl_Click()
{
    gotoweb();
}

void AboutTab::gotoweb()
{
    // The browser or viewer runs on its own; whether it could be started is
    // not asked.
    const QUrl address = linkAddress();
    // An empty address means that no page is named and no file was found.
    if (!address.isEmpty())
        QDesktopServices::openUrl(address);
}

} // namespace Tavrin::SettingsDialog
