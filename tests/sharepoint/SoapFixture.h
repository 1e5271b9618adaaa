#pragma once

#include "base/xml/XmlDocument.h"
#include "domain/records/KelvaneItem.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

namespace kelvane::testing {

/// An answer as the server sends it: the content inside a SOAP envelope, parsed, with its Body at hand.
class Answer
{
public:
    explicit Answer(const QString& content);
    XmlElement body() const;

private:
    std::optional<XmlDocument> _document;
};

/// A request's parameters inside an operation element in the SharePoint namespace, parsed.
class Parameters
{
public:
    explicit Parameters(const QString& xml, const char* ns = "http://schemas.microsoft.com/sharepoint/soap/");
    XmlElement root() const;
    /// The element at a path of local names below the root, such as "updates/Batch/Method".
    XmlElement at(const QString& path) const;
    /// The local names of the root's children, in order.
    QStringList names(const QString& path = {}) const;
    /// The `Name` attribute and the text of each Field of a batch: "ID=4".
    QStringList batchFields() const;

private:
    std::optional<XmlDocument> _document;
};

/// A site, a root web, and lists made from attributes, for the readers and builders to work on.
class SharePointFixture : public ::testing::Test
{
protected:
    SharePointFixture();

    KelvaneListPtr list(int templateId, const QStringList& fieldNames = {},
                        std::initializer_list<std::pair<QString, QString>> attributes = {});
    KelvaneItemPtr item(const KelvaneListPtr& list, std::initializer_list<std::pair<QString, QString>> attributes);

    TestScope scope;
    KelvaneSitePtr site = std::make_shared<KelvaneSite>(u"Team"_qs, u"https://host/sites/team"_qs);
    KelvaneWebPtr web;
};

} // namespace kelvane::testing
