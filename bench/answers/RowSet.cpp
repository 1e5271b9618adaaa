/*
 * Builds the answer in one pass: the envelope opened down to the row set, an element for each id,
 * then the closing tags, with nothing random in it, so that two processes given the same count
 * work on the same bytes.
 */
#include "answers/RowSet.h"

namespace kelvane::bench {

QByteArray rowSetAnswer(int rowCount)
{
    // BareRows reaches the first row by taking the first child six times from the envelope down,
    // so no element may come ahead of those on this path. A count of 0 leaves rs:data empty, and
    // BareRows then finds no row.
    QByteArray xml =
        R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><GetListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetListItemsResult><listitems xmlns:s="uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882" xmlns:dt="uuid:C2F41010-65B3-11d1-A29F-00AA00C14882" xmlns:rs="urn:schemas-microsoft-com:rowset" xmlns:z="#RowsetSchema"><rs:data ItemCount=")";
    xml += QByteArray::number(rowCount) + "\">";
    for (int id = 1; id <= rowCount; ++id) {
        const QByteArray n = QByteArray::number(id);
        // The names and their order are the same in each row, which lets BareRows reuse the plan
        // made for the first. Counting from 100000000000 keeps the last group of ows_UniqueId at
        // twelve digits: row 7 gets 100000000007.
        xml += "<z:row ows_ID=\"" + n + "\" ows_Title=\"Item number " + n
            + " of the generated list\" ows_Created=\"2014-09-07T21:20:25Z\" ows_Modified=\"2015-01-02T08:00:00Z\""
              " ows_Author=\"12;#CORP\\jane.doe\" ows_Editor=\"13;#CORP\\john.roe\" ows_FileRef=\""
            + n + ";#sites/team/Lists/Generated/" + n + "_.000\" ows_FileLeafRef=\"" + n + ";#" + n
            + "_.000\" ows_FSObjType=\"" + n + ";#0\" ows_UniqueId=\"" + n + ";#{5D3F0A11-0000-4000-8000-"
            + QByteArray::number(100000000000 + id)
            + "}\" ows_PermMask=\"0x7fffffffffffffff\" ows_owshiddenversion=\"3\" ows__Level=\"1\""
              " ows__ModerationStatus=\"0\" ows_ContentTypeId=\"0x0100AB12\" ows_Status=\"In Progress\""
              " ows_Priority=\"(2) Normal\" ows_PercentComplete=\"0.500000000000000\" ows_DueDate=\"2015-03-01 "
              "17:00:00\""
              " ows_AssignedTo=\"14;#Anna Berg;#15;#Omar Haddad\" ows_Category=\";#Red;#Blue;#\""
              " ows_Budget=\"1234.50000000000\" ows_Link=\"http://example.org/x, The example\" ows_Done=\"1\""
              " ows_Body=\"&lt;div&gt;Some text for the body&lt;/div&gt;\" ows_Location=\"Room 4\""
              " ows_Attachments=\"0\" ows__UIVersionString=\"1.0\" ows_Lookup=\"2;#Two\" ows_Hours=\"13.0000000000000\""
              " ows_Notes=\"Plain notes\"/>";
    }
    xml += "</rs:data></listitems></GetListItemsResult></GetListItemsResponse></soap:Body></soap:Envelope>";
    return xml;
}

} // namespace kelvane::bench
