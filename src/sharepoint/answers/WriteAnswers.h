#pragma once

#include "base/xml/XmlElement.h"

#include <QString>

#include <optional>

namespace kelvane {

/// How the codes of a batch's results are told to a person.
enum class BatchKind {
    /// Items and folders written: an existing folder name has a text of its own.
    ItemChanges,
    /// An approval: every code but the missing privilege gives the server's text.
    Moderation,
};

/// Reads the results of an UpdateListItems answer. Gives the `ows_ID` of the row of the last result, the item written,
/// when the server sent one.
///
/// Throws a RemoteServiceError SharePointServerError for the first result that failed, whether or not it holds a
/// row, and an UnknownProblem when the answer holds no result at all: then nothing is known to be written.
std::optional<QString> readBatchResults(const XmlElement& body, BatchKind kind);

/// The address of the attachment that AddAttachment made. Throws a RemoteServiceError -1 when the answer has none.
QString readAttachmentUrl(const XmlElement& body);

/// The answer of CheckInFile, CheckOutFile or UndoCheckOut, by the name of its result element: true only for the
/// text "true".
bool readFileOperationResult(const XmlElement& body, std::string_view resultName);

/// The id of the post that AddDiscussionBoardItem made: its first row's `ows_ID`.
std::optional<QString> readDiscussionPostId(const XmlElement& body);

} // namespace kelvane
