/*
 * Declares the operation handlers with one common signature, which lets them share a table of
 * function pointers and be called alike. A handler takes its input from the context and returns
 * nothing: its outcome is what it writes to the answer, or the SoapFault it throws.
 */
#pragma once

#include "server/ops/OperationContext.h"

namespace kelvane::standin {

// One function an operation; OperationContext.cpp's table maps the names to them.

void getWeb(OperationContext& context);
void getWebCollection(OperationContext& context);
void getListCollection(OperationContext& context);
void getList(OperationContext& context);
void getListContentTypes(OperationContext& context);
void getListContentType(OperationContext& context);
void getViewCollection(OperationContext& context);
void getView(OperationContext& context);
// Gives one page at a time. The next position in the answer goes back in the queryOptions of the
// following request.
void getListItems(OperationContext& context);
void getListItemChangesSinceToken(OperationContext& context);
void updateListItems(OperationContext& context);
void addDiscussionBoardItem(OperationContext& context);
void addAttachment(OperationContext& context);
void deleteAttachment(OperationContext& context);
void checkInFile(OperationContext& context);
void checkOutFile(OperationContext& context);
void undoCheckOut(OperationContext& context);
void getUserCollectionFromWeb(OperationContext& context);
void getUserCollectionFromSite(OperationContext& context);
void getUserCollectionFromGroup(OperationContext& context);
void getGroupCollectionFromWeb(OperationContext& context);
void getGroupCollectionFromSite(OperationContext& context);

/// The listitems element with the rowset namespaces declared on it.
pugi::xml_node addListItems(pugi::xml_node parent);

} // namespace kelvane::standin
