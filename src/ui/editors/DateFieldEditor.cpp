#include "ui/editors/DateFieldEditor.h"

#include "base/time/Clock.h"
#include "base/time/LocalMoment.h"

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
    // The reading of the local clock, counted on a clock without summer time so that every number carries into
    // the next unit as the calendar does: 31 April is 1 May, month 13 next January, hour 24 the next day.
    const QDateTime now = Clock::current().now();
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime reading =
        first.addYears(year.toInt() - 1)
            .addMonths(month.toInt() - 1)
            .addDays(day.toInt() - 1)
            .addSecs(qint64(hour.toInt()) * 3600 + qint64(minute.toInt()) * 60 + now.time().second())
            .addMSecs(now.time().msec());
    // Year 0 has no day in the calendar, and the server's form has four digits: such an entry is refused.
    if (year.toInt() < 1 || reading.date().year() < 1 || reading.date().year() > 9999)
        return QDateTime();
    const QDateTime local = now.toLocalTime();
    // Today's boxes give back the present moment, also in the second of two hours that the clock shows twice.
    if (local.date() == reading.date() && local.time() == reading.time())
        return now;
    // The first and last hours of the calendar can fall outside it in UTC, the form the server is sent.
    const QDateTime moment = localMoment(reading.date(), reading.time());
    const int utcYear = moment.toUTC().date().year();
    if (utcYear < 1 || utcYear > 9999)
        return QDateTime();
    return moment;
}

void DateFieldEditor::popOverClosed(bool changed, const QString& day, const QString& month, const QString& year,
                                    const QString& hour, const QString& minute)
{
    if (changed)
        report(dateFromBoxes(day, month, year, hour, minute));
}

} // namespace kelvane
