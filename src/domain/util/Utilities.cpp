#include "domain/util/Utilities.h"

#include "base/AppFolders.h"
#include "base/errors/ErrorBase.h"
#include "base/time/Clock.h"
#include "base/time/LocalMoment.h"
#include "base/xml/XmlDocument.h"
#include "domain/util/URLUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

const QString lookUpSeparator = u";#"_s;

/// Where the two characters `first` then `second` stand in the text from `from` on, or -1: as indexOf with a text of
/// the two, but by the search for one character, which is several times faster on the short values of a row.
qsizetype indexOfPair(QStringView text, char16_t first, char16_t second, qsizetype from = 0)
{
    for (qsizetype at = text.indexOf(QChar(first), from); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QChar(first), at + 1)) {
        if (text[at + 1] == QChar(second))
            return at;
    }
    return -1;
}

/// Where the server's separator of a value's parts, ";#", stands.
qsizetype indexOfLookUpSeparator(QStringView text, qsizetype from = 0)
{
    return indexOfPair(text, u';', u'#', from);
}

// Dates

std::optional<QLocale::FormatType> formatOfStyle(const QString& style)
{
    if (style == u"long")
        return QLocale::LongFormat;
    if (style == u"short")
        return QLocale::ShortFormat;
    return std::nullopt;
}

bool isStyleName(const QString& text)
{
    return text == u"long" || text == u"medium" || text == u"short" || text == u"none";
}

/// The locale offers long and short forms; the medium one is the long form without the weekday and with the
/// month's abbreviated name, as in "Sep 7, 2014".
QString mediumDateFormat(const QLocale& locale)
{
    static const QRegularExpression weekday(u"dddd[,.]?\\s*"_s);
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(weekday);
    format.replace(u"MMMM"_s, u"MMM"_s);
    return format.trimmed();
}

/// The long time without its time zone.
QString mediumTimeFormat(const QLocale& locale)
{
    static const QRegularExpression zone(u"\\s*\\bt\\b\\s*"_s);
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.replace(zone, u" "_s);
    return format.trimmed();
}

/// A server's date text as the date reader sees it, without a copy: every "-" as "/", the first "T" as a blank and
/// the first "Z" as " UTC-0000".
class DateText
{
public:
    explicit DateText(QStringView text)
        : _text(text)
        , _t(text.indexOf(u'T'))
        , _z(text.indexOf(u'Z'))
    {}

    qsizetype size() const { return _z < 0 ? _text.size() : _text.size() + zone.size() - 1; }

    QChar at(qsizetype index) const
    {
        if (_z >= 0 && index >= _z) {
            if (index < _z + zone.size())
                return zone[index - _z];
            index -= zone.size() - 1;
        }
        if (index == _t)
            return u' ';
        const QChar c = _text[index];
        return c == u'-' ? QChar(u'/') : c;
    }

private:
    static constexpr QStringView zone = u" UTC-0000";
    QStringView _text;
    qsizetype _t;
    qsizetype _z;
};

