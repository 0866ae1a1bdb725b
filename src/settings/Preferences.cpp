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

namespace {

const QString kWindowLTWH = QStringLiteral("WindowLTWH");
const QString kIsDecode = QStringLiteral("IsDecode");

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
}

void SetDefault()
{
    pWindowLTWH = {10, 60, 630, 300};
    pIsDecode = true;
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
    // A failure has already been shown to the user by the store.
    Prefs->Save();
}

} // namespace Preferences
