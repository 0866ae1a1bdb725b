// SPDX-License-Identifier: Apache-2.0
#pragma once

// The translations that ship inside the executable.
namespace Translations {

// Loads the program's translation for the user's locale (QLocale(), which
// follows LANG) into the application, together with Qt's own for the
// standard dialogs where the system has it. A locale without a translation
// keeps the English texts. Call after the QApplication exists and before the
// menu bar is built; a later call replaces the earlier translators.
void Install();

} // namespace Translations
