// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace Tavrin::Support {

struct App;

/// What a file chooser is asked to show.
struct FileChoice {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    /// Description and pattern ("Text File (*.txt)", "*.txt"), in order.
    QList<QPair<QString, QString>> filters;
    /// The pair to start with, from 1; 0 when there are no filters.
    int filterIndex = 0;
    /// The folder to open in; empty lets the chooser decide.
    QString initDir;
    /// Several files may be chosen (open only).
    bool multiple = false;
    /// The window the chooser is modal to.
    QWidget *parent = nullptr;
};

/// What the user chose: full paths, and the filter pair (from 1) in use.
struct ChosenFiles {
    QStringList files;
    int filterIndex = 0;
};

/// The file chooser seam: Qt's file dialog in the program, a scripted
/// chooser in tests. Nothing means the choice was cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    [[nodiscard]] virtual std::optional<ChosenFiles> choose(const FileChoice &choice) = 0;
};

/// The chooser over QFileDialog. It never asks about overwriting and never
/// insists that the file exists: the callers check both themselves.
class QtFileChooser final : public FileChooser {
public:
    [[nodiscard]] std::optional<ChosenFiles> choose(const FileChoice &choice) override;
};

/// The open and save file dialog component, with its property model: the
/// caller sets DialogTitle, Filter and, if it wants, FileName, InitDir,
/// FilterIndex and Flags, calls ShowOpen or ShowSave, then reads FileName and
/// FileTitle. A cancelled show changes nothing. The choice itself goes
/// through the App's file chooser; without one every show is cancelled.
class OpenSaveDialog {
public:
    /// The bit of Flags that lets the open dialog choose several files.
    static constexpr qint32 allowMultiSelect = 0x200;
    /// The error a cancelled show reports when CancelError is set.
    static constexpr int cancelErrorNumber = 32755;
    static inline const QString cancelErrorDescription = QStringLiteral("Cancel was selected.");

    enum class ShowResult {
        Chosen,
        Cancelled,
        /// Cancelled with CancelError set: the show failed with cancelErrorNumber.
        CancelError,
    };

    explicit OpenSaveDialog(App &app, QWidget *owner = nullptr) : m_app(app), m_owner(owner) { }

    qint32 Flags = 0;
    qint16 MaxFileSize = 260;
    QString FileTitle;
    /// The chosen path; with several files (allowMultiSelect) the folder, a
    /// zero character, each name followed by a zero, and one more zero.
    QString FileName;
    /// Kept only; no show passes it on.
    QString DefaultExt;
    qint16 FilterIndex = 0;
    QString InitDir;
    /// Pairs of description "|" pattern, joined by "|".
    QString Filter;
    bool CancelError = false;
    QString DialogTitle;

    ShowResult ShowOpen();
    ShowResult ShowSave();

    /// Splits FileName into its folder and file names: a several-file result
    /// into the folder (into path when it is empty, else as one more file)
    /// and its names, leaving the folder in FileName; a single path at its
    /// last "/" into path and one file. files and count grow from what they
    /// hold for a several-file result.
    void ParseMultiFileName(QString &path, QStringList &files, qint32 &count);

    /// Filter as its description-pattern pairs; an empty Filter gives none.
    [[nodiscard]] static QList<QPair<QString, QString>> ConvertFilter(const QString &filter);
    /// The text before its first zero character.
    [[nodiscard]] static QString TrimNull(const QString &text);

private:
    ShowResult show(bool save);

    App &m_app;
    QWidget *m_owner;
};

} // namespace Tavrin::Support
