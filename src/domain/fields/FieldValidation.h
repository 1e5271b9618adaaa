#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

namespace kelvane {

/// The outcomes of a validation, as texts.
struct FieldValidationStateEnum
{
    /// The value is acceptable.
    static inline const QString VALIDATED = QStringLiteral("VALIDATED");
    /// The field is required and has no value.
    static inline const QString REQUIRED = QStringLiteral("REQUIRED");
    /// The value breaks one of the field's rules, which the message key names.
    static inline const QString CUSTOM = QStringLiteral("CUSTOM");
};

/// The outcome of validating one value of a field.
class FieldValidation
{
public:
    FieldValidation(QString state, std::optional<QString> fieldDisplayName,
                    std::optional<QString> errorMessage = std::nullopt,
                    std::optional<QVariantList> msgParameters = std::nullopt);

    /// The text key of a CUSTOM outcome's message; nothing for the others.
    const std::optional<QString>& errorMessage() const { return _errorMessage; }
    /// One of the texts of FieldValidationStateEnum.
    const QString& state() const { return _state; }
    /// What the message's "{0}", "{1}" and "{2}" stand for, in order; nothing for the outcomes without a message.
    const std::optional<QVariantList>& msgParameters() const { return _msgParameters; }

private:
    QString _state;
    std::optional<QString> _fieldDisplayName;
    std::optional<QString> _errorMessage;
    std::optional<QVariantList> _msgParameters;
};

} // namespace kelvane
