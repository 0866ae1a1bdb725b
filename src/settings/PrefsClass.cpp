#include "PrefsClass.h"

#include "common/Messages.h"
#include "common/RegExUtil.h"
#include "settings/PreferenceNotFoundException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const char *const kPrefsExtension = ".pref";

QString Error1() { return QStringLiteral("Error 1: \u201CApplication Support\u201D is not writeable."); }
QString Error2()
{
    return QStringLiteral("Error 2: Could not create a folder in \u201CApplication Support\u201D to save settings.");
}
QString Error3() { return QStringLiteral("Error 3: Prefs folder is not writeable."); }
QString Error4() { return QStringLiteral("Error 4: Prefs file is not writeable."); }
QString Error5() { return QStringLiteral("Error 5: A IOException has occurred."); }
QString Error6() { return QStringLiteral("Error 6: A JSONException has occurred."); }
QString Error7() { return QStringLiteral("Error 7: A IOException has occurred."); }
QString Error8() { return QStringLiteral("Error 8: A JSONException has occurred."); }

bool IsWriteable(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isWritable();
}

// QJsonValue::fromVariant answers null for what it cannot represent (a NaN,
// an unknown type, a list of a type it does not know), which would put a null
// in the file where the caller stored a value.
bool HasJsonForm(const QVariant &value)
{
    if (!value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), HasJsonForm);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), HasJsonForm);
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        return std::all_of(hash.cbegin(), hash.cend(), HasJsonForm);
    }
    case QMetaType::QJsonValue:
        return true;
    default:
        return !QJsonValue::fromVariant(value).isNull();
    }
}

// Reads a piece of an integer array the way a number typed into a settings
// file is meant: as a decimal, truncated toward zero. What is no number is 0;
// what lies beyond 64 bits is held at the nearest limit instead of
// overflowing.
qint64 ToInteger(const QString &piece)
{
    bool ok = false;
    const double number = piece.toDouble(&ok);
    if (!ok || std::isnan(number))
        return 0;
    constexpr double kTwoPow63 = 9223372036854775808.0;
    if (number >= kTwoPow63)
        return std::numeric_limits<qint64>::max();
    if (number < -kTwoPow63)
        return std::numeric_limits<qint64>::min();
    return qint64(number);
}

QString StripQuotes(const QString &part)
{
    return RegExUtil::Replace(part, QStringLiteral("^\"*(.+?)\"*$"), QStringLiteral("\\1"), 0, true);
}

} // namespace

PrefsClass::Lookup::Lookup(PrefsClass &prefs, const QString &name)
    : mOwner(prefs)
    , mName(name)
{
}

PrefsClass::Lookup::operator QVariant() const
{
    return mOwner.Get(mName);
}

PrefsClass::Lookup &PrefsClass::Lookup::operator=(const QVariant &value)
{
    mOwner.Set(mName, value);
    return *this;
}

PrefsClass::PrefsClass(const QString &appName, const QString &applicationDataFolder)
    : mAppName(appName)
    , mApplicationDataFolder(applicationDataFolder)
{
}

PrefsClass::~PrefsClass() = default;

QString PrefsClass::ApplicationDataFolder() const
{
    if (!mApplicationDataFolder.isEmpty())
        return mApplicationDataFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString PrefsClass::SettingsFolderPath() const
{
    return QDir(ApplicationDataFolder()).filePath(mAppName);
}

QString PrefsClass::PrefsFilePath() const
{
    return mPrefsFile;
}

QVariant PrefsClass::Get(const QString &key) const
{
    if (!mPrefs.contains(key))
        throw PreferenceNotFoundException(key);
    return mPrefs.value(key).toVariant();
}

bool PrefsClass::Load()
{
    const QString dataFolder = ApplicationDataFolder();
    // A new account may not have its configuration folder yet; the desktop
    // makes it when first needed, so a missing one is no reason to give up.
    if (!dataFolder.isEmpty() && !QFileInfo::exists(dataFolder))
        QDir().mkpath(dataFolder);
    if (!IsWriteable(dataFolder)) {
        Messages::MessageBox(Error1());
        return false;
    }

    const QString folder = SettingsFolderPath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkdir(folder);
        if (!QFileInfo::exists(folder)) {
            Messages::MessageBox(Error2());
            return false;
        }
    }
    if (!IsWriteable(folder)) {
        Messages::MessageBox(Error3());
        return false;
    }

    mPrefsFile = QDir(folder).filePath(mAppName + QLatin1String(kPrefsExtension));
    if (!QFileInfo::exists(mPrefsFile))
        return false;
    // A file that could be read but not written back would lose this run's
    // settings at shut-down without the user knowing why; refuse it up front.
    if (!IsWriteable(mPrefsFile)) {
        Messages::MessageBox(Error4());
        return false;
    }

    QFile file(mPrefsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::MessageBox(Error5());
        return false;
    }
    const QByteArray text = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        Messages::MessageBox(Error5());
        return false;
    }

    if (text.trimmed().isEmpty()) {
        mPrefs = QJsonObject();
        mUnwritableKeys.clear();
        return true;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        Messages::MessageBox(Error6());
        return false;
    }
    mPrefs = document.object();
    mUnwritableKeys.clear();
    return true;
}

