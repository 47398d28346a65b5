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
    // Without an address the bus library starts a helper process to look for a bus: a copy of
    // this process, which holds its memory map while it is made, so the interface thread is
    // better off waiting for it in the bridge than working beside it.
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
