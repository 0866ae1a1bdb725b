// SPDX-License-Identifier: Apache-2.0
#include "PrefsClass.h"

#include "common/Localized.h"
#include "common/Messages.h"
#include "common/RegExUtil.h"
#include "settings/PreferenceNotFoundException.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kPrefsExtension = ".pref";

QString Tr(const char *id, const char *english)
{
    return Localized::GetLocalizedString(id, QString::fromUtf8(english));
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The numbered messages keep their numbers, so that a user's report still
// says which step failed; each names the path and the system's reason.
QString Error1(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError1"), "Error 1: The configuration folder \u201C%1\u201D is not writeable: %2.")
        .arg(Native(path), reason);
}
QString Error2(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError2"), "Error 2: Could not create the settings folder \u201C%1\u201D: %2.")
        .arg(Native(path), reason);
}
QString Error3(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError3"), "Error 3: The settings folder \u201C%1\u201D is not writeable: %2.")
        .arg(Native(path), reason);
}
QString Error4(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError4"), "Error 4: The settings file \u201C%1\u201D is not writeable: %2.")
        .arg(Native(path), reason);
}
QString Error5Read(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError5Read"), "Error 5: The settings file \u201C%1\u201D could not be read: %2.")
        .arg(Native(path), reason);
}
QString Error5Remove(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError5Remove"),
              "Error 5: The settings file \u201C%1\u201D could not be deleted: %2.")
        .arg(Native(path), reason);
}
QString Error6(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError6"), "Error 6: The settings file \u201C%1\u201D is not valid JSON: %2.")
        .arg(Native(path), reason);
}
QString Error7(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError7"), "Error 7: The settings could not be saved to \u201C%1\u201D: %2.")
        .arg(Native(path), reason);
}
QString Error8(const QString &path, const QString &reason)
{
    return Tr(QT_TRID_NOOP("Preferences.kError8"),
              "Error 8: The settings could not be written as JSON to \u201C%1\u201D: %2.")
        .arg(Native(path), reason);
}

QString DefaultsNotSaved()
{
    return Tr(QT_TRID_NOOP("Preferences.kDefaultsNotSaved"),
              "The default settings apply, and the settings of this session will not be saved.");
}
QString BadFileKept(const QString &aside)
{
    return Tr(QT_TRID_NOOP("Preferences.kBadFileKept"),
              "The default settings apply. The file is left as it is; when the settings are next saved, it is "
              "renamed \u201C%1\u201D and a new one takes its place.")
        .arg(Native(aside));
}
QString ReadOnlySettingsApply()
{
    return Tr(QT_TRID_NOOP("Preferences.kReadOnlySettingsApply"),
              "Its settings apply, and the settings of this session will not be saved.");
}
QString OldFileUnchanged()
{
    return Tr(QT_TRID_NOOP("Preferences.kOldFileUnchanged"), "The settings file is left as it was.");
}
QString StoredSettingsStay()
{
    return Tr(QT_TRID_NOOP("Preferences.kStoredSettingsStay"), "The stored settings stay in use.");
}

QString ReadOnlyReason()
{
    return Tr(QT_TRID_NOOP("Preferences.kReasonReadOnly"), "the file is read-only");
}
QString NotObjectReason()
{
    return Tr(QT_TRID_NOOP("Preferences.kReasonNotObject"), "it does not hold one JSON object");
}
QString JsonReason(const QJsonParseError &error)
{
    return Tr(QT_TRID_NOOP("Preferences.kReasonJson"), "%1 at byte %2")
        .arg(error.errorString())
        .arg(error.offset);
}
QString TooLargeReason(qint64 size)
{
    return Tr(QT_TRID_NOOP("Preferences.kReasonTooLarge"),
              "it is %1 bytes long, and a settings file may hold at most %2 bytes")
        .arg(size)
        .arg(PrefsClass::kMaxFileSize);
}
QString NoJsonFormReason(const QString &key)
{
    return Tr(QT_TRID_NOOP("Preferences.kReasonNoJsonForm"), "the setting \u201C%1\u201D has no JSON form").arg(key);
}

QString NotRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return Tr(QT_TRID_NOOP("Preferences.kReasonDirectory"), "it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return Tr(QT_TRID_NOOP("Preferences.kReasonFifo"), "it is a named pipe (FIFO), not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Tr(QT_TRID_NOOP("Preferences.kReasonDevice"), "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return Tr(QT_TRID_NOOP("Preferences.kReasonSocket"), "it is a socket, not a regular file");
    return Tr(QT_TRID_NOOP("Preferences.kReasonNotRegular"), "it is not a regular file");
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether the folder can take new files, with the system's reason when not.
bool FolderWriteable(const QString &path, QString &reason)
{
    if (path.isEmpty()) {
        reason = SystemReason(ENOENT);
        return false;
    }
    if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    return true;
}

// rename() that fails with EEXIST instead of replacing a file at the new
// name. Where the file system cannot rename so, a hard link (which never
// replaces either) and the removal of the old name do the same.
bool MoveWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    if (::unlink(from.constData()) != 0) {
        const int error = errno;
        ::unlink(to.constData());
        errno = error;
        return false;
    }
    return true;
}

// Root may write any file, but a file without its write bit was made
// read-only on purpose and stays as it is.
bool FileWriteable(const QString &path, QString &reason)
{
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), W_OK) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) {
        reason = ReadOnlyReason();
        return false;
    }
    return true;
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

