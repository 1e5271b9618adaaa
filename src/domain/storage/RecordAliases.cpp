/*
 * Maps the kinds of stored records to their aliases and back. The constant table holds every pair
 * and answers the way from kind to alias at any time; the hash answers the way from alias to kind
 * and is empty until registerAll has copied the table into it.
 */
#include "domain/storage/RecordAliases.h"

#include <QHash>

#include <array>
#include <utility>

namespace kelvane {
namespace {

// The aliases are written into stored records, so changing one makes existing records unreadable
// under it. Every kind needs an entry, as aliasOf relies on finding one.
constexpr std::array aliases{
    std::pair{RecordKind::SyncListData, "com.quillisk.kelvane.SyncListData"},
    std::pair{RecordKind::Element, "com.quillisk.kelvane.KelvaneElement"},
    std::pair{RecordKind::Field, "com.quillisk.kelvane.KelvaneField"},
    std::pair{RecordKind::View, "com.quillisk.kelvane.KelvaneView"},
    std::pair{RecordKind::ContentType, "com.quillisk.kelvane.KelvaneContentType"},
    std::pair{RecordKind::ContentTypeContact, "com.quillisk.kelvane.KelvaneContentTypeContact"},
    std::pair{RecordKind::ContentTypePicture, "com.quillisk.kelvane.KelvaneContentTypePicture"},
    std::pair{RecordKind::ContentTypeTask, "com.quillisk.kelvane.KelvaneContentTypeTask"},
    std::pair{RecordKind::ContentTypeIssue, "com.quillisk.kelvane.KelvaneContentTypeIssue"},
    std::pair{RecordKind::ContentTypeEvent, "com.quillisk.kelvane.KelvaneContentTypeEvent"},
    std::pair{RecordKind::ContentTypePost, "com.quillisk.kelvane.KelvaneContentTypePost"},
    std::pair{RecordKind::ContentTypeMessage, "com.quillisk.kelvane.KelvaneContentTypeMessage"},
    std::pair{RecordKind::Attachment, "com.quillisk.kelvane.KelvaneAttachment"},
    std::pair{RecordKind::String, "com.quillisk.kelvane.String"},
};

// A local static is built on first use, so it does not depend on the order in which globals are
// initialised. Insertions take no lock: registration has to be finished before other threads look
// anything up.
QHash<QString, RecordKind>& registry()
{
    static QHash<QString, RecordKind> registered;
    return registered;
}

} // namespace

void RecordAliases::registerAll()
{
    // Inserting a key again replaces its value with the same kind, so a second run still leaves 14
    // entries.
    for (const auto& [kind, alias] : aliases)
        registry().insert(QString::fromLatin1(alias), kind);
}

bool RecordAliases::isRegistered(RecordKind kind)
{
    return registry().contains(aliasOf(kind));
}

QString RecordAliases::aliasOf(RecordKind kind)
{
    for (const auto& [known, alias] : aliases) {
        if (known == kind)
            return QString::fromLatin1(alias);
    }
    // Reached only by a kind without a table entry, which is undefined behaviour in a release
    // build.
    Q_UNREACHABLE();
    return {};
}

std::optional<RecordKind> RecordAliases::kindOf(const QString& alias)
{
    // constFind adds nothing on a miss, unlike the subscript operator, so an unknown alias stays
    // unknown.
    const auto found = registry().constFind(alias);
    if (found == registry().cend())
        return std::nullopt;
    return *found;
}

} // namespace kelvane
