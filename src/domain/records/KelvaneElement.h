#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace kelvane {

/// The attributes of one element of a server answer by name, as the answer gives them. Values are the attribute
/// texts; while an item is edited, an editor may put a value of another kind under a field's key.
using Attributes = QVariantMap;
/// Shared, never copied behind the holder's back: the record holds the very map that it was built from.
using AttributesPtr = std::shared_ptr<Attributes>;

/// The text of an attribute; nothing when the map has none or holds no text under the key.
std::optional<QString> attributeText(const AttributesPtr& attributes, const QString& key);

/// The base of the records that the server's answers describe: webs, lists, items, views and attachments.
///
/// Everything but the map is derived from it by the constructor, so a record rebuilt from a stored map derives the
/// same members again.
class KelvaneElement
{
public:
    /// Takes the title, description and address from "Title", "Description" and "Url".
    explicit KelvaneElement(AttributesPtr attributes = {}, std::shared_ptr<KelvaneElement> parent = {});
    virtual ~KelvaneElement() = default;

    KelvaneElement(const KelvaneElement&) = delete;
    KelvaneElement& operator=(const KelvaneElement&) = delete;

    std::optional<QString> title;
    std::optional<QString> description;
    /// Null when the element was not built from the server's attributes.
    AttributesPtr attributes;
    /// The element above: a web's parent web, a list's web, an item's list.
    std::shared_ptr<KelvaneElement> parent;
    /// The serial of the element's stored row; 0 while it has none, -1 only for the placeholder above a root web.
    int rowId = 0;
    /// Free columns of the stored row, carried through unchanged.
    std::optional<QString> key1, key2, key3, key4, key5;

    /// The element's address. A web without one of its own answers its site's.
    virtual std::optional<QString> url() const { return _url; }
    void setUrl(std::optional<QString> url) { _url = std::move(url); }

protected:
    struct Unread
    {
    };
    /// Holds the map without reading it, for a record that reads the three among its own attributes in one walk.
    KelvaneElement(AttributesPtr attributes, std::shared_ptr<KelvaneElement> parent, Unread);
    /// Takes the title, description and address from the map, as the public constructor does.
    void readElementTexts();

    std::optional<QString> attribute(const QString& key) const { return attributeText(attributes, key); }

private:
    std::optional<QString> _url;
};

using KelvaneElementPtr = std::shared_ptr<KelvaneElement>;

} // namespace kelvane
