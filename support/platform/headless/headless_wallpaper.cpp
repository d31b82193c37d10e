// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/wallpaper.h"

namespace Tavrin::Support {

namespace {

// Plays a desktop's wallpaper in memory. setWallpaper logs each request, even one it then refuses
// as unsupported, and keeps the picture with its style word; current and snapshot read that state
// back. restore accepts only the snapshot type declared here, puts state and style back together
// and logs the state as one more request.
struct HeadlessSnapshot final : WallpaperSnapshot {
    HeadlessSnapshot(std::optional<WallpaperState> s, QString w) : state(std::move(s)), style(std::move(w)) { }
    std::optional<WallpaperState> state;
    QString style;
};

} // namespace

bool HeadlessWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    m_requests.append({path, layout});
    if (!m_supported)
        return false;
    m_current = WallpaperState{path, layout};
    m_style = path.isEmpty() ? QString() : QString::fromLatin1(layoutWord(&LayoutWords::headless, layout));
    return true;
}

std::optional<WallpaperState> HeadlessWallpaperService::current() const
{
    if (!m_supported)
        return std::nullopt;
    return m_current;
}

std::unique_ptr<WallpaperSnapshot> HeadlessWallpaperService::snapshot()
{
    if (!m_supported || !m_current)
        return nullptr;
    return std::make_unique<HeadlessSnapshot>(m_current, m_style);
}

bool HeadlessWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    // The cast gives null for a null snapshot as well as for another service's, so both are
    // refused before anything changes.
    const auto *kept = dynamic_cast<const HeadlessSnapshot *>(snapshot.get());
    if (!kept || !m_supported)
        return false;
    m_requests.append(kept->state.value_or(WallpaperState{}));
    m_current = kept->state;
    m_style = kept->style;
    ++m_restores;
    return true;
}

} // namespace Tavrin::Support
