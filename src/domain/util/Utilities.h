#pragma once

#include "base/xml/XmlElement.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kelvane {

/// Text, path, date, Base64 and file operations shared by every layer, so that all callers read the server's value
/// forms and build the program's folders alike. A text argument may be absent unless its declaration says otherwise.
class Utilities
{
public:
    Utilities() = delete;

    // Texts

    static bool isEmpty(const std::optional<QString>& text);
    /// White space off both ends, unless the text between the first and the last visible character holds a line
    /// feed: such a text comes back as it is.
    static std::optional<QString> trim(const std::optional<QString>& text);
    /// Every run of white space, line breaks included, becomes one blank. The ends are not trimmed.
    static std::optional<QString> collapseWhiteSpaces(const std::optional<QString>& text);
    /// Letter case ignored; false when either text is absent or empty.
    static bool stringStartsWith(const std::optional<QString>& text, const std::optional<QString>& prefix);
    /// Letter case ignored; false for an absent text.
    static bool stringEndsWith(const std::optional<QString>& text, const QString& suffix);
    /// True only for "True", the server's form of a list flag.
    static bool booleanValue(const std::optional<QString>& text);
    /// Drops everything from each "<" to the next ">", then collapses white space. Entities stay as they are.
    static std::optional<QString> removeHtmlTags(const std::optional<QString>& text);
    /// Whether a value is rich text: it begins with "<div" in any case and holds "</div>".
    static bool showOnBrowser(const std::optional<QString>& text);

    // The server's value forms

    /// The label of "5;#Alpha": the text after the first ";#" up to the next one. A value without ";#" is its own
    /// label; an absent or empty one has none.
    static std::optional<QString> lookUpText(const std::optional<QString>& value);
    static std::optional<QString> lookUpText(const QString& value);
    /// The id of "5;#Alpha": the text before the first ";#", or the whole value.
    static std::optional<QString> lookUpValue(const std::optional<QString>& value);
    /// The display name of a person's label. Servers since 2013 expand it, "john doe,#i:0#.f|membership|john@x,#
    /// john@x,#,#john doe" (login, e-mail, SIP address and title after ",#" each): the text before the first ",#".
    /// A label without ",#" is the name.
    static QString personName(const QString& label);
    /// The account of "5;#DOMAIN\account", or the person's name when it names no domain.
    static std::optional<QString> getUserForField(const std::optional<QString>& value);
    static std::optional<QString> getUserForField(const QString& value);

    /// A URL field's value, "http://host/x, Description".
    struct UrlValue
    {
        QString url;
        /// Absent when the value holds no comma. Later commas belong to it.
        std::optional<QString> description;
    };
    /// Cuts a URL field's value once: at the first ", ", or at the first "," when it holds none. Both parts are
    /// trimmed as by `trim`.
    static UrlValue splitUrlValue(const QString& value);
    /// What a URL value shows as text: its description, or the whole value when it has none; "" when absent.
    static QString formatUrl(const std::optional<QString>& value);

    // Maps

    /// The attributes of a server element by their local names: the attribute map of every record made from an answer.
    static QVariantMap toDictionary(const XmlElement& element);
    static QVariantMap toDictionary(const QVariantMap& source) { return source; }
    static QVariantMap cloneDictionary(const QVariantMap& map) { return map; }

    // Paths and folders. Paths use "/" whatever the platform.

