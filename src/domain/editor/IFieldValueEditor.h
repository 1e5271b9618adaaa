#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace kelvane {

/// The control that edits the value of one field of an item, inside a field row of the edit form.
///
/// A pass-through editor shows and reports the item's attribute text as stored; any other works on the typed value
/// of the field's type (a number, a date, a choice text or texts, a link), except the lookup and people pickers,
/// which report the picked rows. The editor reports every change the user makes as it is made, so that a save takes
/// what the editor shows; it reports nothing for a value that the user did not change.
class IFieldValueEditor
{
public:
    using ValueCallback = std::function<void(const QVariant&)>;

    virtual ~IFieldValueEditor() = default;

    virtual bool isPassThrough() const = 0;
    /// The value to show, of the kind that `isPassThrough` selects; nothing shows an empty editor.
    virtual void setValue(const QVariant& value) = 0;
    /// The field's display name, which an editor may show as a prompt or a title.
    virtual void setFieldName(const QString& name) = 0;
    /// A picker of a required field does not let the user clear the choice.
    virtual void setRequired(bool required) = 0;
    virtual void setCallBack(ValueCallback callBack) = 0;
};

} // namespace kelvane
