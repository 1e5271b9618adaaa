#pragma once

#include "domain/editor/IFieldValueEditor.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The base of the value editors: the contract's field name, required flag and call-back, and the layout that draws
/// the editor. A field row loads `layoutUrl` with the editor as its required property `view`.
class FieldValueEditor : public QObject, public IFieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(QUrl layoutUrl READ layoutUrl CONSTANT)
    Q_PROPERTY(QString fieldName READ fieldName NOTIFY settingsChanged)
    Q_PROPERTY(bool required READ required NOTIFY settingsChanged)

public:
    explicit FieldValueEditor(QObject* parent = nullptr);

    QUrl layoutUrl() const;
    QString fieldName() const { return _fieldName; }
    bool required() const { return _required; }

    // IFieldValueEditor
    void setFieldName(const QString& name) override;
    void setRequired(bool required) override;
    void setCallBack(ValueCallback callBack) override { _callBack = std::move(callBack); }

Q_SIGNALS:
    void settingsChanged();
    /// A new value to show.
    void valueChanged();

protected:
    /// The layout below the module's editors folder, such as "DateFieldEditorLayout.qml".
    virtual QString layoutFile() const = 0;
    /// Hands a change of the user's to the row.
    void report(const QVariant& value) const;

private:
    QString _fieldName;
    bool _required = false;
    ValueCallback _callBack;
};

} // namespace kelvane
