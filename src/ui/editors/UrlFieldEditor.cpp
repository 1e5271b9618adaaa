#include "ui/editors/UrlFieldEditor.h"

namespace kelvane {

QString UrlFieldEditor::completedAddress(QString address)
{
    const qsizetype blank = address.indexOf(u' ');
    if (blank >= 0)
        address.remove(blank, 1);
    if (!address.isEmpty() && !address.startsWith(u"http://"_qs, Qt::CaseInsensitive)
        && !address.startsWith(u"https://"_qs, Qt::CaseInsensitive))
        address.prepend(u"http://"_qs);
    return address;
}

KelvaneURL UrlFieldEditor::current() const
{
    const QString address = _typedUrl ? completedAddress(*_typedUrl) : _url;
    return KelvaneURL{address, _title};
}

void UrlFieldEditor::urlEdited(const QString& text)
{
    _typedUrl = text;
    report(QVariant::fromValue(current()));
}

void UrlFieldEditor::titleEdited(const QString& text)
{
    _title = text;
    report(QVariant::fromValue(current()));
}

void UrlFieldEditor::urlFocusLost()
{
    if (!_typedUrl)
        return;
    _url = completedAddress(*_typedUrl);
    _typedUrl.reset();
    Q_EMIT valueChanged();
}

void UrlFieldEditor::setValue(const QVariant& value)
{
    KelvaneURL link;
    if (value.canConvert<KelvaneURL>() && value.typeId() == qMetaTypeId<KelvaneURL>()) {
        link = value.value<KelvaneURL>();
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        const qsizetype comma = text.lastIndexOf(u',');
        link.url = comma < 0 ? text : text.left(comma);
        link.title = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
    }
    // While the user types, the value handed back is what was reported: the input keeps what is typed.
    if (!_typedUrl)
        _url = link.url.value_or(QString());
    _title = link.title.value_or(QString());
    Q_EMIT valueChanged();
}

} // namespace kelvane
