// SPDX-License-Identifier: GPL-3.0-or-later
// GIO first: its headers use "signals" as a name, which Qt defines away.
#include "support/platform/linux/gio_library.h"

#include "support/platform/linux/gsettings_wallpaper.h"

#include <QDir>
#include <QFileInfo>

namespace Tavrin::Support::Linux {

namespace {

// Reads and writes the desktop background through GSettings for three desktops whose schemas
// differ in id and in how they name the picture. Methods that touch the settings go through open()
// first, which looks the schema up once and leaves m_schema and m_settings for the rest. Writes,
// from setWallpaper() as from restore(), end in setStrings(), which applies a list of key and
// value pairs as one change. GIO functions are reached through the table from gioLibrary(), which
// is null when the library cannot be loaded, while plain GLib functions are called directly.
struct GCharDeleter {
    void operator()(gchar *p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GCharDeleter>;

// Asks the installed schema itself whether it lists the nick, since the desktops differ in what
// they allow. GIO treats asking for a key that does not exist as a fatal error, so the schema must
// have "picture-options"; open() has checked that.
bool acceptsOptions(const GioLibrary &gio, GSettingsSchema *schema, const char *nick)
{
    GSettingsSchemaKey *key = gio.g_settings_schema_get_key(schema, "picture-options");
    // A new GVariant has a floating reference. Sinking it makes this function the owner, so that
    // the unref below frees it after the range check.
    GVariant *value = g_variant_ref_sink(g_variant_new_string(nick));
    const bool ok = gio.g_settings_schema_key_range_check(key, value);
    g_variant_unref(value);
    gio.g_settings_schema_key_unref(key);
    return ok;
}

// Takes ownership of the text: it is copied into the QString and then freed, and null gives a null
// string.
QString takeString(gchar *text)
{
    GCharPtr owner(text);
    return text ? QString::fromUtf8(text) : QString();
}

struct GSettingsSnapshot final : WallpaperSnapshot {
    // The shape setStrings() takes. The keys are the string literals from pictureKeys(), so the
    // bare pointers stay valid however long a snapshot is held.
    QList<std::pair<const char *, QByteArray>> values;
};

} // namespace

const char *pictureOptionsNick(WallpaperLayout layout)
{
    return layoutWord(&LayoutWords::gnome, layout);
}

std::optional<WallpaperLayout> layoutFromPictureOptions(const QString &nick)
{
    if (nick == QLatin1String("none"))
        return std::nullopt;
    // A nick with no layout of its own still shows a picture, so it counts as stretched and not as
    // "no picture".
    return layoutOfWord(&LayoutWords::gnome, nick).value_or(WallpaperLayout::Stretch);
}

GSettingsWallpaperService::GSettingsWallpaperService(Desktop desktop, QString schemaDirectory)
    : m_desktop(desktop), m_schemaDirectory(std::move(schemaDirectory))
{
}

GSettingsWallpaperService::~GSettingsWallpaperService()
{
    // Both exist only once GIO is loaded.
    if (m_settings)
        gioLibrary()->g_object_unref(m_settings);
    if (m_schema)
        gioLibrary()->g_settings_schema_unref(m_schema);
}

QString GSettingsWallpaperService::backendName() const
{
    switch (m_desktop) {
    case Desktop::Gnome: return QStringLiteral("gnome");
    case Desktop::Cinnamon: return QStringLiteral("cinnamon");
    case Desktop::Mate: break;
    }
    return QStringLiteral("mate");
}

QString GSettingsWallpaperService::schemaId() const
{
    switch (m_desktop) {
    case Desktop::Gnome: return QStringLiteral("org.gnome.desktop.background");
    case Desktop::Cinnamon: return QStringLiteral("org.cinnamon.desktop.background");
    case Desktop::Mate: break;
    }
    return QStringLiteral("org.mate.background");
}

bool GSettingsWallpaperService::open() const
{
    // A failed attempt is remembered too: later calls return false without another lookup, so a
    // schema installed meanwhile is not noticed by this object.
    if (m_opened)
        return m_settings != nullptr;
    m_opened = true;
    const GioLibrary *gio = gioLibrary();
    if (!gio)
        return false;

    GSettingsSchemaSource *source = nullptr;
    if (m_schemaDirectory.isEmpty()) {
        source = gio->g_settings_schema_source_get_default();
        // The default source belongs to GIO, while one made from a directory belongs to the
        // caller. The extra reference lets both branches share the single unref after the lookup.
        if (source)
            gio->g_settings_schema_source_ref(source);
    } else {
        source = gio->g_settings_schema_source_new_from_directory(QFile::encodeName(m_schemaDirectory).constData(),
                                                                  nullptr, TRUE, nullptr);
    }
    if (!source)
        return false;
    m_schema = gio->g_settings_schema_source_lookup(source, schemaId().toUtf8().constData(), TRUE);
    gio->g_settings_schema_source_unref(source);
    if (!m_schema)
        return false;

    // Reading or writing a key that the schema lacks aborts the process in GIO, so both keys are
    // checked before any settings object exists.
    const char *pathKey = m_desktop == Desktop::Mate ? "picture-filename" : "picture-uri";
    if (!gio->g_settings_schema_has_key(m_schema, pathKey)
        || !gio->g_settings_schema_has_key(m_schema, "picture-options")) {
        gio->g_settings_schema_unref(m_schema);
        // Cleared because the destructor would otherwise release the schema a second time.
        m_schema = nullptr;
        return false;
    }
    // The two nulls choose the default backend and the path that the schema itself names.
    m_settings = gio->g_settings_new_full(m_schema, nullptr, nullptr);
    return m_settings != nullptr;
}

bool GSettingsWallpaperService::isSupported() const
{
    return open();
}

bool GSettingsWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    m_lastError.clear();
    if (!open()) {
        m_lastError = gioLibrary() ? QStringLiteral("schema %1 is not installed").arg(schemaId())
                                   : QStringLiteral("libgio-2.0 cannot be loaded");
        return false;
    }
    const GioLibrary &gio = *gioLibrary();

