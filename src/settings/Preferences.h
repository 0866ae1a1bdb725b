// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QString>
#include <functional>

class PrefsClass;

// The application's persistent settings. They are read from the
// preferences file once at start-up (Raed) and written back once at shut-down
// (Save); in between the viewer window reads and changes the properties
// directly and the file is not touched.
namespace Preferences {

// The store; made by Initialize, owned here for the whole run.
extern PrefsClass *Prefs;
// The viewer window's left, top, width and height. Empty means "keep the
// window's designed place".
extern QList<qint64> pWindowLTWH;
// The Decode Unicode checkbox.
extern bool pIsDecode;
// The folder File > Open starts in: where the last file was opened from.
// Empty until a file has been opened that way.
extern QString pOpenFolder;

void Initialize(const QString &appName);
// Loads the settings into the properties, named for the executable file.
// Holding Alt and Ctrl together while it runs throws the stored settings away.
void Raed();
void SetDefault();
// Writes the properties into the file; does nothing before Raed.
void Save();

// How Raed learns whether the two reset keys are held. Both answer false
// until the application installs readers of the real keyboard; tests install
// their own. An empty function restores the default.
void SetModifierKeysReader(std::function<bool()> optionKeyDown, std::function<bool()> commandKeyDown);

} // namespace Preferences