/// The parts of "y/M/d", optionally followed by " H:m:s" and by " UTC-0000", with blanks around: read by hand, since a
/// regular expression for every date of every row costs a third of reading an answer.
struct DateForm
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool utc = false;

    /// Whether the parts name a day of the Gregorian calendar, which has no year 0, and a time of that day: as
    /// QDate and QTime judge them.
    bool isValid() const
    {
        constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
            return false;
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return day <= days[size_t(month - 1)] + (month == 2 && leap ? 1 : 0);
    }

    /// The milliseconds from the epoch to the parts read as UTC, for valid parts: the days from the civil date, with
    /// the year taken from March so that a leap day ends it.
    qint64 utcMilliseconds() const
    {
        const qint64 shiftedYear = year - (month <= 2 ? 1 : 0);
        const qint64 era = shiftedYear / 400;
        const qint64 yearOfEra = shiftedYear - era * 400;
        const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        const qint64 days = era * 146097 + dayOfEra - 719468;
        return ((days * 24 + hour) * 60 + minute) * 60'000 + qint64(second) * 1000;
    }

    /// The forms that servers write, "2014-09-07T21:20:25Z" and "2014-09-07 21:20:25", read at once; as `read`
    /// reads them.
    static std::optional<DateForm> readServerForm(QStringView text)
    {
        const bool utc = text.size() == 20 && text[10] == u'T' && text[19] == u'Z';
        if (!utc && (text.size() != 19 || text[10] != u' '))
            return std::nullopt;
        if (text[4] != u'-' || text[7] != u'-' || text[13] != u':' || text[16] != u':')
            return std::nullopt;
        const auto digits = [&](qsizetype from, qsizetype count) {
            int value = 0;
            for (qsizetype i = from; i < from + count; ++i) {
                const char16_t digit = text[i].unicode();
                if (digit < u'0' || digit > u'9')
                    return -1;
                value = value * 10 + (digit - u'0');
            }
            return value;
        };
        DateForm form{.year = digits(0, 4),
                      .month = digits(5, 2),
                      .day = digits(8, 2),
                      .hour = digits(11, 2),
                      .minute = digits(14, 2),
                      .second = digits(17, 2),
                      .utc = utc};
        if (form.year < 0 || form.month < 0 || form.day < 0 || form.hour < 0 || form.minute < 0 || form.second < 0)
            return std::nullopt;
        return form;
    }

    static std::optional<DateForm> read(const DateText& text)
    {
        qsizetype at = 0;
        const qsizetype size = text.size();
        const auto blanks = [&] {
            const qsizetype from = at;
            while (at < size && text.at(at).isSpace())
                ++at;
            return at > from;
        };
        // A run of 1 to `most` digits; as QString::toInt, one that is not all Latin digits counts as 0.
        const auto number = [&](int most, int& value) {
            const qsizetype from = at;
            bool latin = true;
            value = 0;
            for (; at < size && text.at(at).isDigit(); ++at) {
                const char16_t digit = text.at(at).unicode();
                latin = latin && digit >= u'0' && digit <= u'9';
                if (at - from < most)
                    value = value * 10 + (digit - u'0');
            }
            if (!latin)
                value = 0;
            return at > from && at - from <= most;
        };
        const auto mark = [&](QStringView wanted) {
            for (qsizetype i = 0; i < wanted.size(); ++i)
                if (at + i >= size || text.at(at + i) != wanted[i])
                    return false;
            at += wanted.size();
            return true;
        };

        DateForm form;
        blanks();
        if (!number(4, form.year) || !mark(u"/") || !number(2, form.month) || !mark(u"/") || !number(2, form.day))
            return std::nullopt;
        bool spaced = blanks();
        if (spaced && at < size && text.at(at).isDigit()) {
            if (!number(2, form.hour) || !mark(u":") || !number(2, form.minute) || !mark(u":")
                || !number(2, form.second))
                return std::nullopt;
            spaced = blanks();
        }
        if (spaced && mark(u"UTC-0000")) {
            form.utc = true;
            blanks();
        }
        return at == size ? std::optional(form) : std::nullopt;
    }
};

QString dateFormatOfStyle(const QLocale& locale, const QString& style)
{
    if (style == u"medium")
        return mediumDateFormat(locale);
    if (const auto type = formatOfStyle(style))
        return locale.dateFormat(*type);
    return {};
}

QString timeFormatOfStyle(const QLocale& locale, const QString& style)
{
    if (style == u"medium")
        return mediumTimeFormat(locale);
    if (const auto type = formatOfStyle(style))
        return locale.timeFormat(*type);
    return {};
}

/// Our pattern letters in Qt's: a run of y is the full year unless it is two long, and a is the AM/PM marker.
QString qtPattern(const QString& pattern)
{
    QString result;
    result.reserve(pattern.size() + 4);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            result += QStringView(pattern).sliced(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == u'y')
            result += run == 2 ? u"yy"_s : u"yyyy"_s;
        else if (c == u'a')
            result += u"AP"_s;
        else
            result += QStringView(pattern).sliced(i, run);
        i += run;
    }
    return result;
}

// Files

[[noreturn]] void throwFileError(const QFile& file, const char* action)
{
    throw ErrorBase(ErrorCodeEnum::UnknownProblem,
                    u"Cannot %1 %2: %3"_s.arg(QLatin1StringView(action), file.fileName(), file.errorString()));
}

void openFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        throwFileError(file, (mode & QIODevice::WriteOnly) ? "write" : "read");
}

qint64 readBlock(QFile& file, char* block, qint64 size)
{
    const qint64 read = file.read(block, size);
    if (read < 0)
        throwFileError(file, "read");
    return read;
}

