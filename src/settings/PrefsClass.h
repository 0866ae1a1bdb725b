// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "settings/StringDictionary.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSaveFile;

// One application's settings as a JSON document in memory, stored in
// <configuration folder>/<appName>/<appName>.pref. It knows no setting of its
// own. File failures are told to the user as numbered messages naming the
// path and the system's reason, and end the operation; a missing key is a
// PreferenceNotFoundException.
//
// The user's file is never lost: a save replaces it only once the new text is
// completely on disk, and a file that exists but cannot be read or parsed is
// kept, renamed aside, rather than overwritten.
//
// Calling order: construct; optionally Remove; Load (which also fixes where
// Save writes); reads and writes; Save.
class PrefsClass
{
public:
    // Name-based access: prefs["Key"] reads like Get and assigns like Set.
    class Lookup
    {
    public:
        operator QVariant() const;
        Lookup &operator=(const QVariant &value);

    private:
        friend class PrefsClass;
        Lookup(PrefsClass &prefs, const QString &name);
        PrefsClass &mOwner;
        QString mName;
    };

    // applicationDataFolder replaces the user's configuration folder, so that
    // tests and tools can keep away from the real settings; empty means the
    // configuration folder of the XDG convention, looked up when it is needed.
    explicit PrefsClass(const QString &appName, const QString &applicationDataFolder = QString());
    virtual ~PrefsClass();

    PrefsClass(const PrefsClass &) = delete;
    PrefsClass &operator=(const PrefsClass &) = delete;

    virtual QVariant Get(const QString &key) const;
    // True only when the file existed and its content is now the document.
    virtual bool Load();
    QVariant operator[](const QString &name) const;
    Lookup operator[](const QString &name);
    // True when the document was written to the file.
    virtual bool Save();
    virtual void Set(const QString &key, const QVariant &value);
    // Deletes the file; the document in memory stays as it is.
    virtual void Remove();
    virtual bool Has(const QString &key) const;

    // The getters below cut the compact JSON text of an array or object
    // member apart rather than walk it: string escapes stay as they are and a
    // comma inside a string splits it. A member that is neither an array nor
    // an object throws std::invalid_argument.
    virtual QList<qint64> GetArrayInteger(const QString &key) const;
    virtual QStringList GetArrayString(const QString &key) const;
    virtual QVariantList GetArrayVariant(const QString &key) const;
    virtual StringDictionary GetDictionary(const QString &key) const;

    QString ApplicationDataFolder() const;
    // Where Save writes; empty until Load or Remove has found the settings
    // folder.
    QString PrefsFilePath() const;
    // Where the next Save first moves a file that Load could not use; empty
    // when there is none to keep.
    QString KeptBadFilePath() const;

    // The real file is about a hundred bytes; anything this big is no
    // settings file, and reading it whole would only cost memory and time.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

protected:
    // The last step of a save: replaces the old file by the fully written
    // new one. Tests override it to interrupt a save at its riskiest point.
    virtual bool CommitFile(QSaveFile &file);

private:
    QString SettingsFolderPath() const;
    // Reads the file at mPrefsFile into text; false with the reason when it
    // is not a regular file of a sane size or cannot be read.
    bool ReadPrefsFile(QByteArray &text, QString &reason) const;
    void KeepBadFile();
    bool MoveBadFileAside(QString &reason);
    bool WriteText(const QByteArray &text, QString &reason);
    QString CompactNodeText(const QString &key) const;
    QStringList ArrayPieces(const QString &key) const;

    QJsonObject mPrefs;
    QString mPrefsFile;
    QString mAppName;
    QString mApplicationDataFolder;
    QString mBadFileAside;
    // Which file was found unusable, so that a save moves that one only.
    bool mBadFileKnown = false;
    quint64 mBadFileDevice = 0;
    quint64 mBadFileInode = 0;
    // Set by Load for a read-only file: Save does nothing, quietly.
    bool mSaveRefused = false;
    // Keys whose value has no JSON form; JSON would silently write them as
    // null, so Save refuses instead.
    QSet<QString> mUnwritableKeys;
};
