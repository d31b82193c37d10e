// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tavrin::App {

/// Watches the opening of the display by QApplication's constructor: when no
/// platform can be opened, the program says so in one line, with how to
/// start it, and ends with status 1 instead of Qt's abort. Qt's own messages
/// about the platform are held back meanwhile.
class DisplayOpening {
public:
    DisplayOpening();
    /// The display is open: messages go where they went before.
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
};

} // namespace Tavrin::App
