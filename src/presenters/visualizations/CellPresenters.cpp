#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/Utilities.h"
#include "presenters/icons/Images.h"
#include "presenters/visualizations/CellTexts.h"
#include "presenters/visualizations/TableCellPresenters.h"

namespace kelvane {

namespace cells {

QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString iconId(const KelvaneItem& item)
{
    return Images::getImageId(item, Images::SIZE_SMALL);
}

QString fallbackIconId(const KelvaneItem& item)
{
    return Images::getDefaultImageId(item, Images::SIZE_SMALL);
}

const KelvaneContentType& contentTypeOf(const KelvaneItem& item)
{
    // An item whose content type its list does not know still has a title and a description.
    static const KelvaneContentType plain;
    const KelvaneContentTypePtr type = item.getContentType();
    return type ? *type : plain;
}

QString plainBody(const KelvaneItem& item)
{
    return text(Utilities::removeHtmlTags(attributeText(item.attributes, u"ows_Body"_qs)));
}

} // namespace cells

using namespace cells;

void FolderCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    IFolderCellView& cell = generator.getTableCellView();
    cell.setTitle(text(contentTypeOf(item).getTitle(item)));
    cell.setImage(iconId(item));
}

void CommonCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    ICommonCellView& cell = generator.getCommonCellView();
    const KelvaneListPtr list = item.list();
    const int listTemplate = list ? list->templateId() : 0;
    cell.setIconInteractionEnabled(listTemplate != KelvaneListTemplateEnum::ListTemplateBlogCategories
                                   && listTemplate != KelvaneListTemplateEnum::ListTemplateBlogComments
                                   && listTemplate != KelvaneListTemplateEnum::ListTemplateAnnouncements);
    cell.setIcon(iconId(item), fallbackIconId(item), list && list->isLibrary() && item.checkOutStatus != 0);
    // Without a modification date the line keeps the editor and the bar.
    const QString when =
        item.modifiedDate ? Utilities::dateToLongDisplayString(*item.modifiedDate, false, u"short"_qs) : QString();
    cell.setCreated(text(item.modifiedByText) + u" | "_qs + when);
    const KelvaneContentType& type = contentTypeOf(item);
    cell.setTitle(text(type.getTitle(item)));
    cell.setSubTitle(text(type.getDescription(item)));
    cell.setVersioning(list && list->enableVersioning && item.version && !item.version->isEmpty()
                           ? u"v "_qs + *item.version
                           : QString());
}

void BlogPostsCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    IBlogPostsCellView& cell = generator.getBlogPostsCellView(true);
    cell.setTitle(text(item.title));
    cell.setBody(plainBody(item));
    bool numeric = false;
    const int comments = text(attributeText(item.attributes, u"ows_NumComments"_qs)).toDouble(&numeric);
    cell.setFooter(localized(u"postedAt"_qs) + u' ' + text(item.createdTextWithHour()) + u' ' + localized(u"by"_qs)
                   + u' ' + text(item.createdByText) + u" | "_qs
                   + localized(u"numberOfPostComments"_qs, {QString::number(numeric ? comments : 0)}));
    cell.setImage(iconId(item));
}

void MessageCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    IBlogPostsCellView& cell = generator.getBlogPostsCellView(false);
    const QString author = text(item.createdByText);
    cell.setTitle(localized(u"messageCell.title"_qs, {author}));
    cell.setBody(plainBody(item));
    cell.setFooter(localized(u"postedAt"_qs) + u' ' + text(item.createdTextWithHour()) + u' ' + localized(u"by"_qs)
                   + u' ' + author);
    cell.setImage(iconId(item));
}

} // namespace kelvane
