#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kelvane::standin {

/// A column of a list, as its definition lists it.
struct FieldDef
{
    QString name; ///< the internal name, also the row attribute after "ows_"
    QString displayName;
    QString type;
    QString id; ///< a GUID in braces
    bool hidden = false;
    bool readOnly = false;
    bool required = false;
    bool fromBaseType = false;
    QStringList choices;
    QString defaultValue;
    /// Further attributes of the Field element, in the order they are written (Format, Percentage, List, ...).
    QList<std::pair<QString, QString>> extra;

    QString extraValue(const QString& key) const;
};

/// A view of a list. The query is kept as the XML text of the Query element's children.
struct ViewDef
{
    QString id; ///< a GUID in braces, the view's Name
    QString displayName;
    bool isDefault = false;
    bool hidden = false;
    bool requiresClientIntegration = false;
    QString type = QStringLiteral("HTML");
    QStringList fields;
    QString queryXml;
    int rowLimit = 30;
};

struct ContentTypeDef
{
    QString id;
    QString name;
    QString description;
    QStringList fieldNames; ///< the list fields this content type shows, in order
};

struct UserRecord
{
    int id = 0;
    QString loginName;
    QString name;
    QString email;
    QString notes;
    bool isSiteAdmin = false;
    bool isDomainGroup = false;
};

struct GroupRecord
{
    int id = 0;
    QString name;
    QString description;
    int ownerId = 0;
    bool ownerIsUser = false;
    QList<int> memberIds;
};

/// Who may sign in. The login is compared without regard to case; a domain prefix is optional.
struct Account
{
    QString login;
    QString password;
    QString name;
    QString email;
    bool canWrite = true;
    bool isSiteAdmin = false;
};

} // namespace kelvane::standin
