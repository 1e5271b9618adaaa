#include "base/xml/XmlTree.h"

#include "base/xml/QualifiedName.h"

#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kelvane {
namespace {

/// The namespaces in scope while the tree is walked: the bindings of each prefix, innermost last, so that finding
/// one costs the same at any depth.
class Scopes
{
public:
    /// `mayDeclare`: whether the element's attributes can hold a declaration at all.
    void enter(pugi::xml_node element, bool mayDeclare)
    {
        size_t declared = 0;
        // The library's iterators cost a call for each step, test and read: a row's 30 attributes are walked with
        // three calls each rather than four.
        for (pugi::xml_attribute attribute = mayDeclare ? element.first_attribute() : pugi::xml_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            // Every declaration's name begins with "xmlns": the rows' many other attributes are passed over at their
            // first letter.
            const char* name = attribute.name();
            if (name[0] != 'x' || std::strncmp(name, "xmlns", 5) != 0)
                continue;
            if (const auto prefix = QualifiedName(name).declaredPrefix()) {
                _bindings[*prefix].push_back(attribute.value());
                _declared.push_back(*prefix);
                ++declared;
            }
        }
        _counts.push_back(declared);
        if (declared > 0)
            _last.reset();
    }

    void leave()
    {
        for (size_t count = _counts.back(); count > 0; --count) {
            _bindings[_declared.back()].pop_back();
            _declared.pop_back();
            _last.reset();
        }
        _counts.pop_back();
    }

    std::string_view uri(std::string_view prefix)
    {
        // Siblings mostly share their prefix: the last answer holds until a declaration comes or goes.
        if (_last && _last->first == prefix)
            return _last->second;
        const auto found = _bindings.find(prefix);
        const std::string_view uri =
            found == _bindings.end() || found->second.empty() ? std::string_view() : found->second.back();
        _last.emplace(prefix, uri);
        return uri;
    }

private:
    std::unordered_map<std::string_view, std::vector<std::string_view>> _bindings;
    std::vector<std::string_view> _declared;
    std::vector<size_t> _counts;
    std::optional<std::pair<std::string_view, std::string_view>> _last;
};

/// Which elements can declare a namespace, told from where "xmlns" stood in the text: the parse leaves every name
/// where it stood, so an element whose start tag held none declares nothing, and its attributes need no walk. Asked
/// of the elements in document order. When the parse had to convert the text from another encoding, the names are
/// elsewhere and every element is walked.
class Declarations
{
public:
    Declarations(const std::vector<const char*>& at, const QByteArray& text, pugi::xml_node root)
        : _at(at)
    {
        const std::less<const char*> before;
        const char* const name = root.name();
        _inText = !before(name, text.constData()) && before(name, text.constData() + text.size());
    }

    bool mayDeclare(pugi::xml_node element)
    {
        const pugi::xml_attribute last = element.last_attribute();
        if (!last)
            return false;
        if (!_inText)
            return true;
        // The start tag runs from the element's name to its last attribute's.
        const std::less<const char*> before;
        while (_next < _at.size() && before(_at[_next], element.name()))
            ++_next;
        return _next < _at.size() && !before(last.name(), _at[_next]);
    }

private:
    const std::vector<const char*>& _at;
    size_t _next = 0;
    bool _inText = false;
};

/// Where "xmlns" stands in the text, in order: one search for its first letter and a test at each.
std::vector<const char*> declarationsIn(const char* text, size_t size)
{
    std::vector<const char*> at;
    const std::string_view all(text, size);
    for (size_t found = all.find("xmlns"); found != std::string_view::npos; found = all.find("xmlns", found + 5))
        at.push_back(text + found);
    return at;
}

} // namespace

bool XmlTree::parse(unsigned options)
{
    // data() copies bytes that another holds: the parse writes into them.
    char* const text = bytes.data();
    const auto size = static_cast<size_t>(bytes.size());
    const std::vector<const char*> declarations = declarationsIn(text, size);
    if (!document.load_buffer_inplace(text, size, options))
        return false;
    resolveNamespaces(declarations);
    return true;
}

void XmlTree::resolveNamespaces(const std::vector<const char*>& declarations)
{
    Scopes scopes;
    Declarations found(declarations, bytes, document.document_element());
    const pugi::xml_node top = document;
    pugi::xml_node node = top.first_child();
    while (node) {
        const bool element = node.type() == pugi::node_element;
        if (element) {
            scopes.enter(node, found.mayDeclare(node));
            namespaces.set(node.internal_object(), scopes.uri(QualifiedName(node.name()).prefix));
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            scopes.leave();
        }
        // Up to the next sibling of this node or of its nearest ancestor that has one.
        while (!node.next_sibling() && node.parent() != top) {
            node = node.parent();
            scopes.leave();
        }
        node = node.next_sibling();
    }
    namespaces.seal();
}

} // namespace kelvane
