#pragma once

#include <QString>

namespace kelvane {

/// The values of the entries of an item's option menu and of the add menu. An add-menu entry that creates an item
/// carries its content type's id instead.
namespace EditOptionEnum {
inline const QString EDIT = QStringLiteral("edit");
inline const QString NEW_FOLDER = QStringLiteral("new_Folder");
inline const QString CHECKIN = QStringLiteral("checkin");
inline const QString CHECKOUT = QStringLiteral("checkout");
inline const QString DISCARD_CHECKOUT = QStringLiteral("discard_checkout");
inline const QString APPROVE_REJECT = QStringLiteral("approve");
inline const QString DELETE = QStringLiteral("delete");
inline const QString SHOW = QStringLiteral("show_details");
} // namespace EditOptionEnum

/// The task status for which a task's cell shows how far it has come. Compared exactly.
namespace TaskStatusEnum {
inline const QString IN_PROGRESS = QStringLiteral("In Progress");
} // namespace TaskStatusEnum

} // namespace kelvane
