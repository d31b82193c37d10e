// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

namespace Tavrin::App {

// Tries two folders worked out from the running executable, the first that loads winning, and
// returns the dlopen handle, which nothing here closes.
void *openModule(const char *fileName)
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    for (const QString &place : {folder, folder + QStringLiteral("/" TAVRIN_MODULE_FROM_BIN)}) {
        const QByteArray path = QFile::encodeName(place + u'/' + QLatin1String(fileName));
        if (void *module = ::dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL))
            return module;
    }
    // dlerror describes the latest failure, so this line gives the reason for the second folder.
    std::fprintf(stderr, "tavrin: the module %s cannot be loaded: %s\n", fileName, ::dlerror());
    return nullptr;
}

} // namespace Tavrin::App
