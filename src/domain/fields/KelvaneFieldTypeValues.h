#pragma once

#include "domain/fields/KelvaneFieldType.h"

// The types whose values only pass through one of the item's codecs, with no rule of their own.

namespace kelvane {

/// Yes or no: true, false or nothing, stored as "1", "0" or "".
class KelvaneFieldTypeBoolean : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Boolean";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// The all-day flag of an event, stored like a yes or no.
class KelvaneFieldTypeAllDayEvent : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"AllDayEvent";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// One choice, as its text.
class KelvaneFieldTypeChoice : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Choice";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// Several choices, as a list of texts.
class KelvaneFieldTypeMultiChoice : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"MultiChoice";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// One item of another list, as a KelvaneLookUpValue.
class KelvaneFieldTypeLookup : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Lookup";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// One person or group, as a KelvaneLookUpValue.
class KelvaneFieldTypeUser : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"User";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

/// A link or a picture, as a KelvaneURL.
class KelvaneFieldTypeURL : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"URL";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
};

} // namespace kelvane
