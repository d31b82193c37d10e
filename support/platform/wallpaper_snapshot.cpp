// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/wallpaper.h"

namespace Tavrin::Support {

namespace {

// What current() reads: all a mechanism without a snapshot of its own keeps.
struct StateSnapshot final : WallpaperSnapshot {
    explicit StateSnapshot(WallpaperState s) : state(std::move(s)) { }
    WallpaperState state;
};

} // namespace

std::unique_ptr<WallpaperSnapshot> WallpaperService::snapshot()
{
    const std::optional<WallpaperState> state = current();
    if (!state)
        return nullptr;
    return std::make_unique<StateSnapshot>(*state);
}

bool WallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    const auto *kept = dynamic_cast<const StateSnapshot *>(snapshot.get());
    return kept && setWallpaper(kept->state.path, kept->state.layout);
}

} // namespace Tavrin::Support
