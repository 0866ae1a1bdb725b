// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QTranslator>

// Qt's own texts that the system's Qt translations leave in English (the
// help option's lines of a command line's --help), answered from the
// program's translation, where they have an id of their own. Any other text
// is left to the translators installed before it.
class QtTextsTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
