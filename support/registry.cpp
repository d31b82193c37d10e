// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/registry.h"

#include "core/settings.h"
#include "core/text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace Tavrin::Support {

namespace {

// ---- INI store layout -------------------------------------------------------
// A key path becomes nested QSettings groups, one per part, lower-cased since
// registry names ignore letter case. Each existing key holds the marker entry
// "key"; its values are entries "value:<name>" holding "<type>:<hex bytes>".
// Characters QSettings treats as separators are escaped in the names.

const QString kKeyMarker = QStringLiteral("key");
// The prefix keeps value names apart from the marker: a value named "key" is stored as "value:key"
// and cannot pass for the entry that says the key exists.
const QString kValuePrefix = QStringLiteral("value:");

// The percent sign is escaped along with the separators, so that an escape made here cannot be
// confused with the same characters in a name: "a/b" becomes "a%2Fb", while a name that already
// reads "a%2Fb" becomes "a%252fb".
QString escapeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name.toLower()) {
        if (c == u'%')
            out += QLatin1String("%25");
        else if (c == u'/')
            out += QLatin1String("%2F");
        else if (c == u'\\')
            out += QLatin1String("%5C");
        else
            out += c;
    }
    return out;
}

// Empty parts are dropped, so leading, trailing and doubled backslashes do not matter:
// "\Software\\App\" gives "software" and "app". An empty list stands for the root itself, which
// the callers treat as a key that is there without a marker.
QStringList keyParts(const QString &keyPath)
{
    QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = escapeName(part);
    return parts;
}

// The type goes in as a decimal number and the data as hex digits, so the bytes need no quoting in
// the INI file: type 7 with the bytes 61 62 is stored as "7:6162".
QString encodeValue(const RegValue &value)
{
    return QString::number(value.type) + u':' + QString::fromLatin1(value.data.toHex());
}

std::optional<RegValue> decodeValue(const QVariant &stored)
{
    const QString text = stored.toString();
    // Zero is refused as well as -1, since a colon in first place leaves no type number before it.
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const uint type = text.left(colon).toUInt(&ok);
    const QByteArray hex = text.mid(colon + 1).toLatin1();
    if (!ok || hex.size() % 2 != 0)
        return std::nullopt;
    // QByteArray::fromHex() skips characters that are not hex digits instead of failing, so a
    // damaged entry would decode to other bytes if it were not checked here first.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return RegValue{type, QByteArray::fromHex(hex)};
}

// QSettings reports trouble through its status and not through the single calls. For a write the
// status says something about the file only after sync().
qint32 statusOf(const QSettings &settings)
{
    switch (settings.status()) {
    case QSettings::NoError:
        return RegStatus::Done;
    case QSettings::AccessError:
        return RegStatus::AccessDenied;
    case QSettings::FormatError:
        return RegStatus::CorruptStore;
    }
    return RegStatus::AccessDenied;
}

// ---- Value conversions ------------------------------------------------------

QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return Core::textFromBool(value.toBool());
    return value.toString();
}

// Numbers are true when not zero, texts go through the settings' own reading of truth values.
// Nothing comes back for a type without a truth value, and Set_Reg_Value() then stores no value.
std::optional<bool> truthOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toLongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    case QMetaType::QString:
        return Core::boolFromText(value.toString().trimmed());
    default:
        return std::nullopt;
    }
}

