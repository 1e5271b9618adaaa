#include "sharepoint/answers/ListAnswers.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"
#include "sharepoint/answers/FieldAnswers.h"

namespace kelvane {
namespace {

using namespace SharePointNamespace;

AttributesPtr attributesOf(const XmlElement& element)
{
    return std::make_shared<Attributes>(Utilities::toDictionary(element));
}

QStringList names(const QList<XmlElement>& elements)
{
    QStringList names;
    for (const XmlElement& element : elements)
        names.append(element.attribute("Name").value_or(QString()));
    return names;
}

QString whereText(const XmlElement& where)
{
    static const QString always = QStringLiteral(R"(<Neq><FieldRef Name="ID"/><Value Type="Counter">0</Value></Neq>)");
    QString text;
    for (const XmlElement& condition : where.children())
        text += condition.is(soap, "DateRangesOverlap") ? always : outerXml(condition);
    return text;
}

void readQuery(const XmlElement& query, KelvaneView& view)
{
    if (const XmlElement where = query.child(soap, "Where"))
        view.where = whereText(where);
    if (const XmlElement orderBy = query.child(soap, "OrderBy")) {
        QStringList order;
        for (const XmlElement& field : orderBy.children()) {
            const std::optional<QString> ascending = field.attribute("Ascending");
            const bool up = !ascending || ascending->isEmpty() || *ascending == u"TRUE";
            order.append((up ? u"1;#"_qs : u"0;#"_qs) + field.attribute("Name").value_or(QString()));
        }
        view.orderBy = order;
    }
    if (const XmlElement groupBy = query.child(soap, "GroupBy")) {
        view.groupCollapse = groupBy.attribute("Collapse") == QStringLiteral("TRUE");
        view.groupBy = names(groupBy.children());
    }
}

} // namespace

KelvaneListPtr readList(const XmlElement& body, const KelvaneWebPtr& web, bool withHidden)
{
    const XmlElement element = firstDescendant(firstDescendant(body, soap, "GetListResponse"), soap, "List");
    auto list = std::make_shared<KelvaneList>(attributesOf(element), web);
    list->setFields(readFields(element.child(soap, "Fields"), FieldOwner::List, withHidden));
    return list;
}

QStringList readViewNames(const XmlElement& body)
{
    QStringList read;
    for (const XmlElement& view : descendants(body, soap, "View")) {
        if (view.attribute("Hidden") == QStringLiteral("TRUE")
            || view.attribute("RequiresClientIntegration") == QStringLiteral("TRUE"))
            continue;
        if (const std::optional<QString> name = view.attribute("Name"); name && !name->isEmpty())
            read.append(*name);
    }
    return read;
}

KelvaneViewPtr readView(const XmlElement& body)
{
    const XmlElement element = firstDescendant(body, soap, "View");
    auto view = std::make_shared<KelvaneView>(attributesOf(element));
    view->fieldNames = names(element.child(soap, "ViewFields").children());
    if (const XmlElement query = element.child(soap, "Query"))
        readQuery(query, *view);
    return view;
}

QStringList readContentTypeIds(const XmlElement& body)
{
    QStringList ids;
    for (const XmlElement& contentType : descendants(body, soap, "ContentType"))
        ids.append(contentType.attribute("ID").value_or(QString()));
    return ids;
}

KelvaneContentTypePtr readContentType(const XmlElement& body, const KelvaneList& list, bool withHidden)
{
    const XmlElement element = firstDescendant(body, soap, "ContentType");
    const AttributesPtr attributes = attributesOf(element);
    KelvaneContentTypePtr contentType =
        KelvaneContentTypeFactory::instance().getContentType(attributeText(attributes, u"ID"_qs), attributes);
    const KelvaneFields listFields = list.fields().value_or(KelvaneFields());
    KelvaneFields fields = readFields(element.child(soap, "Fields"), FieldOwner::ContentType, withHidden, listFields);
    if (!fields.isEmpty())
        contentType->fields = std::move(fields);
    else if (list.templateId() == KelvaneListTemplateEnum::ListTemplateExternal)
        contentType->fields = list.fields();
    return contentType;
}

} // namespace kelvane
