#include "app/Dialogs.h"

#include "app/frmABOUTPELLARO.h"

void RunAboutDialog(QWidget* owner)
{
    frmABOUTPELLARO about(owner);
    about.exec();
}

// Until the language dialog is part of the program, the Language button opens nothing.
void RunLanguageDialog(QWidget*)
{
}
