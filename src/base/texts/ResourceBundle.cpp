#include "base/texts/ResourceBundle.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

QString shippedProperties()
{
    QFile file(u":/assets/texts/resource.properties"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString fillPlaceholders(const QString& text, const QStringList& arguments)
{
    static const QRegularExpression placeholder(uR"(\{(\d)\})"_s);

    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += QStringView(text).sliced(copied, match.capturedStart() - copied);
        filled += arguments.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    filled += QStringView(text).sliced(copied);
    return filled;
}

} // namespace

ResourceBundle::ResourceBundle()
    : ResourceBundle(shippedProperties())
{}

ResourceBundle::ResourceBundle(QStringView properties)
{
    for (const QStringView line : properties.tokenize(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.startsWith(u'#'))
            continue;
        _texts.insert(line.first(equals).trimmed().toString(),
                      line.sliced(equals + 1).trimmed().toString().replace("\\n"_L1, "\n"_L1));
    }
}

std::optional<QString> ResourceBundle::getResource(const QString& key, const QStringList& arguments) const
{
    const auto text = _texts.constFind(key);
    if (text == _texts.cend())
        return std::nullopt;
    return arguments.isEmpty() ? *text : fillPlaceholders(*text, arguments);
}

} // namespace kelvane
