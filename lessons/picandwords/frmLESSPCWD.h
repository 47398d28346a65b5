// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures-and-words game: the photo of a word, the word hidden as one star per letter,
// 26 letter buttons, the danger meter that fills one tenth per wrong letter, the speaker and
// New-word buttons and Close. A completed word brings the right-answer dialog while the word
// is spoken; the tenth wrong letter brings the wrong-answer dialog; a new word follows either.
//
// A click given while a sound plays is handled when that sound has ended; every handler stops
// after a sound or a dialog when the game has been closed meanwhile, or when a new word has
// come in the meantime.

#include <QVector>

#include "lessons/common/LessonForm.h"
#include "lessons/picandwords/PicAndWordsGame.h"

class LevelMeter;
class PLabel;
class PhotoBox;
class picbtn;

class frmLESSPCWD : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSPCWD" };

    explicit frmLESSPCWD(QWidget* frame);

    // Chooses the next word and resets the board: meter covered, photo, stars, all letters enabled.
    void NewGame();
    // Evaluates one guessed capital letter, as its button does once it has disabled itself.
    void CheckSelectedLetter(const QString& letter);

    const PicAndWordsGame& game() const { return m_game; }

protected:
    int questionSerial() const override { return m_game.serial(); }
    // What the word label shows now: the whole word while the right-answer dialog is up, the
    // next word's stars (nothing to hear) once it has been closed.
    QString wordToSpeak() const override;

private:
    void buildLayout();
    void load();

    void letterClick(picbtn* button);
    void showMeter();
    void winSequence();
    void lossSequence();

    PicAndWordsGame m_game;

    PLabel* m_hiddenWord = nullptr;
    PLabel* m_prompt = nullptr;
    PhotoBox* m_photo = nullptr;
    LevelMeter* m_meter = nullptr;
    picbtn* m_exitButton = nullptr;
    picbtn* m_speakerButton = nullptr;
    picbtn* m_newButton = nullptr;
    QVector<picbtn*> m_letterButtons;
};
