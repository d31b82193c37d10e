// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/open_save_dialog.h"

#include "support/app.h"

#include <QFileDialog>
#include <QFileInfo>

namespace Tavrin::Support {

namespace {

// Shows a file dialog described by the caller's properties and puts the choice back into them.
// ShowOpen and ShowSave share show, which packs the properties into a FileChoice, asks the App's
// chooser and stores the answer. QtFileChooser answers through QFileDialog. A several-file choice
// travels in FileName as one string with zero characters between its parts, and ParseMultiFileName
// takes it apart after the show.
constexpr QChar zero(u'\0');

// The pattern is shown in the description already ("Text File (*.txt)");
// QFileDialog reads the patterns from the last parentheses, so a description
// that names something else ("Data File (calendar.dat)") gets the pattern
// added after it.
QString nameFilter(const QPair<QString, QString> &filter)
{
    // "Text File (*.txt)" with "*.txt" stays as it is; "Data File (calendar.dat)" with "*.dat"
    // becomes "Data File (calendar.dat) (*.dat)".
    if (filter.first.endsWith(u'(' + filter.second + u')'))
        return filter.first;
    return filter.first + QStringLiteral(" (") + filter.second + u')';
}

} // namespace

std::optional<ChosenFiles> QtFileChooser::choose(const FileChoice &choice)
{
    QFileDialog dialog(choice.parent, choice.title, choice.initDir);
    dialog.setObjectName(QStringLiteral("FileChooser"));
    const bool save = choice.mode == FileChoice::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist; choosing several needs ExistingFiles.
    dialog.setFileMode(save || !choice.multiple ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto &filter : choice.filters)
        filters.append(nameFilter(filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and the list from 0; an index outside the list falls back to
        // the first filter.
        dialog.selectNameFilter(filters.value(choice.filterIndex - 1, filters.first()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // An unknown filter gives -1 + 1 = 0, which show takes as no change to FilterIndex.
    return ChosenFiles{dialog.selectedFiles(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

QList<QPair<QString, QString>> OpenSaveDialog::ConvertFilter(const QString &filter)
{
    QList<QPair<QString, QString>> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(u'|');
    // A description without a pattern at the end is paired with an empty one: "A|*.a|B" gives (A,
    // *.a) and (B, empty).
    for (qsizetype i = 0; i < parts.size(); i += 2)
        pairs.append({parts[i], parts.value(i + 1)});
    return pairs;
}

QString OpenSaveDialog::TrimNull(const QString &text)
{
    const qsizetype at = text.indexOf(zero);
    return at < 0 ? text : text.first(at);
}

OpenSaveDialog::ShowResult OpenSaveDialog::ShowOpen()
{
    return show(false);
}

OpenSaveDialog::ShowResult OpenSaveDialog::ShowSave()
{
    return show(true);
}

OpenSaveDialog::ShowResult OpenSaveDialog::show(bool save)
{
    FileChoice choice;
    choice.mode = save ? FileChoice::Mode::Save : FileChoice::Mode::Open;
    choice.title = DialogTitle;
    choice.filters = ConvertFilter(Filter);
    if (!choice.filters.isEmpty() && FilterIndex == 0)
        FilterIndex = 1;
    choice.filterIndex = FilterIndex;
    choice.initDir = InitDir;
    choice.multiple = !save && (Flags & allowMultiSelect) != 0;
    choice.parent = m_owner;

    std::optional<ChosenFiles> chosen = m_app.fileChooser ? m_app.fileChooser->choose(choice) : std::nullopt;
    // A name longer than the title buffer fails the show, as a cancel does.
    if (chosen && !choice.multiple
        && (chosen->files.isEmpty() || QFileInfo(chosen->files.first()).fileName().size() >= MaxFileSize))
        chosen.reset();
    // FileName and FileTitle are still untouched here, so the caller keeps the earlier values.
    if (!chosen || chosen->files.isEmpty())
        return CancelError ? ShowResult::CancelError : ShowResult::Cancelled;

    if (choice.multiple) {
        if (chosen->files.size() == 1) {
            // The two closing zeros mark even a single file as a several-file result for
            // ParseMultiFileName.
            FileName = chosen->files.first() + zero + zero;
        } else {
            // The folder comes from the first file only, so all the files are taken to share it:
            // /a/x and /a/y become "/a", "x" and "y" with a zero between them and two at the end.
            FileName = QFileInfo(chosen->files.first()).path();
            for (const QString &file : chosen->files)
                FileName += zero + QFileInfo(file).fileName();
            FileName += QString(2, zero);
        }
    } else {
        FileName = chosen->files.first();
        FileTitle = QFileInfo(FileName).fileName();
    }
    if (chosen->filterIndex > 0)
        FilterIndex = qint16(chosen->filterIndex);
    return ShowResult::Chosen;
}

void OpenSaveDialog::ParseMultiFileName(QString &path, QStringList &files, qint32 &count)
{
    // Two zeros in a row tell a several-file result from a plain path.
    const qsizetype pair = FileName.indexOf(QString(2, zero));
    if (pair >= 0) {
        const QStringList parts = FileName.first(pair).split(zero);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // The first part is the folder only when names follow it; a lone part is a full path
            // and goes into files.
            if (i + 1 < parts.size() && path.isEmpty()) {
                path = parts[i];
                continue;
            }
            // count is raised before the write, so the new entry lands at count - 1; the list is
            // padded with empty strings if it was shorter than count.
            ++count;
            while (files.size() < count)
                files.append(QString());
            files[count - 1] = parts[i];
        }
        FileName = TrimNull(FileName);
        return;
    }
    // Unlike the branch above, a plain path replaces what count and files held.
    count = 1;
    const qsizetype slash = FileName.lastIndexOf(u'/');
    // "/a/b.txt" splits into "/a" and "b.txt"; with the only slash at the start, or none, the
    // whole text becomes the file and path is emptied.
    if (slash > 0) {
        path = FileName.first(slash);
        files = QStringList{FileName.sliced(slash + 1)};
        return;
    }
    path.clear();
    files = QStringList{FileName};
    if (slash < 0)
        FileName = TrimNull(FileName);
}

} // namespace Tavrin::Support
