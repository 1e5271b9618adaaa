/*
 * Answers the questions that depend on a list's template, mostly from one constant table searched
 * by template id. The constructor turns attribute texts into typed members; fields, views and
 * content types are set separately, and the lookups return null until then. Title and description
 * keys come from the table, and for unlisted templates the title key is taken from the fields, so
 * that answer can change once setFields has run. The folder methods build the server path from the
 * attributes and the local path from the site and the list name.
 */
#include "domain/records/KelvaneList.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/fields/LeadingNumber.h"
#include "domain/util/Utilities.h"

#include <algorithm>
#include <array>
#include <string>

namespace kelvane {

namespace {

using namespace KelvaneListTemplateEnum;

// One row of the template table. The keys are item attribute names, prefix "ows_" included, so
// they can be used on an item's attributes directly.
struct TemplateRule
{
    int id;
    const char16_t* titleKey;
    // Null when the template has no description; test it before passing it to keyText, which
    // measures the text.
    const char16_t* descriptionKey;
    bool library;
};

// Templates that are not listed take their title from the fields, have no description and are no library.
constexpr std::array templateRules{
    TemplateRule{ListTemplateGeneric, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateDocumentLibrary, u"ows_LinkFilenameNoMenu", u"ows_Title", true},
    TemplateRule{ListTemplateSurvey, u"ows_ID", nullptr, false},
    TemplateRule{ListTemplateLinks, u"ows_URL", u"ows_Title", false},
    TemplateRule{ListTemplateAnnouncements, u"ows_LinkTitle", nullptr, false},
    TemplateRule{ListTemplateContacts, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateEvents, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateTasks, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateDiscussionBoard, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplatePictureLibrary, u"ows_NameOrTitle", u"ows_Title", true},
    TemplateRule{ListTemplateXMLFormLibrary, u"ows_Title", u"ows_FormDescription", true},
    TemplateRule{ListTemplateWikiPageLibrary, u"ows_LinkFilenameNoMenu", nullptr, true},
    TemplateRule{ListTemplateProjectTasks, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateBlogPosts, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateBlogComments, u"ows_Title", u"ows_Body", false},
    TemplateRule{ListTemplateBlogCategories, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplateAssetLibrary, u"ows_NameOrTitle", u"ows_Title", true},
    TemplateRule{ListTemplateIssueTracking, u"ows_Title", nullptr, false},
    TemplateRule{ListTemplatePersonalDocumentLibrary, u"ows_Title", u"ows_Title", true},
    TemplateRule{ListTemplatePrivateDocumentLibrary, u"ows_Title", u"ows_Title", true},
};

/// A key of the table as a text that shares the table's storage, so that asking for it costs no copy.
QString keyText(const char16_t* key)
{
    // The raw data must outlive every QString that shares it. The table's string literals last as
    // long as the program, so a returned key can be kept.
    return QString::fromRawData(reinterpret_cast<const QChar*>(key),
                                qsizetype(std::char_traits<char16_t>::length(key)));
}

// Points into the constant table, so the caller owns nothing. Null stands for an unlisted
// template, and every caller has to handle it.
const TemplateRule* ruleOf(int id)
{
    const auto found = std::ranges::find(templateRules, id, &TemplateRule::id);
    return found == templateRules.end() ? nullptr : &*found;
}

// The comparison is exact: an absent flag, "TRUE" and "1" all count as false.
bool isTrue(const std::optional<QString>& flag)
{
    return flag == QStringLiteral("True");
}

} // namespace

KelvaneList::KelvaneList(AttributesPtr attributes, const KelvaneWebPtr& web)
    : KelvaneElement(std::move(attributes), web)
{
    // The parameter of the same name has been moved from, so the member must be tested. Without
    // attributes the declared defaults stay.
    if (!this->attributes)
        return;
    name = attribute(QStringLiteral("Name"));
    // Has to run before enableFolderCreation is worked out below, because it sets _template.
    setServerTemplate(attribute(QStringLiteral("ServerTemplate")));
    // A missing or non-numeric count becomes 0.
    itemCount = leadingInteger(attribute(QStringLiteral("ItemCount")).value_or(QString())).value_or(0);
    enableModeration = isTrue(attribute(QStringLiteral("EnableModeration")));
    enableVersioning = isTrue(attribute(QStringLiteral("EnableVersioning")));
    enableAttachments = isTrue(attribute(QStringLiteral("EnableAttachments")));
    enableFolderCreation = _template != ListTemplateDiscussionBoard && _template != ListTemplateBlogPosts
        && _template != ListTemplateBlogComments && _template != ListTemplateBlogCategories;
}

// Sets the text and its number together, so the template tests never see a number from another
// text. A text that begins with no number gives 0.
void KelvaneList::setServerTemplate(std::optional<QString> serverTemplate)
{
    _serverTemplate = std::move(serverTemplate);
    _template = _serverTemplate ? leadingInteger(*_serverTemplate).value_or(0) : 0;
}

void KelvaneList::setFields(KelvaneFields fields)
{
    if (!_fieldsToShow)
        _fieldsToShow.emplace();
    // Runs before the move below, which takes the contents of the parameter.
    for (const auto& field : fields)
        if (field && !field->isReserved)
            _fieldsToShow->append(field);
    _fields = std::move(fields);
}

KelvaneViewPtr KelvaneList::defaultView() const
{
    if (views)
        for (const auto& view : *views)
            if (view->isDefaultView)
                return view;
    return nullptr;
}

// Linear search by exact name. The first match wins, and null is returned both for an unknown name
// and before fields are set.
KelvaneFieldPtr KelvaneList::getField(const QString& name) const
{
    if (_fields)
        for (const auto& field : *_fields)
            if (field->name == name)
                return field;
    return nullptr;
}

KelvaneViewPtr KelvaneList::getView(const QString& name) const
{
    if (views)
        for (const auto& view : *views)
            if (view->name == name)
                return view;
    return nullptr;
}

KelvaneContentTypePtr KelvaneList::getContentType(const std::optional<QString>& id) const
{
    // Testing id first keeps an absent id from matching a content type that has no ID itself,
    // since two empty optionals compare equal.
    if (contentTypes && id)
        for (const auto& contentType : *contentTypes)
            if (contentType->ID == id)
                return contentType;
    return nullptr;
}

KelvaneFields KelvaneList::getFieldsInView(const KelvaneView& view, bool includeReserved) const
{
    KelvaneFields shown;
    // The view drives the loop, so its order decides the result and a name listed twice yields the
    // field twice. A view without names gives an empty list.
    for (const QString& fieldName : view.fieldNames.value_or(QStringList())) {
        const auto field = getField(fieldName);
        if (field && (includeReserved || !field->isReserved))
            shown.append(field);
    }
    return shown;
}

QString KelvaneList::getTitleFieldName() const
{
    // A listed template decides alone; the fields are not consulted, even if the list lacks that
    // column.
    if (const auto* rule = ruleOf(_template))
        return keyText(rule->titleKey);
    // The first match in field order wins, not the first name in the condition: fields ID,
    // NameOrTitle, Title give "ows_NameOrTitle".
    for (const auto& field : _fields.value_or(KelvaneFields())) {
        const QString fieldName = field->name.value_or(QString());
        if (fieldName == u"Title" || fieldName == u"NameOrTitle" || fieldName == u"LinkFilenameNoMenu")
            return QStringLiteral("ows_") + fieldName;
    }
    return QStringLiteral("ows_ID");
}

std::optional<QString> KelvaneList::getDescriptionFieldName() const
{
    const auto* rule = ruleOf(_template);
    // Two cases end here: an unlisted template, and a listed one without a description.
    if (!rule || !rule->descriptionKey)
        return std::nullopt;
    return keyText(rule->descriptionKey);
}

bool KelvaneList::isTitleField(const KelvaneField& field) const
{
    // The prefixes also catch longer names such as "ows_LinkFilenameNoMenu", whatever the
    // template, so several fields of one list can count as title fields.
    return field.attributeName.startsWith(u"ows_LinkFilename") || field.attributeName.startsWith(u"ows_LinkTitle")
        || field.attributeName == getTitleFieldName();
}

bool KelvaneList::isLibrary() const
{
    const auto* rule = ruleOf(_template);
    return rule && rule->library;
}

bool KelvaneList::isLinkLibrary() const
{
    // Separate from isLibrary, because the table marks the links template as no library.
    return _template == ListTemplateLinks;
}

bool KelvaneList::isPictureLibrary() const
{
    return _template == ListTemplatePictureLibrary;
}

QString KelvaneList::rootFolder() const
{
    QString folder = attribute(QStringLiteral("RootFolder")).value_or(QString());
    // Only one leading slash is dropped: "/Sites/Docs" becomes "sites/docs".
    if (folder.startsWith(u'/'))
        folder.remove(0, 1);
    return folder.toLower();
}

QString KelvaneList::getLocalFolderPath() const
{
    const auto site = web() ? web()->site : nullptr;
    // Without a web or a site the list's folder lies directly under the root data path.
    const QString siteFolder = site ? site->getLocalFolderPath() : Utilities::getRootDataPath();
    return Utilities::appendPathComponent(siteFolder, Utilities::safePathComponent(name.value_or(QString())));
}

} // namespace kelvane
