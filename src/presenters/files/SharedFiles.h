#pragma once

#include <QString>

namespace kelvane {

/// The shared folder `<documents>/Kelvane`, which other programs can read, and the rules for the copies put there.
class SharedFiles
{
public:
    /// The shared folder's path, without a slash at the end.
    static QString folder();

    /// Whether a typed name names one file inside a folder: not empty, no slash, neither "." nor "..".
    static bool isSingleComponent(const QString& name);

    /// The text after the last full stop of a file name, or nothing.
    static QString extension(const QString& fileName);

    /// The path of a copy of `sourceName` at `path`: the source's extension is appended when the path's differs
    /// from it, exactly and in letter case, and the source has one. "report" for "plan.docx" gives "report.docx",
    /// "report.DOCX" gives "report.DOCX.docx".
    static QString withSourceExtension(const QString& path, const QString& sourceName);

    /// Copies the source over the target. The target is replaced only once the whole copy is written, so a failed
    /// copy leaves it as it was. Throws an ErrorBase with the file error's code and text.
    static void replaceFile(const QString& source, const QString& target);
};

} // namespace kelvane