// The colon after an entry's quoted name, skipping escaped quotes inside the
// name; an entry that does not start with a quote has its first colon.
qsizetype NameEnd(const QString &entry)
{
    if (!entry.startsWith(QLatin1Char('"')))
        return entry.indexOf(QLatin1Char(':'));
    for (qsizetype i = 1; i < entry.size(); ++i) {
        if (entry.at(i) == QLatin1Char('\\'))
            ++i;
        else if (entry.at(i) == QLatin1Char('"'))
            return entry.indexOf(QLatin1Char(':'), i + 1);
    }
    return -1;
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

QString PrefsClass::KeptBadFilePath() const
{
    return mBadFileAside;
}

namespace {

void Tell(const QString &message, const QString &explanation)
{
    Messages::Box box;
    box.icon = Messages::Icon::Caution;
    box.message = message;
    box.explanation = explanation;
    Messages::Show(box);
}

} // namespace

bool PrefsClass::Load()
{
    const QString dataFolder = ApplicationDataFolder();
    // A new account may not have its configuration folder yet; the desktop
    // makes it when first needed, so a missing one is no reason to give up.
    if (!dataFolder.isEmpty() && !QFileInfo::exists(dataFolder))
        QDir().mkpath(dataFolder);
    QString reason;
    if (!FolderWriteable(dataFolder, reason)) {
        Tell(Error1(dataFolder, reason), DefaultsNotSaved());
        return false;
    }

    const QString folder = SettingsFolderPath();
    if (!QFileInfo::exists(folder)) {
        const int made = ::mkdir(QFile::encodeName(folder).constData(), 0777);
        const int error = errno;
        if (made != 0 && !QFileInfo::exists(folder)) {
            Tell(Error2(folder, SystemReason(error)), DefaultsNotSaved());
            return false;
        }
    }
    if (!FolderWriteable(folder, reason)) {
        Tell(Error3(folder, reason), DefaultsNotSaved());
        return false;
    }

    mPrefsFile = QDir(folder).filePath(mAppName + QLatin1String(kPrefsExtension));
    mBadFileAside.clear();
    mSaveRefused = false;
    struct stat info = {};
    // A link that leads nowhere counts as no file, as it does for every
    // other program; a name that is there but cannot be looked at (a loop
    // of links) is a file that cannot be read.
    if (::stat(QFile::encodeName(mPrefsFile).constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return false;
        KeepBadFile();
        Tell(Error5Read(mPrefsFile, SystemReason(error)), BadFileKept(mBadFileAside));
        return false;
    }
    // A file that could be read but not written back would lose this run's
    // settings at shut-down without the user knowing why; refuse it up front.
    // Only a regular file is asked: a FIFO or a device is refused below
    // without ever being opened.
    // A file made read-only is the user's: its settings are used, and this
    // session's are not saved. Said once, here, rather than again at every
    // quit.
    bool readOnly = false;
    if (S_ISREG(info.st_mode) && !FileWriteable(mPrefsFile, reason)) {
        readOnly = true;
        mSaveRefused = true;
    }

    QByteArray text;
    if (!ReadPrefsFile(text, reason)) {
        if (readOnly) {
            // Nothing will replace it either: it stays where it is.
            Tell(Error5Read(mPrefsFile, reason), DefaultsNotSaved());
            return false;
        }
        KeepBadFile();
        Tell(Error5Read(mPrefsFile, reason), BadFileKept(mBadFileAside));
        return false;
    }

    QJsonObject loaded;
    if (!text.trimmed().isEmpty()) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            const QString why =
                parseError.error != QJsonParseError::NoError ? JsonReason(parseError) : NotObjectReason();
            if (readOnly) {
                Tell(Error6(mPrefsFile, why), DefaultsNotSaved());
                return false;
            }
            KeepBadFile();
            Tell(Error6(mPrefsFile, why), BadFileKept(mBadFileAside));
            return false;
        }
        loaded = document.object();
    }
    mPrefs = loaded;
    mUnwritableKeys.clear();
    if (readOnly)
        Tell(Error4(mPrefsFile, reason), ReadOnlySettingsApply());
    return true;
}

bool PrefsClass::ReadPrefsFile(QByteArray &text, QString &reason) const
{
    const QByteArray name = QFile::encodeName(mPrefsFile);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = NotRegularReason(info.st_mode);
        return false;
    }
    if (info.st_size > kMaxFileSize) {
        reason = TooLargeReason(info.st_size);
        return false;
    }
    // Non-blocking, because the name may have become a FIFO since it was
    // looked at, and opening a FIFO for reading waits for a writer.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        reason = SystemReason(errno);
        return false;
    }
    bool ok = ::fstat(descriptor, &info) == 0;
    if (!ok) {
        reason = SystemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        reason = NotRegularReason(info.st_mode);
        ok = false;
    }
    // The size may grow while it is read; one byte past the limit tells.
    text.clear();
    char buffer[16384];
    while (ok) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            reason = SystemReason(errno);
            ok = false;
        } else if (count == 0) {
            break;
        } else {
            text.append(buffer, count);
            if (text.size() > kMaxFileSize) {
                reason = TooLargeReason(text.size());
                ok = false;
            }
        }
    }
    ::close(descriptor);
    return ok;
}

