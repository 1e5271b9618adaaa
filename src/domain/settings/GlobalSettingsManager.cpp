#include "domain/settings/GlobalSettingsManager.h"

#include "base/AppFolders.h"
#include "base/ApplicationScope.h"
#include "base/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// The four settings as the file names them, in the file's order.
struct SettingEntry
{
    const char* name;
    const char* type;
    const char* defaultValue;
    bool isInt;
    int KelvaneGlobalSettings::*intMember;
    bool KelvaneGlobalSettings::*boolMember;
};

constexpr SettingEntry entries[] = {
    {"connectionTimeOut", "int", "60", true, &KelvaneGlobalSettings::maxTimeOut, nullptr},
    {"removeLocalFilesAfterUpload", "Boolean", "false", false, nullptr,
     &KelvaneGlobalSettings::removeLocalFilesAfterUpload},
    {"syncIdleTime", "int", "30", true, &KelvaneGlobalSettings::syncIdleTime, nullptr},
    {"fileOptionsAfterOpenIn", "Boolean", "true", false, nullptr, &KelvaneGlobalSettings::showOpenInOptions},
};

/// A decimal number with its fraction dropped; 0 for a text that is no number, and the nearest int for one too
/// large for it.
int toInt(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    const double whole = std::trunc(number);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

QString valueText(const SettingEntry& entry, const KelvaneGlobalSettings& settings)
{
    if (entry.isInt)
        return QString::number(settings.*entry.intMember);
    return settings.*entry.boolMember ? u"true"_s : u"false"_s;
}

QByteArray document(const KelvaneGlobalSettings& settings)
{
    // Every value is a number or a fixed word, so nothing needs escaping.
    QString text = u"<GlobalSettings>\n"_s;
    for (const SettingEntry& entry : entries) {
        text += u"  <setting name=\"%1\" type=\"%2\" defaultValue=\"%3\" value=\"%4\"/>\n"_s.arg(
            QLatin1StringView(entry.name), QLatin1StringView(entry.type), QLatin1StringView(entry.defaultValue),
            valueText(entry, settings));
    }
    text += u"</GlobalSettings>\n"_s;
    return text.toUtf8();
}

bool write(const QString& path, const KelvaneGlobalSettings& settings)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document(settings);
    // A write that fails in the final flush is not noticed by commit(), so the flush is checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

/// Each time of less than a second counts as its default: no pause at all would make every request fail at once, or
/// the synchronisation run back to back.
KelvaneGlobalSettings usable(KelvaneGlobalSettings settings)
{
    const KelvaneGlobalSettings fallback = GlobalSettingsManager::defaults();
    for (const SettingEntry& entry : entries)
        if (entry.isInt && settings.*entry.intMember < 1)
            settings.*entry.intMember = fallback.*entry.intMember;
    return settings;
}

KelvaneGlobalSettings read(const XmlElement& root)
{
    KelvaneGlobalSettings settings = GlobalSettingsManager::defaults();
    const QList<XmlElement> elements = root.children({}, "setting");
    for (const SettingEntry& entry : entries) {
        const auto found = std::ranges::find_if(elements, [&entry](const XmlElement& element) {
            return element.attribute("name") == QLatin1StringView(entry.name);
        });
        if (found == elements.end())
            continue;
        QString text = found->attribute("value").value_or(QString());
        if (text.isEmpty())
            text = found->attribute("defaultValue").value_or(QString());
        if (entry.isInt)
            settings.*entry.intMember = toInt(text);
        else
            settings.*entry.boolMember = text == u"true";
    }
    return usable(settings);
}

} // namespace

GlobalSettingsManager& GlobalSettingsManager::getInstance()
{
    return ApplicationScope::current().instance<GlobalSettingsManager>();
}

GlobalSettingsManager::GlobalSettingsManager()
    : _path(AppFolders::current().storage + u"/globalsettings.xml"_s)
{
    openSettings();
}

KelvaneGlobalSettings GlobalSettingsManager::defaults()
{
    return {.maxTimeOut = 60, .removeLocalFilesAfterUpload = false, .syncIdleTime = 30, .showOpenInOptions = true};
}

void GlobalSettingsManager::openSettings()
{
    if (!QFileInfo::exists(_path) && !write(_path, defaults())) {
        _settings = defaults();
        return;
    }
    QFile file(_path);
    std::optional<XmlDocument> parsed;
    if (file.open(QIODevice::ReadOnly))
        parsed = XmlDocument::parse(file.readAll());
    _settings = parsed ? read(parsed->root()) : defaults();
}

void GlobalSettingsManager::saveGlobalSettings(const KelvaneGlobalSettings& settings)
{
    const KelvaneGlobalSettings kept = usable(settings);
    write(_path, kept);
    _settings = kept;
}

} // namespace kelvane
