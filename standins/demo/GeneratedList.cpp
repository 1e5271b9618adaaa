#include "demo/DemoSite.h"
#include "demo/DemoWriter.h"

namespace kelvane::standin::demo {

ListModel& addGeneratedList(SiteModel& site, WebModel& web, const QString& title, int count)
{
    DemoWriter writer(site);
    ListModel& list = writer.factory().addList(web, title, 100, QString(title).remove(u' '));
    FieldDef amount = makeField(QStringLiteral("Amount"), QStringLiteral("Amount"), QStringLiteral("Number"));
    writer.factory().addField(list, amount);
    FieldDef state = makeField(QStringLiteral("State"), QStringLiteral("State"), QStringLiteral("Choice"));
    state.choices = {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Closed")};
    writer.factory().addField(list, state);
    FieldDef due = makeField(QStringLiteral("Due"), QStringLiteral("Due"), QStringLiteral("DateTime"));
    writer.factory().addField(list, due);
    list.views.front().rowLimit = 100;
    for (int index = 1; index <= count; ++index)
        writer.item(list,
                    {{QStringLiteral("Title"), QStringLiteral("Generated item %1").arg(index)},
                     {QStringLiteral("Amount"), QString::number(index * 1.5)},
                     {QStringLiteral("State"), state.choices[index % 3]},
                     {QStringLiteral("Due"), DemoWriter::day(index % 365, 9 + index % 8)}});
    return list;
}

} // namespace kelvane::standin::demo
