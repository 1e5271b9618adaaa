#pragma once

#include <QString>

#include <optional>

namespace kelvane {

/// The classes whose objects are kept inside the store's byte columns.
enum class RecordKind {
    SyncListData,
    Element,
    Field,
    View,
    ContentType,
    ContentTypeContact,
    ContentTypePicture,
    ContentTypeTask,
    ContentTypeIssue,
    ContentTypeEvent,
    ContentTypePost,
    ContentTypeMessage,
    Attachment,
    /// The element type of the lists of texts inside records.
    String,
};

/// The names under which stored records are tagged: "com.quillisk.kelvane." and the class name.
///
/// They are known only once registered, which `Backend::init` does at start-up; a record is neither written nor read
/// under an alias that is not registered. Registering twice changes nothing.
class RecordAliases
{
public:
    /// Registers the alias of every stored class.
    static void registerAll();
    static bool isRegistered(RecordKind kind);

    /// The alias of the class; the same before and after registration.
    static QString aliasOf(RecordKind kind);
    /// The class registered under the alias; nothing for a name that is not, or not yet, registered.
    static std::optional<RecordKind> kindOf(const QString& alias);

    static bool isContentType(RecordKind kind)
    {
        return kind >= RecordKind::ContentType && kind <= RecordKind::ContentTypeMessage;
    }
};

} // namespace kelvane
