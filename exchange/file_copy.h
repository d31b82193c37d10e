// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text_files.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace Tavrin::Exchange {

/// Copies a file byte for byte through the atomic write: the target is either
/// the old file or the whole copy, never part of it. A target that already
/// holds the same bytes is left untouched. False when the source cannot be
/// read or the target cannot be written. A link at the target is replaced,
/// or with links Follow (an export) followed.
[[nodiscard]] bool copyFileAtomically(const QString &from, const QString &to,
                                      Core::LinkAtPath links = Core::LinkAtPath::Replace);

/// True when the file name does not end in the extension (the dot and three
/// letters, lower case), compared in lower case: "a.CSV" ends in ".csv",
/// "a.txt" and "a" do not.
[[nodiscard]] bool Check_Extension(const QString &fileName, QStringView extension);

} // namespace Tavrin::Exchange
