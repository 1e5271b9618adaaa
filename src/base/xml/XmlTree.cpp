#include "base/xml/XmlTree.h"

#include "base/xml/QualifiedName.h"

#include <cstring>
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
    void enter(pugi::xml_node element)
    {
        size_t declared = 0;
        // The library's iterators cost a call for each step, test and read: a row's 30 attributes are walked with
        // three calls each rather than four.
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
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

} // namespace

void XmlTree::resolveNamespaces()
{
    Scopes scopes;
    const pugi::xml_node top = document;
    pugi::xml_node node = top.first_child();
    while (node) {
        const bool element = node.type() == pugi::node_element;
        if (element) {
            scopes.enter(node);
            namespaces.emplace(node.internal_object(), scopes.uri(QualifiedName(node.name()).prefix));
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
}

} // namespace kelvane
