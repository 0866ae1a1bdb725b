// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// Where the dump tool lives: "spot" in the application's Resources folder,
// which is ../libexec/quorvane beside the folder of the running executable.
namespace AFDKO {

// The tool's path with symlinks resolved; set by FindSpot and GetSpot.
extern QString spot;

QString ResourcesFolder();

// Finds spot and sets spot; empty when it is missing. Tells nobody: for the
// command-line tools, which say so in a line of their own.
bool FindSpot();

// Finds spot. When it is missing it shows the alert of ShowAlertQuit and
// answers false: the caller must then end with exit status 0 without opening
// a window.
bool GetSpot();

// The one-button caution alert "There is no spot.", then asks the
// application, if one runs, to quit with status 0.
void ShowAlertQuit();

// The missing tool in one line for standard error: where it was looked for
// and which package brings it.
QString NoSpotReason();

QString kQuit(const QString &languageCode = QString());
QString kNoSpot(const QString &languageCode = QString());
QString kNoFileRequired(const QString &languageCode = QString());
QString kNoSpotIn(const QString &languageCode = QString());

} // namespace AFDKO
