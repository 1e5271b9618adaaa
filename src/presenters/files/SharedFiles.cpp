/*
 * Builds shared-folder paths, checks and extends file names, and replaces a target file by a
 * block-wise copy. The name helpers work on text alone, while replaceFile does the disk work and
 * sends its failures through one throwing helper.
 */
#include "presenters/files/SharedFiles.h"

#include "base/AppFolders.h"
#include "base/errors/ErrorBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvane {

namespace {

// Call it right after the failed operation, since code and text are read from the device's current
// state.
[[noreturn]] void fail(const QFileDevice& file, const QString& what)
{
    throw ErrorBase(static_cast<int>(file.error()), what + u": "_qs + file.errorString());
}

} // namespace

QString SharedFiles::folder()
{
    return AppFolders::current().documents + u"/Kelvane"_qs;
}

bool SharedFiles::isSingleComponent(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

QString SharedFiles::extension(const QString& fileName)
{
    // "a.tar.gz" gives "gz"; "plan." gives an empty text, which counts as no extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QString SharedFiles::withSourceExtension(const QString& path, const QString& sourceName)
{
    const QString wanted = extension(sourceName);
    if (wanted.isEmpty() || extension(QFileInfo(path).fileName()) == wanted)
        return path;
    return path + u'.' + wanted;
}

void SharedFiles::replaceFile(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    // Copying a file onto itself is a finished copy, not an error.
    if (from.exists() && from == QFileInfo(target))
        return;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(in, source);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        fail(out, target);
    constexpr qint64 blockSize = 65536;
    QByteArray block(blockSize, Qt::Uninitialized);
    // 150000 bytes arrive as 65536, 65536 and 18928; then 0 ends the loop.
    for (qint64 read; (read = in.read(block.data(), blockSize)) != 0;) {
        if (read < 0)
            fail(in, source);
        if (out.write(block.constData(), read) != read)
            fail(out, target);
    }
    // Until this commit, a throw discards the temporary file.
    if (!out.commit())
        fail(out, target);
}

} // namespace kelvane
