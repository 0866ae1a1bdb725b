// SPDX-License-Identifier: Apache-2.0
#include "QtTextsTranslator.h"

#include "common/Localized.h"

#include <cstring>

namespace {

struct QtText
{
    const char *context;
    const char *source;
    const char *id;
};

const QtText kQtTexts[] = {
    {"QCommandLineParser", "Displays help on commandline options.", QT_TRID_NOOP("CommandLine.kHelpOption")},
    {"QCommandLineParser", "Displays help including Qt specific options.",
     QT_TRID_NOOP("CommandLine.kHelpAllOption")},
};

} // namespace

// Reports itself as holding texts, since its table stands in for a loaded translation file.
bool QtTextsTranslator::isEmpty() const
{
    return false;
}

QString QtTextsTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                     int n) const
{
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    if (!context || !sourceText)
        return QString();
    // Context and source must both match exactly; the id is then looked up in the program's
    // translation, and an empty answer lets Qt go on to the other translators or keep its English.
    for (const QtText &text : kQtTexts) {
        // Empty where the program's translation has none either: Qt's English.
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return Localized::GetLocalizedString(text.id, QString());
    }
    // No entry matches, so the empty answer passes the text on.
    return QString();
}
