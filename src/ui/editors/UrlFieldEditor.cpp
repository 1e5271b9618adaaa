#include "ui/editors/UrlFieldEditor.h"

#include "domain/util/Utilities.h"

#include <QRegularExpression>

namespace kelvane {

QString UrlFieldEditor::completedAddress(QString address)
{
    const qsizetype blank = address.indexOf(u' ');
    if (blank >= 0)
        address.remove(blank, 1);
    // An address that names its own scheme keeps it: "ftp://host" must not become "http://ftp://host". A port
    // after a host name ("intranet:8080") is no scheme.
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"_qs);
    if (!address.isEmpty() && !scheme.match(address).hasMatch())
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
        const Utilities::UrlValue stored = Utilities::splitUrlValue(value.toString());
        link.url = stored.url;
        link.title = stored.description.value_or(QString());
    }
    // While the user types, the value handed back is what was reported: the input keeps what is typed.
    if (!_typedUrl)
        _url = link.url.value_or(QString());
    _title = link.title.value_or(QString());
    Q_EMIT valueChanged();
}

} // namespace kelvane
