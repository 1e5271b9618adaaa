/*
 * Loads key and text pairs from embedded properties files into one hash, then answers lookups from
 * it. The constructors do all the reading, so getResource touches no file and only fills
 * placeholders in the text it finds.
 */
#include "base/texts/ResourceBundle.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// The shipped file of that name, or nothing when the program has none.
std::optional<QString> shippedProperties(const QString& name)
{
    QFile file(u":/assets/texts/"_s + name + u".properties"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Makes one pass over the original text, copying the stretches between matches. For "{1} of {0}"
// with the arguments "a" and "b", the matches start at 0 and 7 and the result is "b of a".
QString fillPlaceholders(const QString& text, const QStringList& arguments)
{
    // ASCII digits only: the expression's \d would also take other scripts' digits, which toInt does not read.
    static const QRegularExpression placeholder(uR"(\{([0-9]+)\})"_s);

    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += QStringView(text).sliced(copied, match.capturedStart() - copied);
        bool isNumber = false;
        const int index = match.capturedView(1).toInt(&isNumber);
        // An index past the last argument, or a number too large for an int, leaves the
        // placeholder as it was written.
        filled += isNumber ? arguments.value(index, match.captured()) : match.captured();
        copied = match.capturedEnd();
    }
    filled += QStringView(text).sliced(copied);
    return filled;
}

} // namespace

ResourceBundle::ResourceBundle(const QLocale& locale)
{
    const QString name = locale.name();
    const QString language = name.section(u'_', 0, 0);

    // The order matters, since later files overwrite earlier texts: "de_DE" gives resource,
    // resource_de, resource_de_DE.
    QStringList files{u"resource"_s};
    // A locale name without a territory, such as "C", equals its language, and its file would
    // otherwise be listed twice.
    if (language != name)
        files << u"resource_"_s + language;
    files << u"resource_"_s + name;

    for (const QString& file : files) {
        if (std::optional<QString> properties = shippedProperties(file))
            read(*properties);
    }
}

ResourceBundle::ResourceBundle(QStringView properties)
{
    read(properties);
}

void ResourceBundle::read(QStringView properties)
{
    for (const QStringView line : properties.tokenize(u'\n')) {
        // Only the first equals sign separates, so "a = b=c" gives the key "a" the text "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.trimmed().startsWith(u'#'))
            continue;
        const QString key = line.first(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        // Trimming comes before the replacement, so a line break written as "\n" at either end of
        // a text survives.
        _texts.insert(key, line.sliced(equals + 1).trimmed().toString().replace("\\n"_L1, "\n"_L1));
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
