// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/font_loading.h"

#include <QTest>

#include <chrono>

using Tavrin::Support::FontLoading;

class TestFontLoading : public QObject {
    Q_OBJECT

private slots:
    void waitReturnsOnceLoaded();
};

void TestFontLoading::waitReturnsOnceLoaded()
{
    // A plain flag: only the thread's end makes its write seen here.
    bool loaded = false;
    FontLoading loading([&loaded] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loaded = true;
    });
    loading.wait();
    QVERIFY(loaded);
    loading.wait(); // a second wait, and the destructor's, find nothing to wait for
}

QTEST_GUILESS_MAIN(TestFontLoading)
#include "tst_font_loading.moc"