// Gives the number only when it fits in 16 bits; a value out of range is refused, not clipped or
// wrapped. Set_Reg_Value() widens the result to the four bytes it stores.
std::optional<qint16> int16Of(const QVariant &value)
{
    auto fits = [](double d) -> std::optional<qint16> {
        if (!std::isfinite(d))
            return std::nullopt;
        // Ties go to the even neighbour, as the settings' number texts do.
        const double r = std::nearbyint(d);
        // The range is checked after rounding, since rounding can cross the limit: 32767.4 becomes
        // 32767 and is taken, 32767.5 becomes 32768 and is refused. Checking before the cast
        // matters, as casting a double that does not fit is undefined.
        if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return static_cast<qint16>(r);
    };
    switch (value.typeId()) {
    case QMetaType::Bool:
        // A true truth value is all bits set, as the platform's own language keeps it.
        return static_cast<qint16>(value.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: {
        const qlonglong n = value.toLongLong();
        if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return static_cast<qint16>(n);
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        // Unsigned types are read unsigned: through a signed 64-bit number the largest value would
        // turn into -1 and pass as one that fits.
        const qulonglong n = value.toULongLong();
        if (n > static_cast<qulonglong>(std::numeric_limits<qint16>::max()))
            return std::nullopt;
        return static_cast<qint16>(n);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fits(value.toDouble());
    case QMetaType::QString:
        return Core::int16FromText(value.toString().trimmed());
    default:
        return std::nullopt;
    }
}

// Bytes as UTF-8, or as Latin-1 where they are not valid UTF-8 (texts other
// programs stored). With dropCutCharacter, an incomplete last sequence is
// left out: a text cut inside a character loses that character whole.
QString decodeText(const QByteArray &bytes, bool dropCutCharacter)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        dropCutCharacter ? QStringConverter::Flag::Default : QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One invalid sequence turns the whole text to Latin-1, not just the bad bytes. Latin-1 has a
    // character for every byte, so this fallback cannot fail.
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// ---- Configuration files ----------------------------------------------------
// Sections in square brackets, lines of key "=" value; names compared without
// regard to ASCII letter case. The file is edited as bytes (Latin-1 mapped) so
// that lines the call does not touch keep their exact bytes.

constexpr int kProfileBufferChars = 255;

// Gives one character per UTF-8 byte, the same form readProfile() gives the file, so names and
// lines can be compared and joined directly. A letter such as é becomes two characters here, and
// toLatin1() turns them back into the same two bytes.
QString bytesAsChars(const QString &text) { return QString::fromLatin1(text.toUtf8()); }

struct ProfileLines {
    QStringList lines;
    QString lineEnd = QStringLiteral("\r\n");
    bool endsWithLineEnd = true;
};

// Splits the file into lines without their line ends. A file that is empty or cannot be opened
// gives no lines, so a reader finds no key and falls back to its default, and the line end stays
// CR LF.
ProfileLines readProfile(const QString &path)
{
    ProfileLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString all = QString::fromLatin1(file.readAll());
    if (all.isEmpty())
        return result;
    // The first break decides the line end for the whole file: a lone CR or LF there replaces the
    // CR LF default. In a file with mixed line ends, a write therefore puts this one after every
    // line.
    const qsizetype firstBreak = all.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (firstBreak >= 0 && !all.mid(firstBreak).startsWith(QLatin1String("\r\n")))
        result.lineEnd = all.mid(firstBreak, 1);
    result.endsWithLineEnd = all.endsWith(u'\n') || all.endsWith(u'\r');
    result.lines = all.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A final line end makes split() return an empty last element. It is no line of the file, and
    // kept it would add a blank line at the end with every write.
    if (result.endsWithLineEnd)
        result.lines.removeLast();
    return result;
}

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    // With "[ab]" the bracket closes at index 3, so mid(1, 2) takes "ab". A header without a
    // closing bracket counts too, with the rest of the line as its name; text after the bracket is
    // ignored.
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// Only the first "=" separates, so a value may hold more of them. A line commented out as
// ";size=3" gives the key ";size" and so does not match "size".
std::optional<QString> keyOfLine(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

struct ProfileHit {
    qsizetype sectionLine = -1; // the section's header line
    qsizetype keyLine = -1;     // the key's line within it
    qsizetype lastEntry = -1;   // the section's last non-blank line
};

// Searches the first section of that name only and stops at the next header, so a second section
// with the same name is not seen. In the lines "[A]", "x=1", "", "[B]", looking for y in A gives
// sectionLine 0, keyLine -1 and lastEntry 1.
ProfileHit findInProfile(const QStringList &lines, const QString &section, const QString &key)
{
    ProfileHit hit;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (inSection)
                break;
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                hit.sectionLine = i;
                hit.lastEntry = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not move lastEntry, so a new key goes right below the section's entries
        // and the blank lines before the next header stay where they are.
        if (!lines[i].trimmed().isEmpty())
            hit.lastEntry = i;
        const auto k = keyOfLine(lines[i]);
        // Where a key is given twice the first line wins, for reading and for writing alike. The
        // loop still runs on, because lastEntry has to reach the end of the section.
        if (k && k->compare(key, Qt::CaseInsensitive) == 0 && hit.keyLine < 0)
            hit.keyLine = i;
    }
    return hit;
}

QString unquote(const QString &value)
{
    // The length is checked so that a single quote character is not taken for both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Reads one value as text: what follows the first "=" is trimmed, loses one pair of quotes and is
// then decoded. A missing file, section or key gives the default.
QString profileString(const QString &path, const QString &section, const QString &key, const QString &defaultText)
{
    const ProfileLines profile = readProfile(path);
    const ProfileHit hit = findInProfile(profile.lines, bytesAsChars(section), bytesAsChars(key));
    QString text = defaultText;
    if (hit.keyLine >= 0) {
        const QString &line = profile.lines[hit.keyLine];
        text = decodeText(unquote(line.mid(line.indexOf(u'=') + 1).trimmed()).toLatin1(), false);
    }
    // At most 254 characters are returned, as if one place of the 255 were kept for a terminator.
    // The cut applies to the default text too.
    return text.left(kProfileBufferChars - 1);
}

// A missing key reads as empty text and so gives 0. A number is read as far as its digits go:
// "-12px" gives -12 and "px12" gives 0.
qint32 profileInt(const QString &path, const QString &section, const QString &key)
{
    const QString text = profileString(path, section, key, QString()).trimmed();
    // The leading decimal digits, with an optional sign; anything else is 0.
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        ++i;
    qint64 n = 0;
    // isDigit() also accepts the digits of other scripts, for which subtracting '0' would give
    // nonsense; the check for 128 keeps to the ASCII ones.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        n = n * 10 + (text[i].unicode() - u'0');
        // Stopping at the first number beyond 32 bits keeps n far below the 64-bit limit, however
        // long the row of digits is.
        if (n > std::numeric_limits<quint32>::max())
            break;
    }
    // The number wraps into 32 bits, so the upper half of the unsigned range comes out negative:
    // "4294967295" gives -1, the same as "-1".
    return static_cast<qint32>(static_cast<quint32>(negative ? -n : n));
}

// Changes or adds one key and writes the whole file anew through an atomic write. The quoting
// undoes what profileString() strips: the value "a" with its own quotes is written with two pairs,
// and reading takes off just the outer one.
qint32 writeProfileString(const QString &path, const QString &section, const QString &key, const QString &value)
{
    auto hasBreak = [](const QString &s) { return s.contains(u'\r') || s.contains(u'\n'); };
    // Names or values that would change the file's structure are refused
    // rather than written as something that reads back differently.
    if (section.isEmpty() || key.trimmed().isEmpty() || hasBreak(section) || hasBreak(key) || hasBreak(value)
        || section.contains(u']') || key.contains(u'='))
        return RegStatus::InvalidParameter;

    ProfileLines profile = readProfile(path);
    QString data = bytesAsChars(value);
    // The reader trims and drops one pair of quotes; quote what would lose either.
    if (data != data.trimmed() || unquote(data) != data)
        data = u'"' + data + u'"';
    const QString line = bytesAsChars(key) + u'=' + data;
    const ProfileHit hit = findInProfile(profile.lines, bytesAsChars(section), bytesAsChars(key));
    if (hit.keyLine >= 0) {
        // The whole line is replaced, so the key takes on the caller's spelling and any spaces
        // around the old "=" are gone.
        profile.lines[hit.keyLine] = line;
    } else if (hit.sectionLine >= 0) {
        profile.lines.insert(hit.lastEntry + 1, line);
    } else {
        // The section does not exist yet, so it goes to the end of the file with the key as its
        // first entry.
        profile.lines.append(u'[' + bytesAsChars(section) + u']');
        profile.lines.append(line);
    }

    QString all = profile.lines.join(profile.lineEnd);
    // join() puts line ends only between lines, so the last one is added here. A file that had no
    // final line end gains one.
    all += profile.lineEnd;
    return Core::writeFileAtomically(path, all.toLatin1()) ? RegStatus::Done : RegStatus::AccessDenied;
}

QString letterOf(const QString &type) { return type.toUpper(); }

} // namespace

// ---- IniRegistryBackend -----------------------------------------------------

IniRegistryBackend::IniRegistryBackend()
    : IniRegistryBackend(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/Tavrin/registry"))
{
}

IniRegistryBackend::IniRegistryBackend(QString folder) : m_folder(std::move(folder)) {}

// An empty result means that the root has no file in this store. openKey() and createKey() turn it
// into InvalidHandle, and setValue() and queryValue() get that answer through openKey().
QString IniRegistryBackend::fileOf(RegRoot root) const
{
    const char *name = nullptr;
    switch (root) {
    case RegRoot::CurrentUser: name = "HKCU"; break;
    case RegRoot::LocalMachine: name = "HKLM"; break;
    case RegRoot::Users: name = "HKU"; break;
    case RegRoot::CurrentConfig: name = "HKCC"; break;
    case RegRoot::ClassesRoot: name = "HKCR"; break;
    case RegRoot::DynData:
    case RegRoot::ConfigFile:
    case RegRoot::Unknown:
        return {};
    }
    return m_folder + u'/' + QLatin1String(name) + QLatin1String(".ini");
}

namespace {

// A root file is read and written only when it is a regular file (or not
// there yet): a FIFO would hang the reader and a device would be replaced.
bool usableRootFile(const QString &file) { return Core::regularWriteTarget(file).has_value(); }

} // namespace

// Tells whether a key exists without creating anything. The root itself always counts as existing,
// even before its file does.
qint32 IniRegistryBackend::openKey(RegRoot root, const QString &keyPath)
{
    const QString file = fileOf(root);
    if (file.isEmpty())
        return RegStatus::InvalidHandle;
    if (!usableRootFile(file))
        return RegStatus::AccessDenied;
    const QStringList parts = keyParts(keyPath);
    if (parts.isEmpty())
        return RegStatus::Done;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return statusOf(settings);
    settings.beginGroup(parts.join(u'/'));
    // Only the marker makes a key exist. A group that holds values but lost its marker, say
    // through editing by hand, is reported as NotFound.
    return settings.contains(kKeyMarker) ? RegStatus::Done : RegStatus::NotFound;
}

// NotFound can mean the key or the value, as openKey() runs first and its status is passed on. The
// value argument is written only on success, so callers may keep a default in it.
qint32 IniRegistryBackend::queryValue(RegRoot root, const QString &keyPath, const QString &name, RegValue &value)
{
    if (const qint32 status = openKey(root, keyPath); status != RegStatus::Done)
        return status;
    QSettings settings(fileOf(root), QSettings::IniFormat);
    const QStringList parts = keyParts(keyPath);
    if (!parts.isEmpty())
        settings.beginGroup(parts.join(u'/'));
    const QString entry = kValuePrefix + escapeName(name);
    if (!settings.contains(entry))
        return RegStatus::NotFound;
    // A hand-edited entry that no longer decodes is as good as absent.
    const auto stored = decodeValue(settings.value(entry));
    if (!stored)
        return RegStatus::NotFound;
    value = *stored;
    return RegStatus::Done;
}

// Creates the key and all its parents, and reports Done when they are there already.
qint32 IniRegistryBackend::createKey(RegRoot root, const QString &keyPath)
{
    const QString file = fileOf(root);
    if (file.isEmpty())
        return RegStatus::InvalidHandle;
    const QStringList parts = keyParts(keyPath);
    if (parts.isEmpty())
        return RegStatus::Done;
    if (!QDir().mkpath(m_folder) || !usableRootFile(file))
        return RegStatus::AccessDenied;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return statusOf(settings);
    bool changed = false;
    // Each parent gets its own marker, because openKey() looks at nothing else. For "a\b\c" the
    // entries are a/key, a/b/key and a/b/c/key.
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        const QString group = QStringList(parts.mid(0, i)).join(u'/') + u'/' + kKeyMarker;
        if (!settings.contains(group)) {
            settings.setValue(group, true);
            changed = true;
        }
    }
    // A key that is complete already causes no write.
    if (changed)
        settings.sync();
    return statusOf(settings);
}

// Stores a value in a key that must exist; it does not create one, which is why Set_Reg_Value()
// calls createKey() first.
qint32 IniRegistryBackend::setValue(RegRoot root, const QString &keyPath, const QString &name, const RegValue &value)
{
    if (const qint32 status = openKey(root, keyPath); status != RegStatus::Done)
        return status;
    // Needed for a value directly in the root: openKey() accepts the empty path even when no
    // folder has been made yet.
    if (!QDir().mkpath(m_folder))
        return RegStatus::AccessDenied;
    QSettings settings(fileOf(root), QSettings::IniFormat);
    const QStringList parts = keyParts(keyPath);
    if (!parts.isEmpty())
        settings.beginGroup(parts.join(u'/'));
    settings.setValue(kValuePrefix + escapeName(name), encodeValue(value));
    // Without this call the entry would reach the file only when the QSettings object goes, after
    // the status had been taken, and a failed write would be reported as Done.
    settings.sync();
    return statusOf(settings);
}

// ---- The two calls ----------------------------------------------------------

RegRoot Get_Reg_Root(const QString &rootText)
{
    const QString upper = rootText.toUpper();
    if (upper == QLatin1String("HKCU"))
        return RegRoot::CurrentUser;
    if (upper == QLatin1String("HKLM"))
        return RegRoot::LocalMachine;
    if (upper == QLatin1String("HKU"))
        return RegRoot::Users;
    if (upper == QLatin1String("HKDD"))
        return RegRoot::DynData;
    if (upper == QLatin1String("HKCC"))
        return RegRoot::CurrentConfig;
    if (upper == QLatin1String("HKCR"))
        return RegRoot::ClassesRoot;
    // The root names are tested first, so a file that happens to be called "HKCU" is not reached
    // by that bare name. The file must exist already: a path to a missing one is Unknown, and so a
    // write through Set_Reg_Value() does not create it.
    if (!rootText.isEmpty() && !rootText.contains(QChar(0)) && QFileInfo(rootText).isFile())
        return RegRoot::ConfigFile;
    return RegRoot::Unknown;
}

// The default goes into result before anything else, so each return with an error leaves it there.
// An empty stored text also keeps the default, with the status Done. The type letter, in either
// case, decides how the bytes are read; the type stored with them is not compared.
qint32 Get_Reg_Value(const QString &root, const QString &keyPath, const QString &valueName, const QString &type,
                     const QVariant &defaultValue, QVariant &result, RegistryBackend &backend)
{
    result = defaultValue;
    const RegRoot resolved = Get_Reg_Root(root);
    const QString letter = letterOf(type);
    if (resolved == RegRoot::Unknown)
        return RegStatus::UnknownRoot;
    if (resolved == RegRoot::ConfigFile) {
        // For a file, every letter other than S reads a number. A missing key then gives 0 and not
        // the default, as profileInt() is not told of it.
        if (letter == QLatin1String("S"))
            result = profileString(root, keyPath, valueName, textOf(defaultValue));
        else
            result = profileInt(root, keyPath, valueName);
        return RegStatus::Done;
    }

    if (const qint32 status = backend.openKey(resolved, keyPath); status != RegStatus::Done)
        return status;
    // With any other letter the call only tests whether the key exists, and result keeps the
    // default.
    if (letter != QLatin1String("S") && letter != QLatin1String("B") && letter != QLatin1String("D"))
        return RegStatus::Done;

    RegValue stored;
    if (const qint32 status = backend.queryValue(resolved, keyPath, valueName, stored); status != RegStatus::Done)
        return status;
    if (letter == QLatin1String("S")) {
        if (!stored.data.isEmpty())
            result = decodeText(stored.data.left(stored.data.size() - 1), true);
        return RegStatus::Done;
    }
    const qsizetype width = letter == QLatin1String("B") ? 2 : 4;
    // Data longer than the type asked for is refused instead of cut. Shorter data is accepted and
    // filled up with zero bytes below.
    if (stored.data.size() > width)
        return RegStatus::MoreData;
    QByteArray bytes = stored.data;
    bytes.resize(width, '\0');
    if (width == 2) {
        result = bytes[0] != '\0' || bytes[1] != '\0';
    } else {
        quint32 n = 0;
        // The lowest byte is stored first, so the loop starts at the highest. The stored bytes 2a
        // 01 are padded to 2a 01 00 00 and give 0x12a, which is 298.
        for (int i = 3; i >= 0; --i)
            n = (n << 8) | static_cast<quint8>(bytes[i]);
        result = static_cast<qint32>(n);
    }
    return RegStatus::Done;
}

// Done does not prove that a value was stored: an unknown type letter, or a value that cannot be
// turned into the type, ends with Done as well. The key has been created by then.
qint32 Set_Reg_Value(const QString &root, const QString &keyPath, const QString &valueName, const QString &type,
                     const QVariant &value, RegistryBackend &backend)
{
    const RegRoot resolved = Get_Reg_Root(root);
    const QString letter = letterOf(type);
    if (resolved == RegRoot::Unknown)
        return RegStatus::UnknownRoot;
    if (resolved == RegRoot::ConfigFile) {
        // Configuration files take texts only. Any other letter leaves the file untouched.
        if (letter != QLatin1String("S"))
            return RegStatus::UnknownRoot;
        return writeProfileString(root, keyPath, valueName, textOf(value));
    }

    if (const qint32 status = backend.createKey(resolved, keyPath); status != RegStatus::Done)
        return status;
    RegValue stored;
    if (letter == QLatin1String("S")) {
        stored = {RegType::String, textOf(value).toUtf8()};
    } else if (letter == QLatin1String("B")) {
        const auto truth = truthOf(value);
        if (!truth)
            return RegStatus::Done;
        // True is two bytes ff and false two bytes 00, the width Get_Reg_Value() expects for B.
        stored = {RegType::Binary, QByteArray(2, *truth ? '\xff' : '\0')};
    } else if (letter == QLatin1String("D")) {
        const auto n = int16Of(value);
        if (!n)
            return RegStatus::Done;
        // Going through qint32 first extends the sign: -2 becomes 0xfffffffe and is stored as fe
        // ff ff ff, which Get_Reg_Value() reads back as -2.
        const auto wide = static_cast<quint32>(static_cast<qint32>(*n));
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>((wide >> (8 * i)) & 0xff);
        stored = {RegType::Dword, bytes};
    } else {
        return RegStatus::Done;
    }
    return backend.setValue(resolved, keyPath, valueName, stored);
}

} // namespace Tavrin::Support