// Chooses the name under which the unusable file will be kept, and notes
// which file it is; nothing moves until a save needs its place.
void PrefsClass::KeepBadFile()
{
    struct stat entry = {};
    mBadFileKnown = ::lstat(QFile::encodeName(mPrefsFile).constData(), &entry) == 0;
    mBadFileDevice = entry.st_dev;
    mBadFileInode = entry.st_ino;
    const QString stem = mPrefsFile + QStringLiteral(".bad-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    mBadFileAside = aside;
}

// Moves the unusable file to a name of its own. Another instance that loaded
// the same file (two fonts opened together start two) may have moved it
// first and put its own new file in its place: only the very file that was
// found unusable is moved, and only to a name no file has, so that neither
// the kept copy nor anyone's new file is ever written over.
bool PrefsClass::MoveBadFileAside(QString &reason)
{
    const QByteArray name = QFile::encodeName(mPrefsFile);
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT)
            return true; // moved by another instance already
        reason = SystemReason(errno);
        return false;
    }
    if (mBadFileKnown && (entry.st_dev != mBadFileDevice || entry.st_ino != mBadFileInode))
        return true;
    const QString stem = mBadFileAside;
    for (int n = 2; n < 1000; ++n) {
        const QByteArray aside = QFile::encodeName(mBadFileAside);
        if (MoveWithoutReplacing(name, aside))
            return true;
        if (errno != EEXIST) {
            reason = SystemReason(errno);
            return false;
        }
        // Taken since the name was chosen: the next free one.
        mBadFileAside = stem + QLatin1Char('-') + QString::number(n);
    }
    reason = SystemReason(EEXIST);
    return false;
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
    // Load has said why already.
    if (mPrefsFile.isEmpty() || mSaveRefused)
        return false;
    for (const QString &key : std::as_const(mUnwritableKeys)) {
        Tell(Error8(mPrefsFile, NoJsonFormReason(key)), OldFileUnchanged());
        return false;
    }
    QByteArray text = QJsonDocument(mPrefs).toJson(QJsonDocument::Indented);
    // Indenting a deeply nested member of the user's own can multiply its
    // size a thousandfold; the compact form says the same.
    if (text.size() > kMaxFileSize)
        text = QJsonDocument(mPrefs).toJson(QJsonDocument::Compact);
    // Never write what the next start would refuse to read.
    if (text.size() > kMaxFileSize) {
        Tell(Error8(mPrefsFile, TooLargeReason(text.size())), OldFileUnchanged());
        return false;
    }

    QString reason;
    const QByteArray name = QFile::encodeName(mPrefsFile);
    struct stat info = {};
    if (mBadFileAside.isEmpty() && ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode)
        && !FileWriteable(mPrefsFile, reason)) {
        Tell(Error7(mPrefsFile, reason), OldFileUnchanged());
        return false;
    }
    if (!mBadFileAside.isEmpty()) {
        if (!MoveBadFileAside(reason)) {
            Tell(Error7(mPrefsFile, reason), OldFileUnchanged());
            return false;
        }
        mBadFileAside.clear();
    }

    if (!WriteText(text, reason)) {
        Tell(Error7(mPrefsFile, reason), OldFileUnchanged());
        return false;
    }
    return true;
}

// Written beside the old file and renamed over it, so that a crash, a kill or
// a full disk leaves either the old document or the new one, never an empty
// or cut-off file. Unbuffered, so that a write the disk refuses fails here
// rather than unseen inside the commit.
bool PrefsClass::WriteText(const QByteArray &text, QString &reason)
{
    QSaveFile file(mPrefsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    qint64 written = 0;
    while (written < text.size()) {
        errno = 0;
        const qint64 count = file.write(text.constData() + written, text.size() - written);
        if (count <= 0) {
            reason = errno != 0 ? SystemReason(errno) : file.errorString();
            file.cancelWriting();
            return false;
        }
        written += count;
    }
    if (!CommitFile(file)) {
        reason = file.errorString();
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
    mBadFileAside.clear();
    mSaveRefused = false;
    const QByteArray name = QFile::encodeName(mPrefsFile);
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) == 0 && ::unlink(name.constData()) != 0)
        Tell(Error5Remove(mPrefsFile, SystemReason(errno)), StoredSettingsStay());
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
        // The value is everything after the colon that ends the name, so a
        // time such as "10:30" or an address keeps its own colons.
        const qsizetype colon = NameEnd(entry);
        const QString name = StripQuotes(colon < 0 ? entry : entry.left(colon));
        const QString value = StripQuotes(colon < 0 ? QString() : entry.mid(colon + 1));
        result.Set(name, value);
    }
    return result;
}
