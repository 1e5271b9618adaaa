#pragma once

namespace kelvane {

/// The base of the enumerations whose constants are shared objects, compared by identity.
/// Nothing but a subclass's constants is ever made.
class Enum
{
public:
    int value;

    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;

protected:
    constexpr explicit Enum(int value = -1)
        : value(value)
    {}
    ~Enum() = default;
};

/// What the content viewer is asked to show.
class AttachmentTypeEnum final : public Enum
{
public:
    /// A downloaded document or attachment of an item, given by its local path.
    static const AttachmentTypeEnum FILE_FROM_ITEM;
    /// A file of the local files, given by its local path.
    static const AttachmentTypeEnum FILE_FROM_LOCAL_FILES;
    /// A web address.
    static const AttachmentTypeEnum URL;
    /// An HTML text, such as a wiki page or a rich-text value; it has no file options.
    static const AttachmentTypeEnum HTMLCONTENT;

private:
    using Enum::Enum;
};

/// How a detail row of an item shows its value, and what a tap on it does.
class FieldFormatTypeEnum final : public Enum
{
public:
    /// Plain text; a tap shows all of it.
    static const FieldFormatTypeEnum NORMAL;
    /// An HTML block of a note field; a tap opens it in the viewer.
    static const FieldFormatTypeEnum HTML_CONTENT;
    /// Dates, numbers and yes or no; a tap does nothing.
    static const FieldFormatTypeEnum NONE;
    /// A link; a tap opens its address.
    static const FieldFormatTypeEnum URL;

private:
    using Enum::Enum;
};

inline const AttachmentTypeEnum AttachmentTypeEnum::FILE_FROM_ITEM{0};
inline const AttachmentTypeEnum AttachmentTypeEnum::FILE_FROM_LOCAL_FILES{1};
inline const AttachmentTypeEnum AttachmentTypeEnum::URL{2};
inline const AttachmentTypeEnum AttachmentTypeEnum::HTMLCONTENT{3};

inline const FieldFormatTypeEnum FieldFormatTypeEnum::NORMAL{0};
inline const FieldFormatTypeEnum FieldFormatTypeEnum::HTML_CONTENT{1};
inline const FieldFormatTypeEnum FieldFormatTypeEnum::NONE{2};
inline const FieldFormatTypeEnum FieldFormatTypeEnum::URL{3};

} // namespace kelvane
