#pragma once

#include "domain/formatters/FormatterBase.h"

// The formatters of texts, lookups, choices, links, flags, approval states and computed fields.

namespace kelvane {

/// The stored text as it is.
class DefaultFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// The label of a lookup value: "3;#Alpha" shows "Alpha".
class LookupFormatter : public FormatterBase
{
public:
    /// The text after the first ";#", up to a second one and without surrounding white space; a text without
    /// ";#" unchanged, and nothing as the empty text.
    static QString formatLookUpValue(const std::optional<QString>& text);

    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// Several choices or lookup labels joined by ", ": ";#Red;#Blue;#" shows "Red, Blue".
class MultiFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// The description of a link, or the address when it has none.
class UrlFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// "Yes" for "1", "No" for anything else.
class BooleanFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// The name of an approval state.
class ModStatFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

/// A document's size in kilobytes and a picture's width and height; nothing for the other computed fields.
class ComputedFormatter : public FormatterBase
{
public:
    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

} // namespace kelvane
