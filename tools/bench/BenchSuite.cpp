// SPDX-License-Identifier: Apache-2.0
#include "BenchSuite.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// Takes the list by value so sorting leaves the step's own record order alone. For example, 3, 1,
// 2 sorts to 1, 2, 3 and gives 2; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(QList<double> values)
{
    // An empty list, from a step that never ran, gives 0.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

} // namespace

void BenchSuite::add(const QString &name, std::function<void()> body)
{
    // Times start empty; run() fills them.
    mSteps.append(Step{name, std::move(body), {}});
}

void BenchSuite::run()
{
    // Round by round rather than step by step, so that each step sees the
    // state its predecessors leave in a real read.
    for (Step &step : mSteps)
        step.body();
    QElapsedTimer clock;
    for (int round = 0; round < mRuns; ++round) {
        for (Step &step : mSteps) {
            // Restarted for each step, so only that body is timed.
            clock.start();
            step.body();
            // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
            step.milliseconds.append(double(clock.nsecsElapsed()) / 1e6);
        }
    }
}

double BenchSuite::median(const QString &name) const
{
    for (const Step &step : mSteps) {
        if (step.name == name)
            return Median(step.milliseconds);
    }
    // An unknown name gives 0, the same as an empty step.
    return 0;
}

QString BenchSuite::report() const
{
    QString out;
    for (const Step &step : mSteps) {
        // On an empty list both iterators are end(), hence the isEmpty guards below.
        const auto [low, high] = std::minmax_element(step.milliseconds.cbegin(), step.milliseconds.cend());
        out += QStringLiteral("%1 median %2 ms  (min %3, max %4)\n")
                   .arg(step.name, -16)
                   .arg(Median(step.milliseconds), 9, 'f', 3)
                   .arg(step.milliseconds.isEmpty() ? 0.0 : *low, 0, 'f', 3)
                   .arg(step.milliseconds.isEmpty() ? 0.0 : *high, 0, 'f', 3);
    }
    return out;
}
