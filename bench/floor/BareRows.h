#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <memory>

namespace kelvane::bench {

/// The least that reading the rows of a GetListItems answer can cost: pugixml parsing the bytes in place, and for
/// each row a map from the attributes' names to their texts, the same maps of QString that records are made from.
/// The row set is found by its place, not by its names.
class BareRows
{
public:
    explicit BareRows(QByteArray& bytes);
    ~BareRows();
    Q_DISABLE_COPY_MOVE(BareRows)

    /// The next row's map, or false after the last.
    bool next(QVariantMap& map);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace kelvane::bench