QSet<QString> readReservedFields()
{
    QSet<QString> names;
    QFile file(u":/assets/data/reservedFields.plist"_s);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    const std::optional<XmlDocument> document = XmlDocument::parse(file.readAll());
    if (!document)
        return names;
    for (const XmlElement& key : document->root().child({}, "dict").children({}, "key"))
        names.insert(key.text());
    return names;
}

} // namespace

// Texts

bool Utilities::isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

std::optional<QString> Utilities::trim(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.contains(u'\n'))
        return text;
    return trimmed;
}

std::optional<QString> Utilities::collapseWhiteSpaces(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString result;
    result.reserve(text->size());
    bool inSpace = false;
    for (const QChar c : *text) {
        if (c.isSpace()) {
            if (!inSpace)
                result += u' ';
            inSpace = true;
        } else {
            result += c;
            inSpace = false;
        }
    }
    return result;
}

bool Utilities::stringStartsWith(const std::optional<QString>& text, const std::optional<QString>& prefix)
{
    if (isEmpty(text) || isEmpty(prefix))
        return false;
    return text->startsWith(*prefix, Qt::CaseInsensitive);
}

bool Utilities::stringEndsWith(const std::optional<QString>& text, const QString& suffix)
{
    return text && text->endsWith(suffix, Qt::CaseInsensitive);
}

bool Utilities::booleanValue(const std::optional<QString>& text)
{
    return text == u"True"_s;
}

std::optional<QString> Utilities::removeHtmlTags(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString plain;
    plain.reserve(text->size());
    qsizetype from = 0;
    while (from < text->size()) {
        const qsizetype open = text->indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : text->indexOf(u'>', open + 1);
        if (close < 0) {
            plain += QStringView(*text).sliced(from);
            break;
        }
        plain += QStringView(*text).sliced(from, open - from);
        from = close + 1;
    }
    return collapseWhiteSpaces(plain);
}

bool Utilities::showOnBrowser(const std::optional<QString>& text)
{
    return text && text->left(4).toUpper() == u"<DIV" && text->contains(u"</div>");
}

// The server's value forms

std::optional<QString> Utilities::lookUpText(const std::optional<QString>& value)
{
    return value ? lookUpText(*value) : std::nullopt;
}

std::optional<QString> Utilities::lookUpText(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    const qsizetype first = indexOfLookUpSeparator(value);
    if (first < 0)
        return value;
    const qsizetype start = first + lookUpSeparator.size();
    const qsizetype second = indexOfLookUpSeparator(value, start);
    return second < 0 ? value.mid(start) : value.mid(start, second - start);
}

std::optional<QString> Utilities::lookUpValue(const std::optional<QString>& value)
{
    if (isEmpty(value))
        return std::nullopt;
    const qsizetype first = indexOfLookUpSeparator(*value);
    return first < 0 ? *value : value->left(first);
}

QString Utilities::personName(const QString& label)
{
    const qsizetype details = indexOfPair(label, u',', u'#');
    return details < 0 ? label : label.left(details);
}

std::optional<QString> Utilities::getUserForField(const std::optional<QString>& value)
{
    return value ? getUserForField(*value) : std::nullopt;
}

std::optional<QString> Utilities::getUserForField(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    // As lookUpText, personName and the cut at the login's backslashes in turn, on views of the text: one copy.
    QStringView label(value);
    if (const qsizetype first = indexOfLookUpSeparator(label); first >= 0) {
        label = label.sliced(first + lookUpSeparator.size());
        if (const qsizetype second = indexOfLookUpSeparator(label); second >= 0)
            label.truncate(second);
    }
    // The login of an expanded value holds a backslash of its own: the name is cut out first.
    if (const qsizetype details = indexOfPair(label, u',', u'#'); details >= 0)
        label.truncate(details);
    if (const qsizetype slash = label.indexOf(u'\\'); slash >= 0) {
        label = label.sliced(slash + 1);
        if (const qsizetype next = label.indexOf(u'\\'); next >= 0)
            label.truncate(next);
    }
    return label.size() == value.size() ? value : label.toString();
}

Utilities::UrlValue Utilities::splitUrlValue(const QString& value)
{
    qsizetype cut = value.indexOf(u", ");
    qsizetype separator = 2;
    if (cut < 0) {
        cut = value.indexOf(u',');
        separator = 1;
    }
    if (cut < 0)
        return {.url = *trim(value), .description = std::nullopt};
    return {.url = *trim(value.left(cut)), .description = trim(value.mid(cut + separator))};
}

