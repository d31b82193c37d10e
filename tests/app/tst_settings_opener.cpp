// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's Settings: the dialog's module loaded on the first use, its
// entry called each time, and a clear message when the module is missing or
// not the program's, after which the calendar goes on.
#include "app/settings_opener.h"

#include "support_lib/app_doubles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

using namespace Tavrin;

class TestSettingsOpener : public QObject {
    Q_OBJECT
private slots:
    void unloadableModuleIsSaid_data();
    void unloadableModuleIsSaid();
    void entryOpensTheDialogEachTime();
};

void TestSettingsOpener::unloadableModuleIsSaid_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::newRow("missing") << QByteArray("tavrin-no-such-module.so");
    QTest::newRow("without the entry") << QByteArray("tst-settings-module-without-entry.so");
}

void TestSettingsOpener::unloadableModuleIsSaid()
{
    QFETCH(QByteArray, module);
    QTemporaryDir folder;
    Testing::AppDoubles<> doubles(folder.path());
    const std::function<void()> open = App::settingsDialogOpener(doubles.app, module.constData());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        open();
        // Every attempt tries again and says so again.
        QCOMPARE(doubles.prompter.messages().size(), size_t(attempt));
        const Testing::ScriptedPrompter::Message &message = doubles.prompter.messages().back();
        QCOMPARE(message.text,
                 QStringLiteral("The settings cannot be opened: %1, a part of Tavrin, is missing or "
                                "damaged. Installing Tavrin again mends it.")
                     .arg(QString::fromLatin1(module)));
        QCOMPARE(message.title, QStringLiteral("Tavrin"));
        QCOMPARE(message.icon, Core::MsgIcon::Critical);
        QCOMPARE(message.buttons, Core::MsgButtons::Ok);
    }
}

void TestSettingsOpener::entryOpensTheDialogEachTime()
{
    QTemporaryDir folder;
    Testing::AppDoubles<> doubles(folder.path());
    const std::function<void()> open = App::settingsDialogOpener(doubles.app, "tst-settings-module.so");
    open();
    open();
    QVERIFY(doubles.prompter.messages().empty());
    // The opener's module, as the process holds it.
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + "/tst-settings-module.so");
    void *module = ::dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
    QVERIFY2(module, ::dlerror());
    QCOMPARE(*static_cast<int *>(::dlsym(module, "settingsModuleCalls")), 2);
    QCOMPARE(*static_cast<void **>(::dlsym(module, "settingsModuleApp")), static_cast<void *>(&doubles.app));
    ::dlclose(module);
}

QTEST_MAIN(TestSettingsOpener)
#include "tst_settings_opener.moc"
