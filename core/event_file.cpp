// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"

#include <QCoreApplication>

namespace Tavrin::Core {

// Joins the fixed file name to the program folder and turns a data file failure into one
// translated message box.
QString dataFilePath(const QString &programFolder)
{
    return programFolder + u'/' + QString::fromUtf16(dataFileName);
}

void showDataFileError(Prompter &prompter, const std::optional<FileError> &error)
{
    // An empty optional means success, so callers can pass a result on unchecked.
    if (!error)
        return;
    const QString text = QCoreApplication::translate("DataFile",
                                                     error->isLoad() ? dataFileLoadError : dataFileSaveError);
    prompter.show(text, QCoreApplication::translate("DataFile", dataFileErrorTitle), MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace Tavrin::Core