QString Utilities::formatUrl(const std::optional<QString>& value)
{
    if (!value)
        return {};
    return splitUrlValue(*value).description.value_or(*value);
}

// Maps

QVariantMap Utilities::toDictionary(const XmlElement& element)
{
    return element.attributes();
}

// Paths and folders

QString Utilities::getRootDataPath()
{
    const QString path = AppFolders::current().storage + u"/Data"_s;
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString Utilities::getLocalFilesPath()
{
    return getRootDataPath() + u"/LocalFiles/"_s;
}

std::optional<QString> Utilities::getLastPathComponent(const std::optional<QString>& path)
{
    if (isEmpty(path))
        return std::nullopt;
    if (path->endsWith(u'/')) {
        // A "from" of -1 would search from the end again, so "/" alone is looked at apart.
        const qsizetype slash = path->size() < 2 ? -1 : path->lastIndexOf(u'/', path->size() - 2);
        return path->mid(slash + 1);
    }
    return path->mid(path->lastIndexOf(u'/') + 1);
}

QString Utilities::deleteLastPathComponent(const std::optional<QString>& path)
{
    if (!path || !path->contains(u'/'))
        return {};
    return path->chopped(getLastPathComponent(path)->size());
}

QString Utilities::appendPathComponent(const QString& base, const std::optional<QString>& part)
{
    if (isEmpty(part))
        return base;
    QString result = base;
    if (!result.endsWith(u'/'))
        result += u'/';
    result += part->startsWith(u'/') ? QStringView(*part).sliced(1) : QStringView(*part);
    return result;
}

QString Utilities::safePathComponent(const std::optional<QString>& value)
{
    if (isEmpty(value))
        return u"%"_s;
    if (*value == u"."_s)
        return u"%2E"_s;
    if (*value == u".."_s)
        return u"%2E%2E"_s;
    QString safe;
    safe.reserve(value->size());
    for (const QChar c : *value) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F || c == u'/' || c == u'\\' || c == u'%')
            safe += u'%' + QString::number(uint(code), 16).rightJustified(2, u'0').toUpper();
        else
            safe += c;
    }
    return safe;
}

QString Utilities::getPathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString Utilities::deletePathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString Utilities::getHostFromUrl(const QString& url)
{
    return URLUtil::getServerNameWithPort(url);
}

// Base64

QString Utilities::encodeBase64(const std::optional<QString>& text)
{
    return text ? encodeBase64(text->toUtf8()) : QString();
}

QString Utilities::encodeBase64(const QByteArray& bytes)
{
    constexpr qsizetype lineLength = 76;
    const QByteArray encoded = bytes.toBase64();
    QString lines;
    lines.reserve(encoded.size() + encoded.size() / lineLength);
    for (qsizetype at = 0; at < encoded.size(); at += lineLength) {
        if (at > 0)
            lines += u'\n';
        lines += QLatin1StringView(encoded.mid(at, lineLength));
    }
    return lines;
}

QString Utilities::decodeBase64(const std::optional<QString>& text)
{
    if (!text)
        return {};
    // Characters outside Latin-1 become "?", which the decoder skips like the line breaks.
    return QString::fromUtf8(QByteArray::fromBase64(text->toLatin1()));
}

// Dates

QDateTime Utilities::stringToDate(const std::optional<QString>& text, bool dateOnly)
{
    return text ? stringToDate(*text, dateOnly) : QDateTime();
}

QDateTime Utilities::stringToDate(const QString& text, bool dateOnly)
{
    std::optional<DateForm> parts = DateForm::readServerForm(text);
    if (!parts)
        parts = DateForm::read(DateText(text));
    if (!parts)
        return {};

    // A moment in UTC is counted from the epoch at once: the same moment as from its date and time, for a fifth of
    // the work, which is most of reading a date.
    if (parts->utc && !dateOnly)
        return parts->isValid() ? QDateTime::fromMSecsSinceEpoch(parts->utcMilliseconds(), Qt::UTC) : QDateTime();

    const QDate date(parts->year, parts->month, parts->day);
    const QTime time(parts->hour, parts->minute, parts->second);
    if (!date.isValid() || !time.isValid())
        return {};
    // A day alone is the day written: the UTC day of a UTC text, the server's day of a local one.
    if (dateOnly)
        return startOfLocalDay(date);
    return parts->utc ? QDateTime(date, time, Qt::UTC) : localMoment(date, time);
}

