// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// The localized titles of the menus. Each is looked up by the key
// "LocalizedMenu." + its name, with its English text as the default; the
// language code is passed on to the lookup, and an empty one means the
// user's locale. kLang is not a title: it names the language of the
// translation in use ("en" without one).
namespace LocalizedMenu {

QString kFile(const QString &lang = {});
QString kFileOpen(const QString &lang = {});
QString kFileCompare(const QString &lang = {});
QString kFileClose(const QString &lang = {});
QString kEdit(const QString &lang = {});
QString kCut(const QString &lang = {});
QString kCopy(const QString &lang = {});
QString kCopy_Name_value(const QString &lang = {});
QString kPaste(const QString &lang = {});
QString kDelete(const QString &lang = {});
QString kSelectAll(const QString &lang = {});
QString kFind(const QString &lang = {});
QString kCheckNameTable(const QString &lang = {});
QString kWindow(const QString &lang = {});
QString kMinimize(const QString &lang = {});
QString kZoom(const QString &lang = {});
QString kAdjustPosition(const QString &lang = {});
QString kBringAllToFront(const QString &lang = {});
QString kHelp(const QString &lang = {});
QString kLang(const QString &lang = {});

} // namespace LocalizedMenu
