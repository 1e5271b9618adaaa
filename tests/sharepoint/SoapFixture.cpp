/*
 * Builds the inputs for tests of SOAP readers and builders without a server. Answer and Parameters
 * wrap a fragment of XML in its surrounding elements and parse it once, on construction; a failed
 * parse is recorded as a test failure, and the root or body is then an empty element.
 * SharePointFixture makes records instead: its constructor prepares the web, list() attaches lists
 * to that web, and item() attaches items to a list.
 */
#include "SoapFixture.h"

namespace kelvane::testing {

namespace {

constexpr std::string_view envelope = "http://schemas.xmlsoap.org/soap/envelope/";

// Compares local names only, whatever the namespace, and returns the first match in document order
// or an empty element. The name's length is passed along with its data, so no terminating zero is
// relied on.
XmlElement childNamed(const XmlElement& parent, QStringView name)
{
    for (const XmlElement& child : parent.children())
        if (QString::fromUtf8(child.localName().data(), qsizetype(child.localName().size())) == name)
            return child;
    return {};
}

} // namespace

// The content goes in as it stands: it must be well-formed and declare its own namespaces, apart
// from the soap prefix, which the wrapper provides.
Answer::Answer(const QString& content)
    : _document(
        XmlDocument::parse((uR"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"_qs
                            + content + u"</soap:Body></soap:Envelope>"_qs)
                               .toUtf8()))
{
    // A constructor cannot use the ASSERT macros, which return from the function, so construction
    // carries on and body() has to cope with a missing document.
    EXPECT_TRUE(_document) << "the answer is no XML";
}

XmlElement Answer::body() const
{
    return _document ? _document->root().child(envelope, "Body") : XmlElement();
}

// Elements without a prefix fall into the namespace given by ns, because Op declares it as the
// default. The xsi and xsd prefixes are declared too, so the fragment may use them without
// declaring them.
Parameters::Parameters(const QString& xml, const char* ns)
    : _document(XmlDocument::parse(
        (u"<Op xmlns=\""_qs + QString::fromUtf8(ns)
         + uR"(" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"_qs
         + xml + u"</Op>"_qs)
            .toUtf8()))
{
    EXPECT_TRUE(_document) << "the parameters are no XML: " << xml;
}

XmlElement Parameters::root() const
{
    return _document ? _document->root() : XmlElement();
}

// Goes down one level for each name and takes the first match each time: "updates/Batch/Method"
// takes three steps and ends at the first Method, even if the batch has several. An empty path has
// no parts and gives the root.
XmlElement Parameters::at(const QString& path) const
{
    XmlElement element = root();
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts))
        element = childNamed(element, name);
    return element;
}

QStringList Parameters::names(const QString& path) const
{
    QStringList names;
    for (const XmlElement& child : at(path).children())
        names.append(QString::fromUtf8(child.localName().data(), qsizetype(child.localName().size())));
    return names;
}

// Reads the first Method only. A field without a Name attribute still gets an entry, with nothing
// before the equals sign, so the length of the list matches the number of children.
QStringList Parameters::batchFields() const
{
    QStringList fields;
    for (const XmlElement& field : at(u"updates/Batch/Method"_qs).children())
        fields.append(field.attribute("Name").value_or(QString()) + u'=' + field.text());
    return fields;
}

SharePointFixture::SharePointFixture()
{
    site->rowId = 1;
    web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));
}

KelvaneListPtr SharePointFixture::list(int templateId, const QStringList& fieldNames,
                                       std::initializer_list<std::pair<QString, QString>> attributes)
{
    auto map = std::make_shared<Attributes>();
    map->insert(u"Name"_qs, u"{L1}"_qs);
    map->insert(u"Title"_qs, u"List"_qs);
    map->insert(u"ServerTemplate"_qs, QString::number(templateId));
    for (const auto& [key, value] : attributes)
        map->insert(key, value);
    auto made = std::make_shared<KelvaneList>(map, web);
    KelvaneFields fields;
    for (const QString& name : fieldNames) {
        auto field = std::make_shared<Attributes>();
        field->insert(u"Name"_qs, name);
        // The name alone decides the type: the names "Title" and "Body" give a Text and a Note
        // field.
        field->insert(u"Type"_qs, name == u"Body" ? u"Note"_qs : u"Text"_qs);
        fields.append(std::make_shared<KelvaneField>(field));
    }
    made->setFields(fields);
    return made;
}

KelvaneItemPtr SharePointFixture::item(const KelvaneListPtr& list,
                                       std::initializer_list<std::pair<QString, QString>> attributes)
{
    auto map = std::make_shared<Attributes>();
    for (const auto& [key, value] : attributes)
        map->insert(key, value);
    return std::make_shared<KelvaneItem>(map, list);
}

} // namespace kelvane::testing
