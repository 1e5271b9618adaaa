#pragma once

#include "support/ProgramDriver.h"

#include <QString>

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

/// Opens the edit form of a new item of the list's first content type from the add menu.
void openNewItemForm(ProgramDriver& driver);

/// Writes a file with the bytes, making its folder.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace kelvane::journeys
