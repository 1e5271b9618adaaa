#pragma once

#include "ui/editors/FieldValueEditor.h"

namespace kelvane {

/// A one-line text, edited as stored. The field name is the input's prompt.
class DefaultFieldValueEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    QString text() const { return _text; }

    /// The user changed the input's text.
    Q_INVOKABLE virtual void textEdited(const QString& text);

    bool isPassThrough() const override { return true; }
    /// Anything that is not a text empties the input.
    void setValue(const QVariant& value) override;

protected:
    QString layoutFile() const override { return u"DefaultFieldValueEditorLayout.qml"_qs; }

private:
    QString _text;
};

/// A number, or an amount behind its currency symbol, or a percentage. It shows the value formatted, and while the
/// input has the focus its plain form; the bounds are only kept, the range is checked when the item is saved.
class NumberFieldEditor : public kelvane::DefaultFieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(QString displayText READ displayText NOTIFY valueChanged)
    Q_PROPERTY(QString editText READ editText NOTIFY valueChanged)

public:
    using DefaultFieldValueEditor::DefaultFieldValueEditor;

    int decimals = -1;
    bool percentage = false;
    std::optional<double> min;
    std::optional<double> max;
    QString currencySymbol;

    std::optional<double> number() const { return _number; }
    QString displayText() const;
    QString editText() const;

    /// Reports the number typed, or nothing for an empty text or one that is no number.
    void textEdited(const QString& text) override;
    /// An optional minus, then digits with at most one point: "-.5" is -0.5; "-", "." and "1.2.3" are none.
    static std::optional<double> parse(const QString& text);

    bool isPassThrough() const override { return false; }
    void setValue(const QVariant& value) override;

protected:
    QString layoutFile() const override { return u"NumberFieldEditorLayout.qml"_qs; }

private:
    std::optional<double> _number;
};

/// A text of several lines, markup included for a rich-text note.
class MultilineFieldEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(int numLines READ numLines NOTIFY settingsChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    /// Kept; a rich-text note is edited as its stored text.
    bool richText = false;

    QString text() const { return _text; }
    int numLines() const { return _numLines; }
    /// The area shows at least three lines.
    void setNumLines(int lines);

    Q_INVOKABLE void textEdited(const QString& text);

    bool isPassThrough() const override { return true; }
    /// Nothing leaves the text shown as it is.
    void setValue(const QVariant& value) override;

protected:
    QString layoutFile() const override { return u"MultilineFieldEditorLayout.qml"_qs; }

private:
    QString _text;
    int _numLines = 1;
};

/// A check box, ticked for "1" or true; every change reports true or false.
class BooleanFieldEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(bool checked READ checked NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    bool checked() const { return _checked; }
    Q_INVOKABLE void toggled(bool checked);

    bool isPassThrough() const override { return true; }
    void setValue(const QVariant& value) override;

protected:
    QString layoutFile() const override { return u"BooleanFieldEditorLayout.qml"_qs; }

private:
    bool _checked = false;
};

} // namespace kelvane
