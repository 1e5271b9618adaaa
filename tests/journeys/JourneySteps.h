#pragma once

#include "support/ProgramDriver.h"

#include <QString>
#include <QVariantList>

class QQuickItem;

#include <gtest/gtest.h>

#include <string>

namespace kelvane::journeys {

/// A device that a journey runs on.
struct Device
{
    const char* name;
    DeviceDisplay display;
};

/// The phone, and the tablet in landscape.
inline auto phoneAndTablet()
{
    return testing::Values(Device{"phone", {360, 640, 160}}, Device{"tabletLandscape", {1024, 768, 160}});
}

/// The name of a journey's run on a device.
inline std::string deviceName(const testing::TestParamInfo<Device>& info)
{
    return info.param.name;
}

inline const QString localPassword = QStringLiteral("Kelvane-Local-1");

/// The first start with a password, the demo's team site added and opened at its lists. Check HasFatalFailure after.
void openTeamSite(ProgramDriver& driver);

/// Scrolls the lists screen to the list's row and taps it, and waits for its items.
void openList(ProgramDriver& driver, const QString& title);
/// The rows of a list view's model, whether a list of maps or an item model that hands out each row as `modelData`.
QVariantList modelRows(const QQuickItem* list);

/// Keeps the list on screen offline and synchronises it by its refresh, until its first row shows again.
void keepShownListOffline(ProgramDriver& driver);

/// Opens the edit form of a new item of the list's first content type from the add menu.
void openNewItemForm(ProgramDriver& driver);

/// The visible control of that name inside the item, at any depth, or null.
QQuickItem* below(QQuickItem* item, const QString& name);

/// Scrolls the edit form until the field's row stands in its middle, or as near as the form goes, and returns it.
QQuickItem* revealField(ProgramDriver& driver, const QString& field);

/// Taps the centre of the control.
void tapOn(ProgramDriver& driver, QQuickItem* item);

/// Taps the input, puts the cursor at its end and types, a line break as the Return key; with `replace` it first
/// clears the input.
void typeText(ProgramDriver& driver, QQuickItem* input, const QString& text, bool replace);

/// Taps the input of the field's row on the edit form, puts the cursor at its end and types, a line break as the
/// Return key; with `replace` it first clears the input. Check HasFatalFailure after.
void typeInto(ProgramDriver& driver, const QString& field, const char* input, const QString& text, bool replace);

/// The name of the first of the table's rows that shows the text, or nothing.
QString tableRowShowing(ProgramDriver& driver, const QString& text);

/// The warnings less what Qt WebEngine says of itself: that it draws without a graphics card here, and the notes of
/// its QML module about its own types.
QStringList withoutWebEngineNotes(QStringList warnings);

} // namespace kelvane::journeys
