// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace Tavrin::Core {

/// What went wrong with a file, and which file. Operations that can fail
/// give std::optional<FileError>: nothing when they succeeded. The text the
/// user sees is made from the code where the failure is shown.
struct FileError {
    enum class Code {
        NotFound,    ///< no such file
        ReadFailed,  ///< the file exists but cannot be read
        Malformed,   ///< the file was read, but a record in it is not one
        WriteFailed, ///< the write failed; the old file stays whole
        Refused,     ///< not written: the data held is only part of the file
        Busy,        ///< another program holds the file's lock
    };
    Code code = Code::ReadFailed;
    QString path;

    /// True for the failures of reading a file (NotFound, ReadFailed,
    /// Malformed); the others are failures of saving one.
    [[nodiscard]] bool isLoad() const
    {
        return code == Code::NotFound || code == Code::ReadFailed || code == Code::Malformed;
    }

    friend bool operator==(const FileError &, const FileError &) = default;
};

} // namespace Tavrin::Core