QVariant PrefsClass::operator[](const QString &name) const
{
    return Get(name);
}

PrefsClass::Lookup PrefsClass::operator[](const QString &name)
{
    return Lookup(*this, name);
}

bool PrefsClass::Save()
{
    if (mPrefsFile.isEmpty())
        return false;
    if (!mUnwritableKeys.isEmpty()) {
        Messages::MessageBox(Error8());
        return false;
    }
    const QByteArray text = QJsonDocument(mPrefs).toJson(QJsonDocument::Indented);

    // Written beside the old file and renamed over it, so that a crash, a kill
    // or a full disk leaves either the old document or the new one, never an
    // empty or cut-off file.
    QSaveFile file(mPrefsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !CommitFile(file)) {
        Messages::MessageBox(Error7());
        return false;
    }
    return true;
}

bool PrefsClass::CommitFile(QSaveFile &file)
{
    return file.commit();
}

void PrefsClass::Set(const QString &key, const QVariant &value)
{
    mPrefs.insert(key, QJsonValue::fromVariant(value));
    if (HasJsonForm(value))
        mUnwritableKeys.remove(key);
    else
        mUnwritableKeys.insert(key);
}

void PrefsClass::Remove()
{
    const QString folder = SettingsFolderPath();
    if (!QFileInfo::exists(folder))
        return;
    mPrefsFile = QDir(folder).filePath(mAppName + QLatin1String(kPrefsExtension));
    if (QFileInfo::exists(mPrefsFile) && !QFile::remove(mPrefsFile))
        Messages::MessageBox(Error5());
}

bool PrefsClass::Has(const QString &key) const
{
    return mPrefs.contains(key);
}

QString PrefsClass::CompactNodeText(const QString &key) const
{
    if (!mPrefs.contains(key))
        throw PreferenceNotFoundException(key);
    const QJsonValue value = mPrefs.value(key);
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    throw std::invalid_argument(
        QStringLiteral("Preference value '%1' is neither an array nor an object.").arg(key).toStdString());
}

QStringList PrefsClass::ArrayPieces(const QString &key) const
{
    QString text = CompactNodeText(key);
    text = RegExUtil::Replace(text, QStringLiteral("^\\[\"*"), QString(), 0, true);
    text = RegExUtil::Replace(text, QStringLiteral("\"*\\]$"), QString(), 0, true);
    text.replace(QLatin1String("\",\""), QLatin1String(","));
    // An empty array is no elements, not one empty element.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(','));
}

QList<qint64> PrefsClass::GetArrayInteger(const QString &key) const
{
    QList<qint64> result;
    const QStringList pieces = ArrayPieces(key);
    result.reserve(pieces.size());
    for (const QString &piece : pieces)
        result.append(ToInteger(piece));
    return result;
}

QStringList PrefsClass::GetArrayString(const QString &key) const
{
    return ArrayPieces(key);
}

QVariantList PrefsClass::GetArrayVariant(const QString &key) const
{
    QVariantList result;
    const QStringList pieces = ArrayPieces(key);
    result.reserve(pieces.size());
    for (const QString &piece : pieces)
        result.append(QVariant(piece));
    return result;
}

StringDictionary PrefsClass::GetDictionary(const QString &key) const
{
    StringDictionary result;
    QString text = CompactNodeText(key);
    text = RegExUtil::Replace(text, QStringLiteral("^{"), QString(), 0, true);
    text = RegExUtil::Replace(text, QStringLiteral("}$"), QString(), 0, true);
    // An empty object is no entries, not one entry with an empty key.
    if (text.isEmpty())
        return result;
    const QStringList entries = text.split(QLatin1Char(','));
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const QString name = StripQuotes(parts.at(0));
        const QString value = StripQuotes(parts.size() > 1 ? parts.at(1) : QString());
        result.Set(name, value);
    }
    return result;
}
