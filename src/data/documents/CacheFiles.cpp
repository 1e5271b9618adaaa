#include "data/documents/CacheFiles.h"

#include "domain/util/Utilities.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace kelvane::datamanager {

namespace {

/// What a Linux file name holds, in bytes.
constexpr qsizetype nameLimit = 255;
/// An extension longer than this is no extension worth keeping in a shortened name.
constexpr qsizetype extensionLimit = 16;

qsizetype byteSize(const QString& text)
{
    return QFile::encodeName(text).size();
}

/// The longest start of the text that fits the bytes, cut between two characters.
QString startWithin(const QString& text, qsizetype bytes)
{
    QString start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (byteSize(start) + byteSize(character) > bytes)
            break;
        start += character;
        i += length - 1;
    }
    return start;
}

/// A name too long for the disk keeps its start and its extension, with a digest of the whole name between them,
/// so that it is found again from the same address and never meets another document's name. The "%~" before the
/// digest is what no name kept whole holds, since a safe name has a "%" only before two hexadecimal digits.
QString withinNameLimit(const QString& name)
{
    if (byteSize(name) <= nameLimit)
        return name;
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    QString extension = Utilities::getPathExtension(name);
    if (extension.isEmpty() || byteSize(extension) > extensionLimit || extension.size() + 1 == name.size())
        extension.clear();
    const QString end = u"%~"_qs + digest + (extension.isEmpty() ? QString() : u'.' + extension);
    const QString stem = extension.isEmpty() ? name : name.left(name.size() - extension.size() - 1);
    return startWithin(stem, nameLimit - byteSize(end)) + end;
}

} // namespace

QString cachedFileName(const QString& url)
{
    // Cut while still encoded, so that an encoded "/" stays part of the name.
    const QString path = QUrl(url).path(QUrl::FullyEncoded);
    const QString last = path.mid(path.lastIndexOf(u'/') + 1);
    return withinNameLimit(Utilities::safePathComponent(QUrl::fromPercentEncoding(last.toUtf8())));
}

std::optional<QString> localFilesFolder(const std::optional<QString>& subFolder)
{
    const QString root = QDir::cleanPath(Utilities::getLocalFilesPath());
    if (!subFolder || subFolder->isEmpty())
        return root;
    const QString folder = QDir::cleanPath(root + u'/' + *subFolder);
    if (!folder.startsWith(root + u'/'))
        return std::nullopt;
    return folder;
}

} // namespace kelvane::datamanager
