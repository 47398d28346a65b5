// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SessionBus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <system_error>
#include <thread>

void connectSessionBusAhead()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    // Without an address the bus library starts a helper process (a copy of this one) to look
    // for a bus; connecting ahead gained nothing measurable then, so the bridge connects as it
    // always did.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    try {
        // The connection is shared: the bridge's own request waits for this one to end, and a
        // bus that does not answer holds the bridge as it would without it.
        std::thread([] { QDBusConnection::sessionBus(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects when it needs the bus, as it always did.
    }
}
