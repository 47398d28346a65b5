#include "shell/Dialogs.h"

#include "language/frmLANGUAGE.h"
#include "shell/frmABOUTPELLARO.h"

void RunAboutDialog(QWidget* owner)
{
    frmABOUTPELLARO about(owner);
    about.exec();
}

void RunLanguageDialog(QWidget* owner)
{
    frmLANGUAGE language(owner);
    language.exec();
}
