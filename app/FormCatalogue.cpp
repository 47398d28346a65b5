#include "app/FormCatalogue.h"

#include "app/ChildForm.h"

ChildForm* CreateChildForm(FormId id, QWidget* frame)
{
    Q_UNUSED(frame);
    switch (id) {
    case FormId::MainMenu:
    case FormId::Alphabet:
    case FormId::WordsMenu:
    case FormId::WordsQuiz:
    case FormId::PicturesAndWords:
    case FormId::Pairs:
    case FormId::WriteAlong:
        break;
    }
    return nullptr;
}
