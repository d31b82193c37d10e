// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::Support {

/// How a picture covers the desktop. The numbers are the display modes the
/// theme packs and the settings use.
enum class WallpaperLayout { Centre = 0, Tile = 1, Stretch = 2 };

/// The picture the desktop shows and how. An empty path means no picture.
struct WallpaperState {
    QString path;
    WallpaperLayout layout = WallpaperLayout::Centre;

    friend bool operator==(const WallpaperState &, const WallpaperState &) = default;
};

/// The layout of a display mode: 0 centred, 1 tiled, 2 and any other value
/// stretched.
[[nodiscard]] WallpaperLayout layoutFromDisplayMode(int mode);

/// The Windows-style "TileWallpaper" value of a layout: "1" for tiled, else "0".
[[nodiscard]] QString tileWallpaperValue(WallpaperLayout layout);
/// The Windows-style "WallpaperStyle" value of a layout: "2" for stretched,
/// else "0" (a tiled picture is style "0" with "TileWallpaper" "1").
[[nodiscard]] QString wallpaperStyleValue(WallpaperLayout layout);
/// The layout the two Windows-style values describe: "TileWallpaper" "1" is
/// tiled, otherwise "WallpaperStyle" "2" (or any other non-zero style) is
/// stretched, otherwise centred.
[[nodiscard]] WallpaperLayout layoutFromWindowsValues(const QString &tileWallpaper, const QString &wallpaperStyle);

/// Each mechanism's own word for a layout, a row a layout in the order of
/// the enum: the one table the backends and the theme packs turn layouts
/// into what they store, and back.
struct LayoutWords {
    WallpaperLayout layout;
    const char *styleWord;      // the theme packs' and the settings' word
    const char *tileWallpaper;  // the Windows-style "TileWallpaper" value
    const char *wallpaperStyle; // the Windows-style "WallpaperStyle" value
    const char *gnome;          // GSettings' picture-options nick
    const char *pcmanfm;        // pcmanfm's wallpaper_mode
    int xfconf;                 // xfdesktop's image-style
    int plasma;                 // Plasma's FillMode
    const char *headless;       // the headless service's style
};
inline constexpr LayoutWords layoutWords[] = {
    {WallpaperLayout::Centre, "CENTER", "0", "0", "centered", "center", 1, 6, "centre"},
    {WallpaperLayout::Tile, "TILED", "1", "0", "wallpaper", "tile", 2, 3, "tile"},
    {WallpaperLayout::Stretch, "STRETCH", "0", "2", "stretched", "stretch", 3, 0, "stretch"},
};
static_assert(layoutWords[int(WallpaperLayout::Centre)].layout == WallpaperLayout::Centre
              && layoutWords[int(WallpaperLayout::Tile)].layout == WallpaperLayout::Tile
              && layoutWords[int(WallpaperLayout::Stretch)].layout == WallpaperLayout::Stretch);

/// The word of the layout in one column of layoutWords:
/// layoutWord(&LayoutWords::gnome, layout).
template <typename Word>
[[nodiscard]] constexpr Word layoutWord(Word LayoutWords::*column, WallpaperLayout layout)
{
    return layoutWords[int(layout)].*column;
}
/// The layout whose word in the column is word; nothing for a word not in
/// the table, which each mechanism reads its own way.
[[nodiscard]] std::optional<WallpaperLayout> layoutOfWord(const char *LayoutWords::*column, QStringView word);
[[nodiscard]] std::optional<WallpaperLayout> layoutOfWord(int LayoutWords::*column, int word);

/// What a desktop's wallpaper mechanism holds of the picture it shows, in
/// its own terms, kept to be put back exactly. Each backend keeps its own.
class WallpaperSnapshot {
public:
    virtual ~WallpaperSnapshot() = default;
};

/// The desktop wallpaper: set a picture with a layout or none, and read back
/// what is shown. One backend per desktop mechanism, and a headless one.
class WallpaperService {
public:
    virtual ~WallpaperService() = default;

    /// A short name of the mechanism ("gnome", "xfconf", "root-pixmap", ...).
    [[nodiscard]] virtual QString backendName() const = 0;
    /// False where the desktop has no wallpaper mechanism this service knows;
    /// setting then does nothing and reading gives nothing.
    [[nodiscard]] virtual bool isSupported() const { return true; }
    /// Shows the picture at path with the layout; an empty path removes the
    /// picture. True when the desktop took it. Never shows a message.
    virtual bool setWallpaper(const QString &path, WallpaperLayout layout) = 0;
    /// What the desktop shows now, or nothing when that cannot be read.
    [[nodiscard]] virtual std::optional<WallpaperState> current() const = 0;
    /// Why the last setWallpaper() failed, as the desktop said it; empty when
    /// it did not fail. For diagnostics only, never shown by itself.
    [[nodiscard]] virtual QString lastError() const { return {}; }

    /// What the desktop shows now, whoever set it, with all its mechanism
    /// keeps of it (the style beyond the three layouts, every monitor's
    /// picture, for the root pixmap a copy of the pixmap and both
    /// properties), for restore(). Nothing when it cannot be read. By
    /// default what current() reads.
    [[nodiscard]] virtual std::unique_ptr<WallpaperSnapshot> snapshot();
    /// Puts back exactly what the snapshot kept; a snapshot of another
    /// service does nothing. True when the desktop took it.
    virtual bool restore(std::unique_ptr<WallpaperSnapshot> snapshot);
    /// Runs appeared when the desktop's wallpaper service comes onto the
    /// session bus after the last setWallpaper() failed: a desktop that
    /// starts after the calendar, as at logon. Backends that need no running
    /// service never run it.
    virtual void setServiceAppearedHandler(std::function<void()> appeared) { (void)appeared; }
};

/// Records every request and reads back the last one; used on the offscreen
/// platform and by tests. It can be told to act as an unsupported desktop.
class HeadlessWallpaperService final : public WallpaperService {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("headless"); }
    [[nodiscard]] bool isSupported() const override { return m_supported; }
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;

    void setSupported(bool supported) { m_supported = supported; }
    /// Sets what current() reports, as if another program had set it, and
    /// the desktop's own word for its style, which may say more than the
    /// layout ("zoom", "spanned"); setWallpaper() sets the layout's word.
    void setCurrent(const std::optional<WallpaperState> &state, const QString &style = {})
    {
        m_current = state;
        m_style = style;
    }
    [[nodiscard]] QString style() const { return m_style; }
    /// Every setWallpaper() call and every restore() (as what it put
    /// back), oldest first.
    [[nodiscard]] const QList<WallpaperState> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    /// How many restore() calls put a snapshot back.
    [[nodiscard]] int restores() const { return m_restores; }

private:
    bool m_supported = true;
    std::optional<WallpaperState> m_current;
    QString m_style;
    QList<WallpaperState> m_requests;
    int m_restores = 0;
};

/// The backend for the running session, chosen from the desktop it names
/// (XDG_CURRENT_DESKTOP, DESKTOP_SESSION) and what runs on it; headless on
/// the offscreen platform. Costs nothing up front: the desktop is probed and
/// connections are made on first use.
[[nodiscard]] std::unique_ptr<WallpaperService> createWallpaperService();

} // namespace Tavrin::Support
