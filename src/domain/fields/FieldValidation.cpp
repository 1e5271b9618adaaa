/*
 * Keeps an outcome exactly as passed, without checking that state, message key and parameters
 * agree, so a caller must pair them correctly.
 */
#include "domain/fields/FieldValidation.h"

namespace kelvane {

FieldValidation::FieldValidation(QString state, std::optional<QString> fieldDisplayName,
                                 std::optional<QString> errorMessage, std::optional<QVariantList> msgParameters)
    : _state(std::move(state))
    , _fieldDisplayName(std::move(fieldDisplayName))
    , _errorMessage(std::move(errorMessage))
    , _msgParameters(std::move(msgParameters))
{}

} // namespace kelvane
