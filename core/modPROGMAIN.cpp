#include "core/modPROGMAIN.h"

#include "core/modLIBTEXT.h"

QString SettingsKeyPath()
{
    return SettingsRoot + QStringLiteral("frmPROGMENUMAINDETAILS");
}