QString Utilities::dateToUTCString(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // QDateTime's own formatting is the C locale's: Latin digits whatever the device's language.
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

QString Utilities::dateToString(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return moment.toLocalTime().toString(u"yyyy/MM/dd HH:mm:ss"_s);
}

QString Utilities::dateToString(const QDateTime& moment, const QString& styleOrPattern, const QString& timeStyle)
{
    if (!moment.isValid())
        return {};
    const QLocale locale;
    const QDateTime local = moment.toLocalTime();
    if (!isStyleName(styleOrPattern))
        return locale.toString(local, qtPattern(styleOrPattern));

    const QString dateFormat = dateFormatOfStyle(locale, styleOrPattern);
    const QString timeFormat = timeFormatOfStyle(locale, timeStyle);
    if (timeFormat.isEmpty())
        return dateFormat.isEmpty() ? QString() : locale.toString(local.date(), dateFormat);
    if (dateFormat.isEmpty())
        return locale.toString(local.time(), timeFormat);
    return locale.toString(local.date(), dateFormat) + u' ' + locale.toString(local.time(), timeFormat);
}

QString Utilities::dateToLongDisplayString(const QDateTime& moment, bool withTime, const QString& style)
{
    if (!moment.isValid())
        return {};
    const QDate day = moment.toLocalTime().date();
    const QDate today = Clock::current().now().toLocalTime().date();

    QString text;
    if (day == today)
        text = u"Today"_s;
    else if (day == today.addDays(-1))
        text = u"Yesterday"_s;
    else if (day == today.addDays(1))
        text = u"Tomorrow"_s;
    else
        text = dateToString(moment, style);

    if (withTime)
        text += u", "_s + QLocale().toString(moment.toLocalTime().time(), QLocale::ShortFormat);
    return text;
}

QString Utilities::getCustomDateFormat(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return QLocale().toString(moment.toLocalTime(), u"MMM dd, yyyy HH:mm AP"_s);
}

// Files

void Utilities::copyFile(const QString& source, const QString& destination)
{
    const QFileInfo from(source);
    if (from.exists() && from == QFileInfo(destination))
        return; // Opening the destination would empty the source.

    // Declared in this order, the destination is closed first, also when an error is thrown.
    QFile in(source);
    QFile out(destination);
    openFile(in, QIODevice::ReadOnly);
    openFile(out, QIODevice::WriteOnly | QIODevice::Truncate);

    constexpr qint64 blockSize = 16384;
    char block[blockSize];
    for (qint64 read; (read = readBlock(in, block, blockSize)) > 0;) {
        for (qint64 written = 0; written < read;) {
            const qint64 step = out.write(block + written, read - written);
            if (step <= 0)
                throwFileError(out, "write");
            written += step;
        }
    }
    if (!out.flush())
        throwFileError(out, "write");
}

bool Utilities::compareFiles(const QString& first, const QString& second)
{
    const QFileInfo firstInfo(first);
    const QFileInfo secondInfo(second);
    if (!firstInfo.exists() || !secondInfo.exists() || firstInfo.size() != secondInfo.size())
        return false;

    QFile a(first);
    QFile b(second);
    openFile(a, QIODevice::ReadOnly);
    openFile(b, QIODevice::ReadOnly);

    constexpr qint64 blockSize = 51200;
    QByteArray blockA(blockSize, Qt::Uninitialized);
    QByteArray blockB(blockSize, Qt::Uninitialized);
    while (true) {
        const qint64 readA = readBlock(a, blockA.data(), blockSize);
        const qint64 readB = readBlock(b, blockB.data(), blockSize);
        if (readA != readB)
            return false; // One of them changed while we read.
        if (readA == 0)
            return true;
        if (QByteArrayView(blockA.constData(), readA) != QByteArrayView(blockB.constData(), readB))
            return false;
    }
}

// The program

QString Utilities::getAppVersion()
{
    return QStringLiteral(KELVANE_VERSION);
}

bool Utilities::isReservedField(const QString& name)
{
    // Read once: the file is part of the program and never changes while it runs.
    static const QSet<QString> reserved = readReservedFields();
    return reserved.contains(name);
}

} // namespace kelvane
