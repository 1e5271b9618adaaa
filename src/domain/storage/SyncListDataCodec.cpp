/*
 * Turns a SyncListData into a tagged record and back. Both directions run visitSyncListData over
 * one list of names and members, so a name cannot differ between writing and reading. The two
 * enumerations travel outside that list as integers, and syncMode and syncState check them before
 * they are set on the object read.
 */
#include "domain/storage/RecordCodecs.h"

using namespace Qt::StringLiterals;

namespace kelvane::stored {
namespace {

// The data is const when writing and mutable when reading, hence the deduced type. The names are
// the stored form: after a change of one, values stored under the old name are no longer found and
// the member keeps its default.
template<typename Visitor>
void visitSyncListData(Visitor& visit, auto& data)
{
    visit(u"syncDate"_s, data.syncDate);
    visit(u"syncKey"_s, data.syncKey);
    visit(u"currentChangeToken"_s, data.currentChangeToken);
    visit(u"nextChangeToken"_s, data.nextChangeToken);
    visit(u"lastPage"_s, data.lastPage);
    visit(u"syncView"_s, data.syncView);
    visit(u"lastView"_s, data.lastView);
    visit(u"lastCustomView"_s, data.lastCustomView);
    visit(u"rowLimit"_s, data.rowLimit);
    visit(u"downloadAttachments"_s, data.downloadAttachments);
    visit(u"maxAttachmentSize"_s, data.maxAttachmentSize);
    visit(u"onlyWifi"_s, data.onlyWifi);
    visit(u"isFavorite"_s, data.isFavorite);
}

SyncModeEnum syncMode(int value)
{
    switch (static_cast<SyncModeEnum>(value)) {
    case SyncModeEnum::Undefined:
    case SyncModeEnum::Background:
    case SyncModeEnum::Browsed:
        return static_cast<SyncModeEnum>(value);
    }
    // Reached when no case matched. The switch has no default, so a new enumerator needs its own
    // case or its stored values are rejected here.
    fail(u"a synchronisation mode %1 that does not exist"_s.arg(value));
}

SyncListStateEnum syncState(int value)
{
    switch (static_cast<SyncListStateEnum>(value)) {
    case SyncListStateEnum::NoSync:
    case SyncListStateEnum::PartialSync:
    case SyncListStateEnum::FullSync:
        return static_cast<SyncListStateEnum>(value);
    }
    fail(u"a synchronisation state %1 that does not exist"_s.arg(value));
}

} // namespace

QCborValue writeSyncListData(const SyncListData& data)
{
    PropertyWriter out;
    auto put = [&out](const QString& name, const auto& value) { out.put(name, value); };
    out.put(u"syncMode"_s, static_cast<int>(data.syncMode));
    out.put(u"syncState"_s, static_cast<int>(data.syncState));
    visitSyncListData(put, data);
    return objectOf(registeredAlias(RecordKind::SyncListData), out.properties());
}

SyncListDataPtr readSyncListData(const QCborValue& value)
{
    const PropertyReader in(propertiesOf(value, RecordKind::SyncListData));
    auto data = std::make_shared<SyncListData>();
    auto get = [&in](const QString& name, auto& target) { in.get(name, target); };
    visitSyncListData(get, *data);
    // Starting from the object's own default keeps that value when the property is absent. The int
    // is needed because PropertyReader cannot read into an enumeration.
    int mode = static_cast<int>(data->syncMode);
    in.get(u"syncMode"_s, mode);
    data->syncMode = syncMode(mode);
    int state = static_cast<int>(data->syncState);
    in.get(u"syncState"_s, state);
    data->syncState = syncState(state);
    return data;
}

} // namespace kelvane::stored
