/*
 * Makes a new form for a given id; only Alphabet and MainMenu yield one here, and the other five
 * ids return nullptr.
 */
#include "app/FormCatalogue.h"

#include "app/ChildForm.h"
#include "app/frmMAINMENU.h"
#include "lessons/alphabet/frmLESSALPH.h"

ChildForm* CreateChildForm(FormId id, QWidget* frame)
{
    switch (id) {
    case FormId::Alphabet:
        return new frmLESSALPH(frame);
    case FormId::MainMenu:
        return new frmMAINMENU(frame);
    case FormId::WordsMenu:
    case FormId::WordsQuiz:
    case FormId::PicturesAndWords:
    case FormId::Pairs:
    case FormId::WriteAlong:
        break;
    }
    return nullptr;
}
