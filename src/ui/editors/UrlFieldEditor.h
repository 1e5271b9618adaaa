#pragma once

#include "domain/records/KelvaneValues.h"
#include "ui/editors/FieldValueEditor.h"

namespace kelvane {

/// A link: its address and its description. An address that the user typed without a scheme in front
/// ("ftp:", "mailto:") gets "http://"; an address that the user left alone is reported as it came.
class UrlFieldEditor : public kelvane::FieldValueEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(QString url READ getUrl NOTIFY valueChanged)
    Q_PROPERTY(QString title READ getTitle NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;

    QString getUrl() const { return _url; }
    QString getTitle() const { return _title; }

    Q_INVOKABLE void urlEdited(const QString& text);
    Q_INVOKABLE void titleEdited(const QString& text);
    /// The address input lost the focus: it shows the address as reported.
    Q_INVOKABLE void urlFocusLost();

    /// The first blank goes; "http://" comes in front of an address that does not begin with a scheme.
    static QString completedAddress(QString address);

    bool isPassThrough() const override { return false; }
    /// A KelvaneURL, or the stored text, cut as `Utilities::splitUrlValue` cuts it.
    void setValue(const QVariant& value) override;

private:
    QString layoutFile() const override { return u"UrlFieldEditorLayout.qml"_qs; }
    KelvaneURL current() const;

    QString _url;
    QString _title;
    /// The address as the user last typed it; nothing while the address is the one given.
    std::optional<QString> _typedUrl;
};

} // namespace kelvane
