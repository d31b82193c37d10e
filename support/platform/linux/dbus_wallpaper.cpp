// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/dbus_wallpaper.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QUrl>

#include <atomic>

namespace Tavrin::Support::Linux {

namespace {

// A desktop that does not answer within this is taken as failed rather than
// freezing the calendar.
constexpr int callTimeoutMs = 5000;
// xfconf is a small local daemon that answers at once; one that has not
// answered within this will not, and is left alone for a while.
constexpr int xfconfTimeoutMs = 1000;
// After a call without an answer, reads of the backdrops fail at once for this long instead of
// each blocking for xfconfTimeoutMs.
constexpr qint64 xfconfRestMs = 60000;
// Monitor-and-workspace entries set at most: a channel holding thousands of
// backdrop properties (stale monitors, a runaway tool) costs no more.
constexpr qsizetype maxBackdrops = 64;

const QString xfconfService = QStringLiteral("org.xfce.Xfconf");
const QString xfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString xfconfInterface = QStringLiteral("org.xfce.Xfconf");
const QString xfceChannel = QStringLiteral("xfce4-desktop");
const QString lastImage = QStringLiteral("last-image");
const QString imageStyle = QStringLiteral("image-style");

const QString plasmaService = QStringLiteral("org.kde.plasmashell");

QString dbusError(const QDBusMessage &reply)
{
    return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
}

// A JavaScript string literal holding text, whatever the text holds.
QString jsString(const QString &text)
{
    // The text is wrapped in an array to make a JSON document, and the two brackets are then cut
    // off: say \"hi\" leaves the array as a quoted string with its inner quotes escaped.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

// An empty address means the shared session bus and needs no name. Any other address gets a name
// from the counter, because Qt finds connections by name and would hand back an existing one if
// the name were used twice.
LazyBus::LazyBus(QString address) : m_address(std::move(address))
{
    static std::atomic<int> counter{0};
    if (!m_address.isEmpty())
        m_name = QStringLiteral("tavrin-wallpaper-%1").arg(++counter);
}

// The watcher goes first, while its connection is still open. Only a named connection that was
// really opened is closed; the session bus is shared with the rest of the program and stays.
LazyBus::~LazyBus()
{
    m_watcher.reset();
    if (!m_name.isEmpty() && m_connection)
        QDBusConnection::disconnectFromBus(m_name);
}

QDBusConnection LazyBus::connection() const
{
    // Opened at the first use and then kept, whether or not it connected: later calls get the same
    // connection back and do not try the address again.
    if (!m_connection) {
        m_connection = m_address.isEmpty() ? QDBusConnection::sessionBus()
                                           : QDBusConnection::connectToBus(m_address, m_name);
    }
    return *m_connection;
}

// Replaces an earlier watch, and an empty appeared just removes it. The callbacks are held by the
// watcher's own connection, so they go when the watcher does; a caller that captures this relies
// on that.
void LazyBus::watchService(const QString &service, std::function<bool()> failed, std::function<void()> appeared)
{
    m_watcher.reset();
    const QDBusConnection bus = connection();
    if (!bus.isConnected() || !appeared)
        return;
    m_watcher = std::make_unique<QDBusServiceWatcher>(service, bus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(m_watcher.get(), &QDBusServiceWatcher::serviceRegistered, m_watcher.get(),
                     [failed = std::move(failed), appeared = std::move(appeared)] {
                         // A service that got the picture keeps it itself.
                         if (failed())
                             appeared();
                     });
}

// No layout becomes 0, the style that shows no picture. setWallpaper uses this to hide a removed
// one.
int xfconfImageStyle(std::optional<WallpaperLayout> layout)
{
    return layout ? layoutWord(&LayoutWords::xfconf, *layout) : 0;
}

// Here 0 is the only style that means no picture. A number the table lacks becomes Stretch, so a
// picture with an unfamiliar style still counts as shown.
std::optional<WallpaperLayout> layoutFromXfconfImageStyle(int style)
{
    if (style == 0)
        return std::nullopt;
    return layoutOfWord(&LayoutWords::xfconf, style).value_or(WallpaperLayout::Stretch);
}

XfconfWallpaperService::XfconfWallpaperService(QString busAddress, QStringList monitors)
    : m_bus(std::move(busAddress)), m_monitors(std::move(monitors))
{
}

// Says only that there is a bus. Whether xfconf answers on it shows at the first call.
bool XfconfWallpaperService::isSupported() const
{
    return m_bus.connection().isConnected();
}

// Reads everything below /backdrop in one call; setWallpaper, current, snapshot and restore all
// begin with it. An empty map means nothing is stored yet, while nullopt means xfconf could not be
// asked. The reason is then written to error, which must not be null.
std::optional<QVariantMap> XfconfWallpaperService::backdropProperties(QString *error) const
{
    const QDBusConnection bus = m_bus.connection();
    if (!bus.isConnected()) {
        *error = QStringLiteral("no session bus");
        return std::nullopt;
    }
    if (resting()) {
        *error = QStringLiteral("xfconf did not answer");
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(xfconfService, xfconfPath, xfconfInterface,
                                                       QStringLiteral("GetAllProperties"));
    call << xfceChannel << QStringLiteral("/backdrop");
    const QDBusMessage reply = bus.call(call, QDBus::Block, xfconfTimeoutMs);
    noteSilence(reply);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // A channel or branch that does not exist yet is an empty one.
        if (reply.errorName().startsWith(QLatin1String("org.xfce.Xfconf.Error")))
            return QVariantMap();
        *error = dbusError(reply);
        return std::nullopt;
    }
    if (reply.arguments().isEmpty())
        return QVariantMap();
    // The dictionary arrives still packed in a QDBusArgument, which a plain QVariant conversion
    // would not open; qdbus_cast unpacks it.
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

bool XfconfWallpaperService::resting() const
{
    // An invalid timer means no silence was noted. Once the minute is over the next call is tried
    // again, and a new silence restarts the timer.
    return m_silentSince.isValid() && !m_silentSince.hasExpired(xfconfRestMs);
}

void XfconfWallpaperService::noteSilence(const QDBusMessage &reply) const
{
    // Only a missing answer starts the rest. Any other error reply does not, so the next read
    // still asks.
    if (reply.type() == QDBusMessage::ErrorMessage
        && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        m_silentSince.start();
}

// Each property is sent even if another fails, so false can mean that part of the changes took
// effect; m_lastError then holds the last failure seen. An empty list sends nothing and gives
// true.
bool XfconfWallpaperService::setProperties(const QList<std::pair<QString, QVariant>> &properties)
{
    // Sent all at once and then waited for together, within one timeout:
    // one round trip for the lot instead of one each.
    QDBusConnection bus = m_bus.connection();
    QList<QDBusPendingCall> pending;
    pending.reserve(properties.size());
    for (const auto &[property, value] : properties) {
        QDBusMessage call = QDBusMessage::createMethodCall(xfconfService, xfconfPath, xfconfInterface,
                                                           QStringLiteral("SetProperty"));
        // SetProperty expects its value as a D-Bus variant. Without the QDBusVariant wrapper the
        // bare string or number would be sent and the call's signature would not match.
        call << xfceChannel << property << QVariant::fromValue(QDBusVariant(value));
        pending.append(bus.asyncCall(call, xfconfTimeoutMs));
    }
    bool ok = true;
    for (QDBusPendingCall &call : pending) {
        call.waitForFinished();
        if (call.isError()) {
            const QDBusMessage reply = call.reply();
            noteSilence(reply);
            m_lastError = dbusError(reply);
            ok = false;
        }
    }
    return ok;
}

void XfconfWallpaperService::setServiceAppearedHandler(std::function<void()> appeared)
{
    // A non-empty m_lastError marks the last set or restore as failed, so the handler runs only
    // when xfconf appears after such a failure.
    m_bus.watchService(
        xfconfService, [this] { return !m_lastError.isEmpty(); }, std::move(appeared));
}

// Collects the backdrops first, then writes a picture and a style to each. Where the channel names
// no last-image, the paths are built from the monitor names given to the constructor or, without
// those, from Qt's screens.
bool XfconfWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    m_lastError.clear();
    const auto properties = backdropProperties(&m_lastError);
    if (!properties)
        return false;

    // Each "…/last-image" names one monitor's workspace; its style sits
    // beside it.
    QStringList prefixes;
    for (auto it = properties->cbegin(); it != properties->cend() && prefixes.size() < maxBackdrops; ++it) {
        // Only the name is chopped, so the prefix keeps its slash:
        // /backdrop/screen0/monitorA/workspace0/last-image leaves
        // /backdrop/screen0/monitorA/workspace0/, to which either property name can be added.
        if (it.key().endsWith(QLatin1Char('/') + lastImage))
            prefixes.append(it.key().chopped(lastImage.size()));
    }
    if (prefixes.isEmpty()) {
        QStringList monitors = m_monitors;
        // The list of screens needs a GUI application. With a plain QCoreApplication, or none at
        // all, the cast gives null and the list stays empty, which ends in the error below.
        if (monitors.isEmpty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            for (const QScreen *screen : QGuiApplication::screens())
                monitors.append(screen->name());
        }
        for (const QString &monitor : std::as_const(monitors))
            prefixes.append(QStringLiteral("/backdrop/screen0/monitor%1/workspace0/").arg(monitor));
    }
    if (prefixes.isEmpty()) {
        m_lastError = QStringLiteral("no monitor to set a backdrop for");
        return false;
    }

    // An empty path asks for no picture: shown is then empty and the style written is 0, whatever
    // layout was passed.
    const std::optional<WallpaperLayout> shown = path.isEmpty() ? std::nullopt : std::optional<WallpaperLayout>(layout);
    // Another process opens the file, with a working directory of its own, so a relative path
    // would not lead it to the same place.
    const QString file = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    QList<std::pair<QString, QVariant>> changes;
    for (const QString &prefix : std::as_const(prefixes)) {
        // A removed picture keeps its last path: the style "none" hides it,
        // and xfdesktop treats an empty path as a broken file.
        if (!file.isEmpty())
            changes.append({prefix + lastImage, file});
        changes.append({prefix + imageStyle, xfconfImageStyle(shown)});
    }
    return setProperties(changes);
}

// Nothing means the picture is unknown: xfconf could not be read or holds no last-image. An empty
// state means a backdrop is there but shows no picture, because its style is 0 or its path is
// empty.
std::optional<WallpaperState> XfconfWallpaperService::current() const
{
    QString error;
    const auto properties = backdropProperties(&error);
    if (!properties)
        return std::nullopt;

    QStringList keys;
    for (auto it = properties->cbegin(); it != properties->cend(); ++it) {
        if (it.key().endsWith(QLatin1Char('/') + lastImage))
            keys.append(it.key());
    }
    if (keys.isEmpty())
        return std::nullopt;
    keys.sort();
    // The first monitor's first workspace stands for the desktop.
    QString key = keys.constFirst();
    // If no key names workspace0, the first key in sorted order stays chosen.
    for (const QString &candidate : std::as_const(keys)) {
        if (candidate.endsWith(QStringLiteral("/workspace0/") + lastImage)) {
            key = candidate;
            break;
        }
    }
    const QString prefix = key.chopped(lastImage.size());
    bool styleOk = false;
    // A style that is not stored gives an invalid value and clears styleOk. Going by the number
    // alone would read it as 0 and report no picture.
    const int style = properties->value(prefix + imageStyle).toInt(&styleOk);
    // xfdesktop's default style is "zoomed".
    const auto layout = layoutFromXfconfImageStyle(styleOk ? style : 5);
    const QString path = properties->value(key).toString();
    if (!layout || path.isEmpty())
        return WallpaperState{};
    return WallpaperState{path, *layout};
}

namespace {

// Snapshot and restore both go by this test, so other properties under /backdrop are neither kept
// nor reset.
bool isPictureProperty(const QString &key)
{
    return key.endsWith(QLatin1Char('/') + lastImage) || key.endsWith(QLatin1Char('/') + imageStyle);
}

// Holds the raw values under their full names. They do not pass through WallpaperLayout, so a
// style the table does not know comes back unchanged.
struct XfconfSnapshot final : WallpaperSnapshot {
    QVariantMap pictures;
};

} // namespace

// Null means xfconf could not be read. A snapshot with no pictures is a valid one: restoring it
// resets the picture properties that exist by then.
std::unique_ptr<WallpaperSnapshot> XfconfWallpaperService::snapshot()
{
    QString error;
    const auto properties = backdropProperties(&error);
    if (!properties)
        return nullptr;
    auto kept = std::make_unique<XfconfSnapshot>();
    for (auto it = properties->cbegin(); it != properties->cend(); ++it) {
        if (isPictureProperty(it.key()))
            kept->pictures.insert(it.key(), it.value());
    }
    return kept;
}

// Compares the snapshot with a fresh reading and sends only the difference: changed values are
// set, and picture properties that have appeared since are reset. A null snapshot or another
// service's is refused by the cast, with m_lastError left empty.
bool XfconfWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    m_lastError.clear();
    const auto *kept = dynamic_cast<const XfconfSnapshot *>(snapshot.get());
    if (!kept)
        return false;
    const auto now = backdropProperties(&m_lastError);
    if (!now)
        return false;
    QList<std::pair<QString, QVariant>> changes;
    for (auto it = kept->pictures.cbegin(); it != kept->pictures.cend(); ++it) {
        // A property that has vanished since gives an invalid value here, which differs from the
        // kept one, so it is written again.
        if (now->value(it.key()) != it.value())
            changes.append({it.key(), it.value()});
    }
    // What was not there before goes back to xfdesktop's own default.
    QList<QDBusPendingCall> resets;
    for (auto it = now->cbegin(); it != now->cend(); ++it) {
        if (!isPictureProperty(it.key()) || kept->pictures.contains(it.key()))
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(xfconfService, xfconfPath, xfconfInterface,
                                                           QStringLiteral("ResetProperty"));
        // The last argument is the recursive flag: false resets this property alone and leaves
        // those below it.
        call << xfceChannel << it.key() << false;
        resets.append(m_bus.connection().asyncCall(call, xfconfTimeoutMs));
    }
    // The resets are already on their way. The sets are sent and waited for here, and the resets'
    // answers are collected afterwards, so the two groups overlap instead of following one
    // another.
    bool ok = setProperties(changes);
    for (QDBusPendingCall &call : resets) {
        call.waitForFinished();
        if (call.isError()) {
            noteSilence(call.reply());
            m_lastError = dbusError(call.reply());
            ok = false;
        }
    }
    return ok;
}

int plasmaFillMode(WallpaperLayout layout)
{
    return layoutWord(&LayoutWords::plasma, layout);
}

// Several numbers share a layout: 4 and 5 become Tile, and one the table lacks becomes Stretch.
// Reading a mode and setting it again can therefore change it; a snapshot avoids this by keeping
// the raw number.
WallpaperLayout layoutFromPlasmaFillMode(int fillMode)
{
    if (fillMode == 4 || fillMode == 5) // tiled vertically, horizontally
        return WallpaperLayout::Tile;
    return layoutOfWord(&LayoutWords::plasma, fillMode).value_or(WallpaperLayout::Stretch);
}

PlasmaWallpaperService::PlasmaWallpaperService(QString busAddress) : m_bus(std::move(busAddress))
{
}

bool PlasmaWallpaperService::isSupported() const
{
    return m_bus.connection().isConnected();
}

// The script goes over all desktops. An empty path only switches them to the plain colour plugin,
// and the image settings stay stored as they were.
QString PlasmaWallpaperService::setScript(const QString &path, WallpaperLayout layout)
{
    if (path.isEmpty()) {
        return QStringLiteral("for (const d of desktops()) { d.wallpaperPlugin = \"org.kde.color\"; }");
    }
    const QString url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return QStringLiteral("const image = %1; const fill = %2;\n"
                          "for (const d of desktops()) {\n"
                          "  d.wallpaperPlugin = \"org.kde.image\";\n"
                          "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
                          "  d.writeConfig(\"Image\", image);\n"
                          "  d.writeConfig(\"FillMode\", fill);\n"
                          "}")
        // One pass: a chained arg() would read the URL's "%20" as a marker.
        .arg(jsString(url), QString::number(plasmaFillMode(layout)));
}

// Blocks for at most callTimeoutMs and returns what the script printed. An empty string is a
// success without output, as with setScript's scripts, so callers must test for a value and not
// for text. On failure error gets the reason and must not be null.
std::optional<QString> PlasmaWallpaperService::evaluate(const QString &script, QString *error) const
{
    const QDBusConnection bus = m_bus.connection();
    if (!bus.isConnected()) {
        *error = QStringLiteral("no session bus");
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(plasmaService, QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"),
                                                       QStringLiteral("evaluateScript"));
    call << script;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // For example "Widgets are locked" when the user locked the desktop.
        *error = dbusError(reply);
        return std::nullopt;
    }
    return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

void PlasmaWallpaperService::setServiceAppearedHandler(std::function<void()> appeared)
{
    // Works as for xfconf: the handler runs when the Plasma shell appears while the last set or
    // restore stands as failed.
    m_bus.watchService(
        plasmaService, [this] { return !m_lastError.isEmpty(); }, std::move(appeared));
}

bool PlasmaWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    // evaluate writes the error only on failure. One left from an earlier call would make the
    // watcher run its handler although this picture was set.
    m_lastError.clear();
    return evaluate(setScript(path, layout), &m_lastError).has_value();
}

namespace {

// One object for each desktop, in the order of desktops(), with plugin, image and fill. A null
// image or fill means that none was stored.
struct PlasmaSnapshot final : WallpaperSnapshot {
    QJsonArray desktops;
};

} // namespace

std::unique_ptr<WallpaperSnapshot> PlasmaWallpaperService::snapshot()
{
    // The image settings are read whichever plugin is in use, because setWallpaper overwrites them
    // in any case. Undefined values are turned into null first; String() would make the text
    // "undefined" of them and Number() would make NaN.
    static const QString script = QStringLiteral(
        "print(JSON.stringify(desktops().map(d => {\n"
        "  const plugin = String(d.wallpaperPlugin);\n"
        "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
        "  const image = d.readConfig(\"Image\");\n"
        "  const fill = d.readConfig(\"FillMode\");\n"
        "  return {plugin: plugin, image: image === undefined ? null : String(image),"
        " fill: fill === undefined ? null : Number(fill)};\n"
        "})));");
    QString error;
    const auto output = evaluate(script, &error);
    if (!output)
        return nullptr;
    const QJsonDocument doc = QJsonDocument::fromJson(output->trimmed().toUtf8());
    // Output that is not JSON gives a null document, which is no array either, so it ends here as
    // well.
    if (!doc.isArray())
        return nullptr;
    auto kept = std::make_unique<PlasmaSnapshot>();
    kept->desktops = doc.array();
    return kept;
}

// Desktops are matched by position, up to the shorter list: with three kept and two present, two
// are restored. A kept null writes nothing, so that setting stays as it is now.
bool PlasmaWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    m_lastError.clear();
    const auto *kept = dynamic_cast<const PlasmaSnapshot *>(snapshot.get());
    if (!kept)
        return false;
    // The kept values go in as JSON written anew here: a literal of the
    // script, whatever the texts hold.
    const QString json = QString::fromUtf8(QJsonDocument(kept->desktops).toJson(QJsonDocument::Compact));
    const QString script = QStringLiteral("const kept = %1;\n"
                                          "const ds = desktops();\n"
                                          "for (let i = 0; i < ds.length && i < kept.length; ++i) {\n"
                                          "  const d = ds[i];\n"
                                          "  d.wallpaperPlugin = kept[i].plugin;\n"
                                          "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
                                          "  if (kept[i].image !== null) d.writeConfig(\"Image\", kept[i].image);\n"
                                          "  if (kept[i].fill !== null) d.writeConfig(\"FillMode\", kept[i].fill);\n"
                                          "}")
                               .arg(json);
    return evaluate(script, &m_lastError).has_value();
}

// The first desktop stands for all. With no desktop the script prints nothing, which is no JSON
// object and gives nothing; a plugin other than org.kde.image gives the empty state.
std::optional<WallpaperState> PlasmaWallpaperService::current() const
{
    static const QString script = QStringLiteral(
        "const ds = desktops();\n"
        "if (ds.length > 0) {\n"
        "  const d = ds[0];\n"
        "  const plugin = String(d.wallpaperPlugin);\n"
        "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
        "  print(JSON.stringify({plugin: plugin, image: String(d.readConfig(\"Image\")),"
        " fill: Number(d.readConfig(\"FillMode\"))}));\n"
        "}");
    QString error;
    const auto output = evaluate(script, &error);
    if (!output)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(output->trimmed().toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject reply = doc.object();
    if (reply.value(QLatin1String("plugin")).toString() != QLatin1String("org.kde.image"))
        return WallpaperState{};
    const QString image = reply.value(QLatin1String("image")).toString();
    const QUrl url(image);
    const QString path = url.isLocalFile() ? url.toLocalFile() : (QDir::isAbsolutePath(image) ? image : QString());
    if (path.isEmpty())
        return WallpaperState{};
    // Plasma's default fill mode (2, scaled and cropped) when none is stored.
    const int fill = reply.value(QLatin1String("fill")).toInt(2);
    // When readConfig gives undefined, Number() makes it NaN, which JSON.stringify writes as null,
    // so toInt has fallen back to 2 by this point.
    return WallpaperState{path, layoutFromPlasmaFillMode(fill)};
}

} // namespace Tavrin::Support::Linux