    /// The folder Data in the program's storage, made when missing. No trailing "/".
    static QString getRootDataPath();
    /// Data/LocalFiles/, ending with "/". The folder itself is not made here.
    static QString getLocalFilesPath();
    /// The text after the last "/"; for "a/b/" it is "b/". A path without "/" is its own last component.
    static std::optional<QString> getLastPathComponent(const std::optional<QString>& path);
    /// The path without its last component: "a/b/c.txt" gives "a/b/", "a/b/" gives "a/", "c.txt" gives "".
    static QString deleteLastPathComponent(const std::optional<QString>& path);
    /// base + "/" + part, with one "/" between them; base alone when part is absent or empty.
    /// It joins texts and nothing more: a part from the server goes through `safePathComponent` first.
    static QString appendPathComponent(const QString& base, const std::optional<QString>& part);
    /// A server value (list name, unique id, version) as one file name that stays inside the folder it is put in.
    ///
    /// Ordinary values come back unchanged, such as "{5D3F…}" and "3". "/", "\", "%", NUL and the other control
    /// characters become "%" and two hexadecimal digits; "." and ".." become "%2E" and "%2E%2E"; the empty text
    /// becomes "%". Distinct values give distinct names, and the same value always the same name.
    static QString safePathComponent(const std::optional<QString>& value);
    /// The text after the last "."; "" when there is none.
    static QString getPathExtension(const QString& name);
    /// The text before the last "."; a name without "." as it is.
    static QString deletePathExtension(const QString& name);
    /// Host and port of a URL.
    static QString getHostFromUrl(const QString& url);

    // Base64

    /// Standard Base64 of the text's UTF-8 bytes, in lines of 76 characters joined by line feeds, as a MIME body
    /// wants it; "" for an absent text.
    static QString encodeBase64(const std::optional<QString>& text);
    static QString encodeBase64(const QByteArray& bytes);
    /// The decoded bytes as UTF-8 text. Line breaks and other characters outside the alphabet are skipped.
    static QString decodeBase64(const std::optional<QString>& text);

    // Dates, in the device's default locale and time zone

    /// The moment that a server date text names: "2014-09-07T21:20:25Z" in UTC, "2014-09-07 17:20:25" or
    /// "2014-09-07" in local time, where a reading that summer time skips is the moment the clock jumps and one it
    /// shows twice the first of the two. With dateOnly, the start of the local day of the date written, so that
    /// the day stored is the day shown in every zone. Invalid for a text that is none of these forms.
    static QDateTime stringToDate(const std::optional<QString>& text, bool dateOnly = false);
    static QDateTime stringToDate(const QString& text, bool dateOnly = false);
    /// "2013-05-07T14:03:59Z": the moment in UTC, in Latin digits, as the server takes it. "" for an invalid moment.
    static QString dateToUTCString(const QDateTime& moment);
    /// The local moment as "yyyy/MM/dd HH:mm:ss".
    static QString dateToString(const QDateTime& moment);
    /// The local moment by date style and time style ("long", "medium", "short" or "none"), or, when the second
    /// argument is no style name, by a pattern: y year, M month, d day, H hour 0 to 23, m minute, s second,
    /// a the AM/PM marker, text in single quotes as it stands.
    static QString dateToString(const QDateTime& moment, const QString& styleOrPattern,
                                const QString& timeStyle = QStringLiteral("none"));
    /// "Today", "Yesterday", "Tomorrow" by the local calendar day, else the date in the style; with withTime
    /// followed by ", " and the local time in the short style. The clock of the current scope gives today.
    static QString dateToLongDisplayString(const QDateTime& moment, bool withTime,
                                           const QString& style = QStringLiteral("long"));
    /// The item screen's form: abbreviated month, two-digit day, ", ", year, hour 00 to 23, minute, AM/PM marker.
    static QString getCustomDateFormat(const QDateTime& moment);

    // Files. Errors are thrown as ErrorBase.

    /// Copies the source over the destination, in blocks of 16384 bytes. A file copied onto itself stays as it is.
    static void copyFile(const QString& source, const QString& destination);
    /// Whether both files exist and hold the same bytes, read in blocks of 51200 bytes.
    static bool compareFiles(const QString& first, const QString& second);

    // The program

    /// The program's version, as in "1.0.0".
    static QString getAppVersion();
    /// Whether the server keeps the field of this internal name for itself. Letter case counts.
    static bool isReservedField(const QString& name);
};

} // namespace kelvane
