// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace Tavrin::Support {

/// The roots a registry call can name, and the two markers Get_Reg_Root gives
/// for a configuration file and for a text that names nothing.
enum class RegRoot {
    CurrentUser,   // "HKCU"
    LocalMachine,  // "HKLM"
    Users,         // "HKU"
    DynData,       // "HKDD"
    CurrentConfig, // "HKCC"
    ClassesRoot,   // "HKCR"
    ConfigFile,    // an existing file used as a configuration file
    Unknown,
};

/// Status numbers of the registry calls. Other numbers are the platform's
/// error codes, kept as the Windows registry gives them.
namespace RegStatus {
inline constexpr qint32 Done = 0;
inline constexpr qint32 NotFound = 2;         // the key or the value does not exist
inline constexpr qint32 AccessDenied = 5;     // the store could not be written
inline constexpr qint32 InvalidHandle = 6;    // a root this system does not have
inline constexpr qint32 InvalidParameter = 87;
inline constexpr qint32 MoreData = 234;       // the stored value is larger than asked for
inline constexpr qint32 CorruptStore = 1009;  // the store file cannot be parsed
inline constexpr qint32 UnknownRoot = 99;     // unknown root, or a non-text write to a file
} // namespace RegStatus

/// The value types the calls use, numbered as the Windows registry numbers them.
namespace RegType {
inline constexpr quint32 String = 1; // REG_SZ
inline constexpr quint32 Binary = 3; // REG_BINARY
inline constexpr quint32 Dword = 4;  // REG_DWORD
} // namespace RegType

/// One stored value: its type and its bytes, exactly as written.
struct RegValue {
    quint32 type = 0;
    QByteArray data;

    friend bool operator==(const RegValue &, const RegValue &) = default;
};

/// The hierarchical store behind the registry calls: keys named by paths of
/// parts separated by "\", compared without regard to letter case, each
/// holding named values. Every call stands alone; a backend keeps no state
/// between calls. Each returns a status (RegStatus).
class RegistryBackend {
public:
    virtual ~RegistryBackend() = default;

    /// Done when the key exists (the empty path is the root itself).
    [[nodiscard]] virtual qint32 openKey(RegRoot root, const QString &keyPath) = 0;
    /// Reads one value; NotFound when the key or the value is missing.
    [[nodiscard]] virtual qint32 queryValue(RegRoot root, const QString &keyPath, const QString &name,
                                            RegValue &value) = 0;
    /// Creates the key and every missing key along its path.
    [[nodiscard]] virtual qint32 createKey(RegRoot root, const QString &keyPath) = 0;
    /// Writes one value under an existing key; NotFound when the key is missing.
    [[nodiscard]] virtual qint32 setValue(RegRoot root, const QString &keyPath, const QString &name,
                                          const RegValue &value) = 0;
};

/// A registry kept in INI files through QSettings: one file per root
/// ("HKCU.ini", "HKLM.ini", ...) in a folder, by default
/// <per-user config>/Tavrin/registry. QSettings rewrites a file through a
/// temporary file and a rename, so a failed write leaves the old file whole.
/// "HKDD" has no file: every call under it fails with InvalidHandle.
class IniRegistryBackend final : public RegistryBackend {
public:
    IniRegistryBackend();
    explicit IniRegistryBackend(QString folder);

    [[nodiscard]] qint32 openKey(RegRoot root, const QString &keyPath) override;
    [[nodiscard]] qint32 queryValue(RegRoot root, const QString &keyPath, const QString &name,
                                    RegValue &value) override;
    [[nodiscard]] qint32 createKey(RegRoot root, const QString &keyPath) override;
    [[nodiscard]] qint32 setValue(RegRoot root, const QString &keyPath, const QString &name,
                                  const RegValue &value) override;

    [[nodiscard]] QString folder() const { return m_folder; }
    /// The file of a root, empty for a root without one.
    [[nodiscard]] QString fileOf(RegRoot root) const;

private:
    QString m_folder;
};

/// The root a text names: one of "HKCU", "HKLM", "HKU", "HKDD", "HKCC",
/// "HKCR" in any letter case; else ConfigFile when the text, as given, names
/// an existing ordinary file; else Unknown.
[[nodiscard]] RegRoot Get_Reg_Root(const QString &rootText);

/// Reads one value. type is "S" (text), "B" (truth value from 2 bytes) or "D"
/// (signed 32-bit number), in any letter case; another letter reads nothing.
/// result is set to defaultValue first and keeps it on every failure. A text
/// is the stored bytes less the last one (the terminating zero of texts the
/// platform stores); empty data reads as the default with status Done.
/// Returns Done, UnknownRoot or the status of the failing step.
qint32 Get_Reg_Value(const QString &root, const QString &keyPath, const QString &valueName,
                     const QString &type, const QVariant &defaultValue, QVariant &result,
                     RegistryBackend &backend);

/// Writes one value, creating every missing key along the path. "S" stores
/// the text's UTF-8 bytes without a terminating zero, "B" 2 bytes (FF FF for
/// true), "D" the value as a 16-bit number widened to 4 little-endian bytes.
/// A value that does not convert to the type is not written (status Done); an
/// unknown type letter creates the key only. To a configuration file only
/// "S" is written; another type gives UnknownRoot.
qint32 Set_Reg_Value(const QString &root, const QString &keyPath, const QString &valueName,
                     const QString &type, const QVariant &value, RegistryBackend &backend);

} // namespace Tavrin::Support
