#pragma once
// The child forms that the main frame can show, one at a time.

class ChildForm;
class QWidget;

enum class FormId { MainMenu, Alphabet, WordsMenu, WordsQuiz, PicturesAndWords, Pairs, WriteAlong };

// A new, loaded form inside `frame`, not yet shown; nullptr when the form cannot be made.
ChildForm* CreateChildForm(FormId id, QWidget* frame);
