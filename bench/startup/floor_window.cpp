// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the calendar's start-up is measured against: a frameless window
// of the calendar's shape (about 90 labels) with a one-second timer that
// relabels one label, and nothing else. With TAVRIN_START_MARKS set it marks
// the steps the calendar marks too, so that the two starts can be compared
// step by step.
#include "core/start_marks.h"

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <vector>

int main(int argc, char **argv)
{
    using Tavrin::Core::startMark;
    startMark("main");
    QApplication application(argc, argv);
    startMark("qapplication");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(430, 454);

    std::vector<QLabel *> labels;
    auto *title = new QLabel(&window);
    title->setGeometry(33, 6, 362, 19);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Box);
    labels.push_back(title);
    for (int j = 0; j < 7; ++j) {
        auto *header = new QLabel(QStringLiteral("Day"), &window);
        header->setGeometry(6 + 60 * j, 30, 55, 19);
        header->setFrameShape(QFrame::Box);
        labels.push_back(header);
    }
    for (int i = 0; i < 37; ++i) {
        auto *box = new QLabel(QStringLiteral(" %1").arg(i + 1), &window);
        box->setGeometry(6 + 60 * (i % 7), 54 + 66 * (i / 7), 55, 61);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setAutoFillBackground(true);
        auto *caption = new QLabel(box);
        caption->setGeometry(3, 18, 49, 40);
        caption->setWordWrap(true);
        labels.push_back(box);
        labels.push_back(caption);
    }

    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout,
                     [title] { title->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss"))); });
    title->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
    tick.start();

    startMark("labels");
    window.show();
    startMark("shown");
    return application.exec();
}
