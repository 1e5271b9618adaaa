#pragma once

#include "ui/editors/FieldValueEditor.h"

#include <QDateTime>
#include <QVariantMap>

namespace kelvane {

/// A date, or a date and time, shown formatted in local time and picked in the date pop-over: day, month, year and,
/// unless the date stands alone, hour and minute. Closing the pop-over reports what its boxes hold, once the user
/// changed something there; closing it untouched reports nothing, so the stored moment keeps its seconds.
class DateFieldEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(bool dateOnly READ dateOnly NOTIFY settingsChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY valueChanged)
    /// The boxes of the pop-over for the value: day, month, year, hour and minute, as plain numbers or "".
    Q_PROPERTY(QVariantMap boxes READ boxes NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    bool dateOnly() const { return _dateOnly; }
    /// Set before the editor is shown.
    void setDateOnly(bool dateOnly);
    std::optional<QDateTime> value() const { return _value; }
    QString displayText() const;
    QVariantMap boxes() const { return boxesOf(_value); }

    /// The boxes for the present moment.
    Q_INVOKABLE QVariantMap todayBoxes() const;
    /// The moment the boxes hold, in local time, or nothing when a box that is shown is empty. Numbers beyond
    /// their unit carry into the next, as the calendar counts. A reading that summer time skips gives the moment the
    /// clock jumps, one that the clock shows twice the first of the two. An invalid QDateTime for a day outside the
    /// years 1 to 9999, here or in UTC, which the field refuses.
    Q_INVOKABLE QVariant dateFromBoxes(const QString& day, const QString& month, const QString& year,
                                       const QString& hour, const QString& minute) const;
    /// The pop-over closed with these boxes; `changed` tells whether the user changed them, or took Today or Clear.
    Q_INVOKABLE void popOverClosed(bool changed, const QString& day, const QString& month, const QString& year,
                                   const QString& hour, const QString& minute);

    bool isPassThrough() const override { return false; }
    void setValue(const QVariant& value) override;

private:
    QString layoutFile() const override { return u"DateFieldEditorLayout.qml"_qs; }
    static QVariantMap boxesOf(const std::optional<QDateTime>& moment);

    bool _dateOnly = true;
    std::optional<QDateTime> _value;
};

} // namespace kelvane
