#pragma once

#include "ui/editors/FieldValueEditor.h"

#include <QStringList>
#include <QVariantList>

namespace kelvane {

/// One choice ("Choice") or several ("MultiChoice") out of the field's choices, and, when the field allows it, a
/// text of the user's own, picked in a pop-over list. A pick reports the new value; the button shows it once the row
/// hands it back.
class ChoicesFieldEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(bool multiChoice READ multiChoice NOTIFY settingsChanged)
    Q_PROPERTY(bool fillIn READ fillIn NOTIFY settingsChanged)
    /// The choices as pop-over rows {label, value}.
    Q_PROPERTY(QVariantList options READ options NOTIFY settingsChanged)
    /// The rows that the value stands for.
    Q_PROPERTY(QVariantList selection READ selection NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    bool multiChoice() const { return _multiChoice; }
    void setMultiChoice(bool multiChoice);
    bool fillIn() const { return _fillIn; }
    void setFillIn(bool fillIn);
    QStringList choices() const { return _choices; }
    void setOptions(const QStringList& choices);
    QVariantList options() const;
    QVariantList selection() const;

    /// The pop-over list's selection after a tap or a fill-in: a text (the first value, or "") for one choice,
    /// the labels in their order for several.
    Q_INVOKABLE void chosen(const QVariantList& rows);

    bool isPassThrough() const override { return false; }
    /// A text, a list of texts, or nothing.
    void setValue(const QVariant& value) override;

private:
    QString layoutFile() const override { return u"ChoicesFieldEditorLayout.qml"_qs; }

    bool _multiChoice = false;
    bool _fillIn = false;
    QStringList _choices;
    QStringList _selected;
};

} // namespace kelvane
