#pragma once

#include "domain/fields/FieldValidation.h"
#include "domain/records/KelvaneElement.h"

#include <QStringList>
#include <QVariant>

namespace kelvane {

class KelvaneItem;

/// The definition of one column of a list or content type, built once from the server's Field element.
///
/// Values of items go through the field's type (KelvaneTypeFactory), which the four value operations ask each time.
/// A field restored from the store keeps its derived members as they were first computed.
class KelvaneField
{
public:
    /// With no attributes every member stays empty and nothing is derived: the store fills it.
    explicit KelvaneField(AttributesPtr attributes = {});

    std::optional<QString> displayName;
    std::optional<QString> ID;
    /// The internal name.
    std::optional<QString> name;
    /// The server's type text: "Text", "Note", "Choice", "Lookup", "DateTime", "Number", …
    std::optional<QString> type;
    /// "ows_" and the internal name: the key of the field's value on an item.
    QString attributeName;
    /// One of the system's own fields, which no form or field list shows.
    bool isReserved = false;
    /// "DateOnly" marks a date without time.
    std::optional<QString> format;
    bool hidden = false;
    bool readOnly = false;
    bool required = false;
    bool sealed = false;
    bool showInDisplayForm = false;
    bool showInEditForm = false;
    bool showInFileDlg = false;
    bool showInNewForm = false;
    int maxLength = 0;
    std::optional<QString> min;
    std::optional<QString> max;
    bool percentage = false;
    /// -1 when the field fixes no number of decimals.
    int decimals = 0;
    std::optional<QString> currencySymbol;
    int numLines = 0;
    bool richText = false;
    std::optional<QString> richTextMode;
    std::optional<QString> defaultValue;
    bool choiceFillIn = false;
    std::optional<QStringList> choices;
    /// The lookup's list, upper-cased: a GUID in braces, or "SELF".
    std::optional<QString> lookupList() const { return _lookupList; }
    void setLookupList(const std::optional<QString>& list);
    std::optional<QString> lookupShowField;
    std::optional<QString> userList;
    std::optional<QString> userShowField;
    /// "PeopleOnly" or "PeopleAndGroups".
    std::optional<QString> userSelectionMode;
    /// The group to pick people from; "0" or nothing means the whole web.
    std::optional<QString> userSelectionScope;
    AttributesPtr attributes;
    /// "left", "center" or "right": the alignment of the field's column in the grid.
    QString textAlignment;
    int textWidth = 0;

    bool isEdit() const { return attributeName == u"ows_Edit"; }
    bool isDocIcon() const { return attributeName == u"ows_DocIcon"; }
    bool isNote() const { return type == u"Note"; }
    /// `min` and `max` as numbers: the leading number, not-a-number when there is none.
    std::optional<double> minValue() const;
    std::optional<double> maxValue() const;

    /// A person may edit it: not reserved, hidden, read-only or computed, and no recurrence.
    bool isEditable() const;

    FieldValidation validateValue(const QVariant& value) const;
    QVariant getValue(const KelvaneItem& item) const;
    void setValue(KelvaneItem& item, const QVariant& value) const;
    void setDefaultValue(KelvaneItem& item) const;

private:
    std::optional<QString> _lookupList;
};

using KelvaneFieldPtr = std::shared_ptr<KelvaneField>;
using KelvaneFields = QList<KelvaneFieldPtr>;

} // namespace kelvane
