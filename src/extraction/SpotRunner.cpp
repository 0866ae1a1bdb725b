// SPDX-License-Identifier: Apache-2.0
#include "SpotRunner.h"

#include "SpotProcess.h"

#include "common/Localized.h"

#include <QLocale>

namespace {

// "spot [FATAL]: file error <premature EOF> [x.ttf]" -> "file error ...".
QString WithoutPrefix(const QString &line)
{
    static const QLatin1String kTool("spot [");
    const qsizetype close = line.indexOf(QLatin1String("]: "));
    if (!line.startsWith(kTool) || close < 0)
        return line;
    return line.mid(close + 3);
}

QString FirstLine(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return QString::fromLocal8Bit(trimmed);
    }
    return QString();
}

} // namespace

SpotRunner::SpotRunner(const QString &spotPath)
    : mSpotPath(spotPath)
{
}

QStringList SpotRunner::Arguments(const QString &fontPath, bool tables)
{
    // The path stays as the user gave it: made absolute, a deep relative path
    // can pass PATH_MAX and fail although spot reads it fine. Only a name
    // that spot would take for an option gets "./" in front.
    const QString path = fontPath.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + fontPath : fontPath;
    // spot prints a font's tables in tag order whatever the order asked, so
    // each font's name section closes it: FontTablesParser relies on that.
    return {QStringLiteral("-t"), tables ? QStringLiteral("name=3,head,OS/2,maxp") : QStringLiteral("name=3"), path};
}

SpotRunner::Result SpotRunner::Run(const QString &fontPath) const
{
    SpotProcess process(mSpotPath);
    process.setTimeout(mTimeoutMs);
    process.setOutputCap(mOutputCap);
    process.setTables(mTables);
    process.start(fontPath);
    return process.wait();
}

QString SpotRunner::Describe(const Result &result) const
{
    const QString words = FirstLine(result.errorOutput);
    switch (result.failure) {
    case Failure::None:
        return QString();
    case Failure::NotStarted:
        return kNotStarted().arg(result.processError);
    case Failure::TimedOut:
        return kTookTooLong().arg(QLocale::c().toString(double(mTimeoutMs) / 1000.0));
    case Failure::TooMuchOutput:
        return kPrintedTooMuch().arg(QLocale::c().toString(double(mOutputCap) / (1024 * 1024)));
    case Failure::Crashed:
        return words.isEmpty() ? kCrashed() : kCrashedSaying().arg(words);
    case Failure::ExitStatus:
        // spot says "bad file" of anything it cannot take for a font; its
        // other messages are passed on as spot said them, without its
        // "spot [FATAL]: " in front.
        if (words.contains(QLatin1String("bad file")))
            return kNotAFontFile();
        // Its words for a file that ends before the tables it lists: a copy
        // or download cut short.
        if (words.contains(QLatin1String("premature EOF")))
            return kTruncated();
        if (words.isEmpty())
            return kExitStatus().arg(result.exitCode);
        return kSpotSays().arg(WithoutPrefix(words));
    }
    return QString();
}

QString SpotRunner::kNotStarted(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kNotStarted", QStringLiteral("spot could not be started: %1"),
                                         languageCode);
}

QString SpotRunner::kTookTooLong(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kTookTooLong", QStringLiteral("spot took longer than %1 s"),
                                         languageCode);
}

QString SpotRunner::kPrintedTooMuch(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kPrintedTooMuch",
                                         QStringLiteral("spot printed more than %1 MiB"), languageCode);
}

QString SpotRunner::kCrashed(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kCrashed", QStringLiteral("spot crashed"), languageCode);
}

QString SpotRunner::kCrashedSaying(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kCrashedSaying", QStringLiteral("spot crashed: %1"),
                                         languageCode);
}

QString SpotRunner::kNotAFontFile(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kNotAFontFile", QStringLiteral("not a font file"),
                                         languageCode);
}

QString SpotRunner::kTruncated(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kTruncated",
                                         QStringLiteral("the font is cut short: the file ends before its tables do"),
                                         languageCode);
}

QString SpotRunner::kExitStatus(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kExitStatus",
                                         QStringLiteral("spot failed with exit status %1"), languageCode);
}

QString SpotRunner::kSpotSays(const QString &languageCode)
{
    return Localized::GetLocalizedString("SpotRunner.kSpotSays", QStringLiteral("spot: %1"), languageCode);
}
