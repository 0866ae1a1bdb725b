// SPDX-License-Identifier: Apache-2.0
#include "HandOverMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keys shared by Encode and Decode; a line without the files key is rejected, while the token key
// may be absent.
const QLatin1String kFiles("files");
const QLatin1String kToken("activationToken");

} // namespace

QByteArray HandOverMessage::Acknowledgement()
{
    return QByteArrayLiteral("ok\n");
}

// The token key is written only when there is a token; Decode reads a missing key as an empty
// token, so both forms decode alike.
QByteArray HandOverMessage::Encode() const
{
    QJsonObject object{{kFiles, QJsonArray::fromStringList(files)}};
    if (!activationToken.isEmpty())
        object.insert(kToken, activationToken);
    // Compact JSON escapes line feeds inside strings: the line stays one.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<HandOverMessage> HandOverMessage::Decode(const QByteArray &line)
{
    // Checked before any parsing, the same limit ReadFrom uses to cut off a line that never ends.
    if (line.size() > kMaxBytes)
        return std::nullopt;
    QJsonParseError error{};
    // trimmed drops the trailing line feed, so a line read with its end still parses.
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue files = object.value(kFiles);
    if (!files.isArray())
        return std::nullopt;
    HandOverMessage message;
    const QJsonArray array = files.toArray();
    // One bad entry rejects the whole message: ["a.otf", 3] or ["a.otf", ""] gives nothing, not
    // ["a.otf"].
    for (const QJsonValue &file : array) {
        // A path is a non-empty string; anything else is not this message.
        if (!file.isString() || file.toString().isEmpty())
            return std::nullopt;
        message.files.append(file.toString());
    }
    message.activationToken = object.value(kToken).toString();
    return message;
}
