// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a 10,000-character event text into a day box caption, square and
// thin boxes, against the budget of under 1 ms per fitting.
#include "offscreen_main.h"

#include "main_window/box_layout.h"
#include "main_window/text_fitting.h"
#include "support/twips.h"

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Tavrin;
using namespace Tavrin::MainWindow;

namespace {

// Counted in QString's UTF-16 units, so an emoji takes several of them.
constexpr int textLength = 10000;

QString generatedText(bool mixedScripts)
{
    // The fixed seed gives the same text in each run, so timings can be compared.
    QRandomGenerator random(20020305);
    QStringList words = {"Dentist", "at", "ten", "AVA", "Wayfarer", "office", "bring", "forms", "Tuesday,", "9:30"};
    // Five more words join the ten, so about one word in three comes from this group.
    if (mixedScripts)
        words << QString::fromUtf8("عيد ميلاد") << QString::fromUtf8("cafe\u0301") << QString::fromUtf8("👍🏽")
              << QString::fromUtf8("नमस्ते") << QString::fromUtf8("日本");
    QString text;
    while (text.size() < textLength)
        text += words[random.bounded(qsizetype(words.size()))] + u' ';
    // The loop overshoots by at most one word and its space; the cut brings the text to exactly
    // textLength, even in the middle of a word.
    text.truncate(textLength);
    return text;
}

// The caption label of a day box as the window lays it out.
struct Caption {
    explicit Caption(qint16 style)
    {
        // Style 0 is the thin box's caption. At 96 dpi, with 15 twips to a pixel, the widths are
        // 58 and 49 pixels.
        const int widthTwips = style == 0 ? 870 : 735;
        label.setFont(captionFont());
        label.resize(Support::twipsToPixelsX(widthTwips), 40);
    }
    // Must stay declared before its labels: they are then destroyed first and leave their parent,
    // which would otherwise try to delete members it did not allocate.
    QWidget window;
    QLabel label{&window};
    QLabel scratch{&window};
};

void fitting(benchmark::State &state, qint16 style, bool mixedScripts)
{
    const QString text = generatedText(mixedScripts);
    Caption caption(style);
    for (auto _ : state) {
        // Each pass fits the full text again, not the caption left by the pass before.
        DotDotDot(text, &caption.label, &caption.scratch, style);
        benchmark::DoNotOptimize(caption.label.text().size());
    }
}

void BM_FitSquare(benchmark::State &state)
{
    fitting(state, 1, false);
}
void BM_FitThin(benchmark::State &state)
{
    fitting(state, 0, false);
}
void BM_FitSquareMixedScripts(benchmark::State &state)
{
    fitting(state, 1, true);
}
void BM_FitThinMixedScripts(benchmark::State &state)
{
    fitting(state, 0, true);
}

} // namespace

// Reported in microseconds, so the budget of 1 ms reads as 1000.
BENCHMARK(BM_FitSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitSquareMixedScripts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitThinMixedScripts)->Unit(benchmark::kMicrosecond);

TAVRIN_BENCHMARK_OFFSCREEN_MAIN()
