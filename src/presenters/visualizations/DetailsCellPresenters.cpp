#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/EditOptionEnum.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/formatters/DateFormatter.h"
#include "domain/formatters/FieldFormatter.h"
#include "domain/formatters/NumberFormater.h"
#include "presenters/visualizations/CellTexts.h"
#include "presenters/visualizations/TableCellPresenters.h"

namespace kelvane {

using namespace cells;

namespace {

constexpr qsizetype MAX_DETAILS = ICellWithDetailsCellView::SLOTS;

template<typename Type>
const Type& typeOf(const KelvaneItem& item)
{
    // The getters read the item's attributes only, so a plain one serves an item whose list lacks the type.
    static const Type plain;
    const auto* type = dynamic_cast<const Type*>(item.getContentType().get());
    return type ? *type : plain;
}

QString attribute(const KelvaneItem& item, const QString& key)
{
    return text(attributeText(item.attributes, key));
}

QString inParentheses(const QString& text)
{
    return text.isEmpty() ? QString() : u'(' + text + u')';
}

/// The first person assigned, without the domain of a login name.
QString formatAssignment(const std::optional<QString>& assignment)
{
    if (!assignment)
        return localized(u"notAssigned"_qs);
    const QStringList pieces = assignment->split(u";#"_qs);
    QString name = pieces.size() > 1 ? pieces.at(1) : QString();
    const qsizetype slash = name.indexOf(u'\\');
    if (slash >= 0)
        name = name.mid(slash + 1);
    return name;
}

QString formatTaskDate(const std::optional<QDateTime>& date)
{
    if (date && date->isValid())
        return DateFormatter::format(true, *date);
    return u'(' + localized(u"unknown"_qs) + u')';
}

} // namespace

void GenericCellPresenter::setContext(const KelvaneListPtr& list, const KelvaneViewPtr& view)
{
    _list = list;
    _view = view;
    _fields.clear();
    if (!_list)
        return;
    if (_view) {
        for (const KelvaneFieldPtr& field : _list->getFieldsInView(*_view, false)) {
            if (field->displayName != u"Title")
                _fields.append(field);
            if (_fields.size() == MAX_DETAILS)
                break;
        }
    }
    if (_fields.isEmpty())
        _fields = _list->fieldsToShow().value_or(KelvaneFields()).mid(0, MAX_DETAILS);
}

void GenericCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    ICellWithDetailsCellView& cell = generator.getCellWithDetailsCellView();
    cell.setPicture(iconId(item), fallbackIconId(item));
    cell.setTitle(text(item.title));
    const QVariantMap options;
    for (int slot = 0; slot < MAX_DETAILS; ++slot) {
        if (slot >= _fields.size()) {
            cell.setInfo(slot, {}, {});
            continue;
        }
        const KelvaneField& field = *_fields.at(slot);
        const std::optional<QString> raw = attributeText(item.attributes, field.attributeName);
        cell.setInfo(slot, text(field.displayName),
                     text(FieldFormatter::getInstance().getFormattedValue(field, raw, options)));
    }
}

void ContactCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    ICellWithDetailsCellView& cell = generator.getCellWithDetailsCellView();
    const auto& contact = typeOf<KelvaneContentTypeContact>(item);
    std::optional<QString> name = contact.getFullName(item);
    if (!name) {
        QStringList parts;
        for (const std::optional<QString>& part : {contact.getFirstName(item), contact.getLastName(item)}) {
            if (part)
                parts.append(*part);
        }
        name = parts.isEmpty() ? item.title : std::optional<QString>(parts.join(u' '));
    }
    cell.setTitle(text(name));
    cell.setTitleCompanion(inParentheses(text(contact.getCompany(item))));
    cell.setInfo(0, localized(u"mobilePhone"_qs), text(contact.getMobilePhone(item)));
    cell.setInfo(1, localized(u"email"_qs), text(contact.getEmail(item)));
    cell.setInfo(2, localized(u"jobTitle"_qs), text(contact.getJobTitle(item)));
    cell.setInfo(3, localized(u"businessPhone"_qs), text(contact.getWorkPhone(item)));
    cell.setPicture(iconId(item), fallbackIconId(item));
}

void TaskCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    ICellWithDetailsCellView& cell = generator.getCellWithDetailsCellView();
    const auto& task = typeOf<KelvaneContentTypeTask>(item);
    cell.setInfo(0, localized(u"createdBy"_qs), text(item.createdByText));
    cell.setInfo(1, localized(u"priority"_qs), text(task.getPriority(item)));
    cell.setInfo(2, localized(u"assignedTo"_qs), formatAssignment(task.getAssignment(item)));
    const KelvaneListPtr list = item.list();
    if (list && list->templateId() == KelvaneListTemplateEnum::ListTemplateIssueTracking) {
        cell.setInfo(3, localized(u"dueDate"_qs), formatTaskDate(task.getDueDate(item)));
    } else {
        cell.setInfo(3, localized(u"period"_qs),
                     formatTaskDate(task.getStartDate(item)) + u' ' + localized(u"to"_qs) + u' '
                         + formatTaskDate(task.getDueDate(item)));
    }
    cell.setPicture(iconId(item), fallbackIconId(item));
    QString status = text(task.getStatus(item));
    if (status == TaskStatusEnum::IN_PROGRESS) {
        const QVariant percent = task.getPercentComplete(item);
        bool numeric = false;
        const double value = percent.toDouble(&numeric);
        if (percent.isValid() && numeric)
            status += u" - "_qs + NumberFormater::formatPercentage(value);
    }
    cell.setTitleCompanion(inParentheses(status));
    cell.setTitle(text(item.title));
}

void EventCellPresenter::render(const KelvaneItem& item, ITableCellViewGenerator& generator)
{
    ICellWithDetailsCellView& cell = generator.getCellWithDetailsCellView();
    const auto& event = typeOf<KelvaneContentTypeEvent>(item);
    cell.setInfo(0, localized(u"createdBy"_qs), text(item.createdByText));
    cell.setInfo(1, localized(u"location"_qs), attribute(item, u"ows_Location"_qs));
    const bool allDay = event.isAllDay(item);
    const std::optional<QDateTime> start = event.getDate(item);
    // An event without a start still gets its row; its start reads empty.
    cell.setInfo(2, localized(u"startTime"_qs),
                 start && start->isValid() ? DateFormatter::format(allDay, *start, true) : QString());
    cell.setInfo(3, {}, {});
    cell.setTitle(text(item.title));
    cell.setPicture(iconId(item), fallbackIconId(item));
}

} // namespace kelvane
