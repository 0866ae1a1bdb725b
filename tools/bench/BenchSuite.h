// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QString>

#include <functional>

// Named steps timed over repeated runs in one process. Steps run in the order
// they were added, each run once as a warm-up first; later steps may use what
// earlier ones left behind (the dump, the table), so a new measurement is one
// more add() in main.
class BenchSuite
{
public:
    struct Step
    {
        QString name;
        std::function<void()> body;
        QList<double> milliseconds;
    };

    explicit BenchSuite(int runs) : mRuns(runs) {}

    void add(const QString &name, std::function<void()> body);
    void run();

    // The median of a step's runs, in milliseconds; 0 for an unknown step.
    double median(const QString &name) const;

    // One line per step: name, median, minimum and maximum.
    QString report() const;

private:
    int mRuns;
    QList<Step> mSteps;
};
