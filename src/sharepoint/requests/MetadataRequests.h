#pragma once

#include <QString>

#include <optional>

namespace kelvane {

// The parameters of the reads of webs, lists, views, content types, users and groups, as the content of the
// operation's element. An absent text is sent as an empty parameter.

/// Webs.GetWeb: the web's address, or empty for the web that the call addresses.
QString getWebParameters(const std::optional<QString>& webUrl);
/// Lists.GetList and Views.GetViewCollection.
QString listNameParameters(const std::optional<QString>& listName);
/// Views.GetView.
QString getViewParameters(const std::optional<QString>& listName, const std::optional<QString>& viewName);
/// Lists.GetListContentType, and with an empty id Lists.GetListContentTypes.
QString contentTypeParameters(const std::optional<QString>& listName, const std::optional<QString>& contentTypeId);
/// UserGroup.GetUserCollectionFromGroup.
QString groupNameParameters(const std::optional<QString>& groupName);

} // namespace kelvane
