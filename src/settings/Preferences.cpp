// SPDX-License-Identifier: Apache-2.0
#include "Preferences.h"

#include "settings/PrefsClass.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVariantList>

#include <stdexcept>

namespace Preferences {

PrefsClass *Prefs = nullptr;
QList<qint64> pWindowLTWH;
bool pIsDecode = true;
QString pOpenFolder;

namespace {

const QString kWindowLTWH = QStringLiteral("WindowLTWH");
const QString kIsDecode = QStringLiteral("IsDecode");
const QString kOpenFolder = QStringLiteral("OpenFolder");

bool NoKeyDown()
{
    return false;
}

std::function<bool()> &OptionKeyDown()
{
    static std::function<bool()> reader = NoKeyDown;
    return reader;
}

std::function<bool()> &CommandKeyDown()
{
    static std::function<bool()> reader = NoKeyDown;
    return reader;
}

} // namespace

void SetModifierKeysReader(std::function<bool()> optionKeyDown, std::function<bool()> commandKeyDown)
{
    OptionKeyDown() = optionKeyDown ? std::move(optionKeyDown) : std::function<bool()>(NoKeyDown);
    CommandKeyDown() = commandKeyDown ? std::move(commandKeyDown) : std::function<bool()>(NoKeyDown);
}

void Initialize(const QString &appName)
{
    delete Prefs;
    Prefs = new PrefsClass(appName);
}

void Raed()
{
    Initialize(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    if (OptionKeyDown()() && CommandKeyDown()()) {
        Prefs->Remove();
        SetDefault();
    }

    if (!Prefs->Load())
        SetDefault();

    if (Prefs->Has(kWindowLTWH)) {
        // A hand-edited file may hold a number or a text here; starting with
        // the window's designed place beats refusing to start at all.
        try {
            pWindowLTWH = Prefs->GetArrayInteger(kWindowLTWH);
        } catch (const std::invalid_argument &) {
        }
    }
    if (Prefs->Has(kIsDecode))
        pIsDecode = Prefs->Get(kIsDecode).toBool();
    // Files written before there was an Open dialog have no folder; a value
    // that is no text is no folder either, and the dialog starts at home.
    if (Prefs->Has(kOpenFolder)) {
        const QVariant folder = Prefs->Get(kOpenFolder);
        pOpenFolder = folder.typeId() == QMetaType::QString ? folder.toString() : QString();
    }
}

void SetDefault()
{
    pWindowLTWH = {10, 60, 630, 300};
    pIsDecode = true;
    pOpenFolder.clear();
}

void Save()
{
    if (!Prefs)
        return;
    QVariantList rectangle;
    rectangle.reserve(pWindowLTWH.size());
    for (qint64 value : pWindowLTWH)
        rectangle.append(value);
    Prefs->Set(kWindowLTWH, rectangle);
    Prefs->Set(kIsDecode, pIsDecode);
    // Written only once there is one, so a file stays as it was for someone
    // who never used the dialog.
    if (!pOpenFolder.isEmpty())
        Prefs->Set(kOpenFolder, pOpenFolder);
    // A failure has already been shown to the user by the store.
    Prefs->Save();
}

} // namespace Preferences
