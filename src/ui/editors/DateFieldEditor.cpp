#include "ui/editors/DateFieldEditor.h"

#include "base/time/Clock.h"

#include <QLocale>

namespace kelvane {

void DateFieldEditor::setDateOnly(bool dateOnly)
{
    if (dateOnly == _dateOnly)
        return;
    _dateOnly = dateOnly;
    Q_EMIT settingsChanged();
    Q_EMIT valueChanged();
}

void DateFieldEditor::setValue(const QVariant& value)
{
    const bool isDate = value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
    _value = isDate ? std::optional(value.toDateTime()) : std::nullopt;
    Q_EMIT valueChanged();
}

QString DateFieldEditor::displayText() const
{
    if (!_value)
        return {};
    const QDateTime local = _value->toLocalTime();
    // Two blanks between the date and the time.
    return QLocale().toString(local, _dateOnly ? u"dd MMMM yyyy"_qs : u"dd MMMM yyyy  HH:mm"_qs);
}

QVariantMap DateFieldEditor::boxesOf(const std::optional<QDateTime>& moment)
{
    if (!moment)
        return {{u"day"_qs, QString()},
                {u"month"_qs, QString()},
                {u"year"_qs, QString()},
                {u"hour"_qs, QString()},
                {u"minute"_qs, QString()}};
    const QDateTime local = moment->toLocalTime();
    return {{u"day"_qs, QString::number(local.date().day())},
            {u"month"_qs, QString::number(local.date().month())},
            {u"year"_qs, QString::number(local.date().year())},
            {u"hour"_qs, QString::number(local.time().hour())},
            {u"minute"_qs, QString::number(local.time().minute())}};
}

QVariantMap DateFieldEditor::todayBoxes() const
{
    return boxesOf(Clock::current().now());
}

QVariant DateFieldEditor::dateFromBoxes(const QString& day, const QString& month, const QString& year,
                                        const QString& hour, const QString& minute) const
{
    if (day.isEmpty() || month.isEmpty() || year.isEmpty())
        return {};
    if (!_dateOnly && (hour.isEmpty() || minute.isEmpty()))
        return {};
    // The first of the year, moved on by the months and days typed: 31 April is 1 May, month 13 next January.
    const QDate first(year.toInt(), 1, 1);
    const QDate date = first.addMonths(month.toInt() - 1).addDays(day.toInt() - 1);
    if (!date.isValid())
        return {};
    const QDateTime now = Clock::current().now();
    const qint64 seconds = qint64(hour.toInt()) * 3600 + qint64(minute.toInt()) * 60 + now.time().second();
    return QDateTime(date, QTime(0, 0)).addSecs(seconds).addMSecs(now.time().msec());
}

void DateFieldEditor::popOverClosed(bool changed, const QString& day, const QString& month, const QString& year,
                                    const QString& hour, const QString& minute)
{
    if (changed)
        report(dateFromBoxes(day, month, year, hour, minute));
}

} // namespace kelvane
