// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace Tavrin::Core {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes the code
// page leaves undefined map to the C1 control of the same value, as Windows
// itself decodes them.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Stateless with the BOM kept: the mark is already gone, and a second one
    // would belong to the text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                    | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(view);
}

QByteArray encodeText(const QString &text)
{
    return text.toUtf8();
}

bool File_Exists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QString> readTextFile(const QString &path, FileError *error)
{
    auto fail = [&](FileError::Code code) -> std::optional<QString> {
        if (error)
            *error = {code, path};
        return std::nullopt;
    };
    if (!File_Exists(path))
        return fail(FileError::NotFound);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(FileError::ReadFailed);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(FileError::ReadFailed);
    if (error)
        *error = {};
    return decodeText(bytes);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, FileError *error)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // A full disk may show only when the buffer is flushed, so flush before
    // commit rather than trusting commit's own write.
    ok = ok && file.flush();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (error)
        *error = ok ? FileError{} : FileError{FileError::WriteFailed, path};
    return ok;
}

} // namespace Tavrin::Core