    QByteArray location;
    if (!path.isEmpty()) {
        // Made absolute because the desktop reads the setting in its own process, and
        // g_filename_to_uri() refuses a relative path.
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        if (m_desktop == Desktop::Mate) {
            location = file; // MATE keeps a plain path, not a URI
        } else {
            GError *error = nullptr;
            GCharPtr uri(g_filename_to_uri(file.constData(), nullptr, &error));
            if (!uri) {
                m_lastError = QString::fromUtf8(error->message);
                g_error_free(error);
                return false;
            }
            location = uri.get();
        }
    }
    // "none" is how GNOME and Cinnamon show no picture; MATE has no such
    // value and shows none for an empty file name. The path is cleared in
    // both cases so that nothing reads a stale picture back.
    const char *options = pictureOptionsNick(layout);
    // With an empty path, a schema that lists "none" gets "none"; otherwise the nick of the given
    // layout stays and the empty location alone removes the picture.
    if (path.isEmpty() && acceptsOptions(gio, m_schema, "none"))
        options = "none";
    // GIO takes a value outside the key's range as a programming error, so an unlisted nick is
    // turned into an ordinary failure before anything is written.
    if (!acceptsOptions(gio, m_schema, options)) {
        m_lastError = QStringLiteral("picture-options does not take \"%1\"").arg(QLatin1String(options));
        return false;
    }

    QList<std::pair<const char *, QByteArray>> values;
    if (m_desktop == Desktop::Mate) {
        values.append({"picture-filename", location});
    } else {
        values.append({"picture-uri", location});
        // The dark style has its own picture key in some schemas only. It gets the same picture,
        // so that switching styles does not bring back an older one.
        if (gio.g_settings_schema_has_key(m_schema, "picture-uri-dark"))
            values.append({"picture-uri-dark", location});
    }
    values.append({"picture-options", QByteArray(options)});
    return setStrings(values);
}

// Needs a successful open() before it, as m_settings is used unchecked.
bool GSettingsWallpaperService::setStrings(const QList<std::pair<const char *, QByteArray>> &values)
{
    const GioLibrary &gio = *gioLibrary();
    // Delayed mode applies all keys in one change, so the desktop repaints
    // once, with the picture and its layout together.
    gio.g_settings_delay(m_settings);
    bool ok = true;
    // After the first refusal the && skips the remaining keys. Nothing has reached the backend by
    // then, so the revert below drops the values already accepted.
    for (const auto &[key, value] : values)
        ok = ok && gio.g_settings_set_string(m_settings, key, value.constData());
    if (ok) {
        gio.g_settings_apply(m_settings);
    } else {
        gio.g_settings_revert(m_settings);
        m_lastError = QStringLiteral("the desktop settings refused the value (locked?)");
    }
    // Writes are handed over asynchronously; this waits for them, so that a process which exits
    // soon afterwards does not lose the change.
    gio.g_settings_sync();
    return ok;
}

// Call only after open() has succeeded: the schema is queried for the optional dark key.
QList<const char *> GSettingsWallpaperService::pictureKeys() const
{
    if (m_desktop == Desktop::Mate)
        return {"picture-filename", "picture-options"};
    QList<const char *> keys{"picture-uri", "picture-options"};
    if (gioLibrary()->g_settings_schema_has_key(m_schema, "picture-uri-dark"))
        keys.append("picture-uri-dark");
    return keys;
}

std::unique_ptr<WallpaperSnapshot> GSettingsWallpaperService::snapshot()
{
    if (!open())
        return nullptr;
    const GioLibrary &gio = *gioLibrary();
    auto kept = std::make_unique<GSettingsSnapshot>();
    for (const char *key : pictureKeys()) {
        GCharPtr value(gio.g_settings_get_string(m_settings, key));
        kept->values.append({key, QByteArray(value ? value.get() : "")});
    }
    return kept;
}

bool GSettingsWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    m_lastError.clear();
    // The cast gives null for a null snapshot as well as for one made by another backend, and both
    // are refused.
    const auto *kept = dynamic_cast<const GSettingsSnapshot *>(snapshot.get());
    if (!kept || !open())
        return false;
    return setStrings(kept->values);
}

// Keeps two answers apart: nullopt when the settings cannot be opened, and an empty state when
// they can but show no nameable picture. Only the main picture key is read, not the dark one.
std::optional<WallpaperState> GSettingsWallpaperService::current() const
{
    if (!open())
        return std::nullopt;
    const GioLibrary &gio = *gioLibrary();
    const QString options = takeString(gio.g_settings_get_string(m_settings, "picture-options"));
    const std::optional<WallpaperLayout> layout = layoutFromPictureOptions(options);
    if (!layout)
        return WallpaperState{};

    QString path;
    if (m_desktop == Desktop::Mate) {
        GCharPtr file(gio.g_settings_get_string(m_settings, "picture-filename"));
        path = QFile::decodeName(file.get());
    } else {
        GCharPtr uri(gio.g_settings_get_string(m_settings, "picture-uri"));
        GCharPtr file(g_filename_from_uri(uri.get(), nullptr, nullptr));
        // Anything but a local file (empty, a remote URI) is no picture we
        // can name.
        if (file)
            path = QFile::decodeName(file.get());
    }
    if (path.isEmpty())
        return WallpaperState{};
    return WallpaperState{path, *layout};
}

} // namespace Tavrin::Support::Linux
