// SPDX-License-Identifier: Apache-2.0
#include "LocalizedMenu.h"

#include "common/Localized.h"

#include <QtGlobal>

namespace LocalizedMenu {

QString kFile(const QString &lang)
{
    // QT_TRID_NOOP leaves the id as it is and only marks it for the translation tools; the quoted
    // English text is the default handed to the lookup.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kFile"), QStringLiteral("&File"), lang);
}

QString kFileOpen(const QString &lang)
{
    // The ampersand puts the mnemonic on the letter after it, O here.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kFileOpen"), QStringLiteral("&Open…"), lang);
}

QString kFileCompare(const QString &lang)
{
    // Compare With takes its mnemonic on W.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kFileCompare"), QStringLiteral("Compare &With…"),
                                         lang);
}

QString kFileClose(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kFileClose"), QStringLiteral("&Close"), lang);
}

QString kEdit(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kEdit"), QStringLiteral("&Edit"), lang);
}

QString kCut(const QString &lang)
{
    // The Edit menu's mnemonics U, R, t, C, N, P, D, A, F and k are all distinct, so one key press
    // picks one item.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kCut"), QStringLiteral("Cu&t"), lang);
}

QString kCopy(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kCopy"), QStringLiteral("&Copy"), lang);
}

QString kCopy_Name_value(const QString &lang)
{
    // Translations are keyed by this id and not by the function, so the id must stay as it is for
    // existing translations to be found.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kCopy_Name_value"), QStringLiteral("Copy - &Name value"), lang);
}

QString kPaste(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kPaste"), QStringLiteral("&Paste"), lang);
}

QString kDelete(const QString &lang)
{
    // Shown as the text of the EditClear item.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kDelete"), QStringLiteral("&Delete"), lang);
}

QString kSelectAll(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kSelectAll"), QStringLiteral("Select &All"), lang);
}

QString kFind(const QString &lang)
{
    // Written with an escape, this ellipsis is the same single character as the literal one in the
    // other titles.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kFind"), QStringLiteral("&Find\u2026"), lang);
}

QString kCheckNameTable(const QString &lang)
{
    // The mnemonic falls on k, leaving C to Copy in the same Edit menu.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kCheckNameTable"), QStringLiteral("Chec&k Name Table…"), lang);
}

QString kWindow(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kWindow"), QStringLiteral("&Window"), lang);
}

QString kMinimize(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kMinimize"), QStringLiteral("&Minimize"), lang);
}

QString kZoom(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kZoom"), QStringLiteral("&Zoom"), lang);
}

QString kAdjustPosition(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kAdjustPosition"), QStringLiteral("&Adjust Position"), lang);
}

QString kBringAllToFront(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kBringAllToFront"), QStringLiteral("&Bring All to Front"), lang);
}

QString kHelp(const QString &lang)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kHelp"), QStringLiteral("&Help"), lang);
}

QString kLang(const QString &lang)
{
    // Gives "en" when no translation has this id, falling back the same way each title falls back
    // to its English text.
    return Localized::GetLocalizedString(QT_TRID_NOOP("LocalizedMenu.kLang"), QStringLiteral("en"), lang);
}

} // namespace LocalizedMenu
