/*
 * Applies the changes of one UpdateListItems request, in the order they stand in its Batch, and
 * adds one Result to the answer for each method it runs. The methods share one ItemEditor, and the
 * outcome it returns decides the error code, the text and the row that follow. A refused change is
 * reported in its own Result, whereas a request without a Batch ends in a fault before anything is
 * edited.
 */
#include "server/model/ItemEditor.h"
#include "server/ops/Operations.h"
#include "server/ops/RowWriter.h"
#include "server/soap/Namespaces.h"
#include "server/util/Xml.h"

namespace kelvane::standin {
namespace {

// Keeps the order of list.fields, so a returned row is asked for the whole item and not just for
// the fields the method sent.
QStringList allFields(const ListModel& list)
{
    QStringList names;
    for (const FieldDef& field : list.fields)
        names << field.name;
    return names;
}

// Fields stay in document order and duplicates are kept. pugixml gives an empty string for a
// missing Name or an empty Field, so such entries are still passed on.
FieldValuesSent fieldsOf(pugi::xml_node method)
{
    FieldValuesSent fields;
    for (pugi::xml_node field : method.children("Field"))
        fields.push_back({text(field.attribute("Name").value()), text(field.child_value())});
    return fields;
}

} // namespace

void updateListItems(OperationContext& context)
{
    ListModel& list = context.list();
    const pugi::xml_node batch = context.request.parameter(QStringLiteral("updates")).child("Batch");
    if (!batch)
        throw SoapFault{.errorString = QStringLiteral("The updates parameter holds no Batch."),
                        .errorCode = QStringLiteral("0x80070057")};
    const bool dateInUtc = text(batch.attribute("DateInUtc").value()).compare(u"TRUE", Qt::CaseInsensitive) == 0;
    // Unlike DateInUtc, this is compared with case, so a missing OnError or any other value lets
    // the batch go on after an error.
    const bool stopOnError = text(batch.attribute("OnError").value()) == u"Return";
    const QString rootFolder = context.pathOf(text(batch.attribute("RootFolder").value()));

    ItemEditor editor(context.site, list, context.user, context.canWrite);
    const RowWriter rows(context.site, context.web, list, context.origin,
                         {.dateInUtc = dateInUtc, .canWrite = context.canWrite});
    const QStringList fields = allFields(list);
    pugi::xml_node results = context.answer.result().append_child("Results");
    for (pugi::xml_node method : batch.children("Method")) {
        const QString command = text(method.attribute("Cmd").value());
        const FieldValuesSent sent = fieldsOf(method);
        EditOutcome outcome;
        if (command == u"New")
            outcome = editor.create(sent, rootFolder, dateInUtc);
        else if (command == u"Update")
            outcome = editor.update(sent, dateInUtc);
        else if (command == u"Delete")
            outcome = editor.remove(sent);
        else if (command == u"Moderate")
            outcome = editor.moderate(sent);
        else
            outcome = {.errorCode = QStringLiteral("0x80070057"),
                       .errorText = QStringLiteral("The command %1 is not known.").arg(command)};

        pugi::xml_node result = results.append_child("Result");
        // Method "1" with the command New is answered as "1,New".
        setAttribute(result, QStringLiteral("ID"), text(method.attribute("ID").value()) + u',' + command);
        addElement(result, "ErrorCode", outcome.ok() ? QStringLiteral("0x00000000") : outcome.errorCode);
        if (!outcome.ok())
            addElement(result, "ErrorText", outcome.errorText);
        if (outcome.ok() && command != u"Delete")
            addElement(result, "ID");
        // A refused update still shows the item as it stands on the server.
        ItemRecord* shown = outcome.item;
        // An ID that is missing or not a number turns into 0 for this lookup.
        if (!shown && command == u"Update")
            shown = list.item(valueOf(sent, QStringLiteral("ID")).toInt());
        if (shown && command != u"Delete") {
            pugi::xml_node row = rows.writeRow(result, *shown, fields);
            // Nothing above the row declares the z prefix here, so each row has to bind it itself.
            setAttribute(row, QStringLiteral("xmlns:z"), ns::row);
        }
        // Comes after the Result is written, so the failing method is still reported and the ones
        // behind it get no Result.
        if (!outcome.ok() && stopOnError)
            break;
    }
}

} // namespace kelvane::standin
