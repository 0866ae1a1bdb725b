// SPDX-License-Identifier: Apache-2.0
#include "Translations.h"

#include "common/QtTextsTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Translations {
namespace {

void Replace(QPointer<QTranslator> &slot, const QString &fileName, const QString &folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), fileName, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        slot = translator;
    } else {
        delete translator;
    }
}

} // namespace

void Install()
{
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qt;
    static QPointer<QTranslator> qtGaps;
    Replace(qt, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Replace(program, QStringLiteral("quorvane"), QStringLiteral(":/i18n"));
    // Fills the gaps of Qt's own and answers nothing else, so its place
    // among the translators does not matter.
    if (!qtGaps) {
        qtGaps = new QtTextsTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(qtGaps);
    }
}

} // namespace Translations
