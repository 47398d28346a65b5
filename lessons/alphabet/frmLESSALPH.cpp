// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/alphabet/frmLESSALPH.h"

#include "content/Sounds.h"
#include "content/WordData.h"
#include "controls/LetterButtons.h"
#include "controls/Skins.h"
#include "controls/WidgetAccessible.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"
#include "lessons/common/PhotoBox.h"

namespace {

// Puts the alphabet lesson on screen and speaks it. The constructor creates the controls, then
// skins and labels them and shows the first word silently; sound begins with opened(). Clicks
// change the letter or page held in m_lesson, and the handlers then redraw from it. LetterWordShow
// also writes CurrentWordCount, which the counter and the paging read, so it has to run before
// setCounter and before the first BACK or NEXT.
const QColor kBandFill(0xFE, 0xEE, 0xBF);
const QColor kBandBorder(0xD8, 0xBB, 0x18);

// Layout, in twips.
constexpr int kTitleGap = 60; // between the big letter and the rest of the word
constexpr int kLetterTitleLeft = 450, kLetterTitleTop = -180;
constexpr int kWordTitleTop = 315;
constexpr int kPhotoLeft = 675, kPhotoTop = 1935, kPhotoWidth = 4500, kPhotoHeight = 3375;
constexpr int kCounterLeft = 3645, kCounterTop = 90, kCounterMargin = 90;
constexpr int kSentenceLeft = 5490, kSentenceWidth = 4035;
constexpr int kSentenceTops[3] = { 2205, 3270, 4410 };
constexpr int kLetterRows[2] = { 6750, 7425 };

QRect twips(int left, int top, int width, int height)
{
    return twRect(left, top, width, height);
}

// A word-wrapped label of fixed width whose height follows its text.
void setWrappedText(PLabel* label, const QString& text)
{
    // The text goes in first, because the height is worked out from it at the label's present
    // width. The lower limit of 1 keeps the height above zero whatever heightForWidth returns.
    label->showText(text);
    label->resize(label->width(), qMax(label->heightForWidth(label->width()), 1));
}

} // namespace

frmLESSALPH::frmLESSALPH(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8235)
{
    buildLayout();
    dress();
}

// Creation order matters where controls overlap: the later one lies on top, so band, shadow and
// frame are made before what stands on them.
void frmLESSALPH::buildLayout()
{
    new PShape(this, QStringLiteral("shpShape1"), twips(-45, 6480, 10185, 1995), kBandBorder, 1, kBandFill);
    const QVector<picbtn*> letters = makeLetterButtons(this, kLetterRows[0], kLetterRows[1]);
    // Both limits are needed: m_letterButtons has room for 26, and a shorter list leaves the
    // remaining entries null, which opened() allows for.
    for (int i = 0; i < AlphabetLesson::kLetterCount && i < letters.size(); ++i) {
        picbtn* button = letters[i];
        // The letter is taken from the button's Tag at the moment of the click, so buttons and
        // letters need no table here.
        connect(button, &picbtn::Click, this, [this, button] { chooseLetter(button->Tag()); });
        m_letterButtons[i] = button;
    }

    new PShape(
        this, QStringLiteral("shpShape3"), twips(585 + kShadowOffset, 1845 + kShadowOffset, 4650, 3525), kShadowBlue);
    new PShape(this, QStringLiteral("shpShape2"), twips(585, 1845, 4650, 3525), kFrameBlue);

    // The photo lies inside the blue frame: 675 - 585 and 1935 - 1845 leave 90 twips at the left
    // and top, 5235 - 5175 and 5370 - 5310 leave 60 at the right and bottom. Moving one means
    // moving the other.
    m_photo = new PhotoBox(this, QStringLiteral("picMAINWINDOW"), twips(kPhotoLeft, kPhotoTop, kPhotoWidth, kPhotoHeight));

    LabelStyle counter = textStyle(12, Qt::black, true);
    counter.alignment = Qt::AlignRight | Qt::AlignTop;
    // The counter is a child of the photo, so its position counts from the photo's corner, not the
    // form's.
    m_counter =
        new PLabel(m_photo, QStringLiteral("lbl1Of9"), twips(kCounterLeft, kCounterTop, 0, 0), QString(), counter);

    LabelStyle sentence;
    sentence.pointSize = kSentencePointSize;
    sentence.wordWrap = true;
    // Height 0 is only a start value; setWrappedText gives each sentence its height when a word is
    // shown.
    for (int i = 0; i < 3; ++i)
        m_sentences[i] = new PLabel(this, QStringLiteral("lblSENTENCE1(%1)").arg(i),
            twips(kSentenceLeft, kSentenceTops[i], kSentenceWidth, 0), QString(), sentence);

    m_speakerButton = new picbtn(this, QStringLiteral("btnpHELP"), twips(585, 5580, 600, 585));
    m_backButton = new picbtn(this, QStringLiteral("btnpBACK"), twips(1260, 5580, 1110, 330));
    m_nextButton = new picbtn(this, QStringLiteral("btnpNEXT"), twips(3420, 5580, 1110, 330));
    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twips(7605, 450, 1110, 330));
    connect(m_speakerButton, &picbtn::Click, this, &frmLESSALPH::ShowCurrentWord);
    connect(m_backButton, &picbtn::Click, this, &frmLESSALPH::back);
    connect(m_nextButton, &picbtn::Click, this, &frmLESSALPH::next);
    connect(m_exitButton, &picbtn::Click, this, &frmLESSALPH::exitLesson);

    // The light-blue copies first, so that the black titles lie over them.
    for (int k = 0; k < 2; ++k) {
        // Index 0 is the shadow and index 1 the black title in both title arrays; the two carry
        // the same text.
        const int offset = k == 0 ? kShadowOffset : 0;
        const QColor color = k == 0 ? kShadowBlue : QColor(Qt::black);
        m_letterTitles[k] = new PLabel(this, QStringLiteral("lblTITLE1(%1)").arg(k),
            twips(kLetterTitleLeft + offset, kLetterTitleTop + offset, 885, 1680), QString(),
            textStyle(kBigLetterPointSize, color, true));
        // Left 0 is provisional: placeWordTitles sets the x position once the big letter is known,
        // but keeps the y given here.
        m_restTitles[k] = new PLabel(this, QStringLiteral("lblTITLE2(%1)").arg(k),
            twips(0, kWordTitleTop + offset, 1365, 1005), QString(), textStyle(kLetterWordPointSize, color, true));
        // The black big letter is read as the whole word; the rest and the shadows are not read.
        if (k == 0)
            setDecorative(m_letterTitles[k]);
        setDecorative(m_restTitles[k]);
    }
}

// The opening sequence up to showing the form.
void frmLESSALPH::dress()
{
    ButtonSkinLoad(m_exitButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_backButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_nextButton, QStringLiteral("BTN"));
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    ButtonSkinLoad(m_speakerButton, QStringLiteral("BTNSPEAKER"));
    m_speakerButton->setAccessibleName(InterfaceText(TextId::SayWordAgain)); // it has no caption
    m_letterTitles[0]->setToolTip(InterfaceText(TextId::HearSoundsTip));
    m_backButton->SetCAPTION(InterfaceText(TextId::GoBack));
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_nextButton->SetCAPTION(InterfaceText(TextId::GoNext));
    m_counter->setToolTip(InterfaceText(TextId::PictureCountTip));
    // Resets to word 1 of "A" and draws it without sound or counter; both follow when opened()
    // runs chooseLetter.
    m_lesson.open();
    LetterWordShow(m_lesson.CurrentLetter(), m_lesson.CurrentPage());
}

void frmLESSALPH::opened()
{
    // Without a button 0 the letter comes from letterAt(0), which is "A", so the lesson still
    // starts.
    chooseLetter(m_letterButtons[0] ? m_letterButtons[0]->Tag() : AlphabetLesson::letterAt(0));
}

void frmLESSALPH::LetterWordShow(const QString& letter, int index)
{
    const LetterEntry entry = letterWordWalk(letter, index, WordDataText(WordVariant, QStringLiteral("INF")));
    if (!entry.letterFound)
        return;
    // Stored before the entry is checked, so the count belongs to this letter even when the index
    // lies outside its words.
    CurrentWordCount = entry.count;
    for (PLabel* title : m_letterTitles)
        title->showText(entry.letter);
    // The rest of the old word stays, but it still has to move, since the new big letter may be
    // wider or narrower.
    if (!entry.entryFound) {
        placeWordTitles();
        return;
    }
    // The first character is already shown as the big letter, so "Airplane" leaves "irplane" here.
    for (PLabel* title : m_restTitles)
        title->showText(entry.word.mid(1));
    m_letterTitles[1]->setAccessibleName(entry.word); // the title read as one word
    placeWordTitles();
    m_photo->showWordPhoto(entry.word);
    m_photo->nameByWord(entry.word); // the title spells it out beside the photo
    // value(i) gives an empty text where the entry has fewer than three sentences, so nothing of
    // the previous word remains.
    for (int i = 0; i < 3; ++i)
        setWrappedText(m_sentences[i], entry.sentences.value(i));
    // Comes after all three texts are set, because the places depend on the new heights.
    placeSentences();
}

// Each sentence starts at its designed top, or lower when the sentence before it wraps onto
// more lines: then half a line below that sentence's end, so that two sentences never read
// as one paragraph.
void frmLESSALPH::placeSentences()
{
    int nextTop = 0;
    // Tops are counted from the design each time, so shifts never add up from word to word. With
    // 15 twips to a pixel the first two tops are 147 and 218: a first sentence 80 high with line
    // spacing 24 gives 147 + 80 + 12 = 239, so the second moves down to 239; at 40 high it gives
    // 199 and the second stays at 218.
    for (int i = 0; i < 3; ++i) {
        PLabel* sentence = m_sentences[i];
        sentence->move(sentence->x(), qMax(tw(kSentenceTops[i]), nextTop));
        nextTop = sentence->y() + sentence->height() + sentence->fontMetrics().lineSpacing() / 2;
    }
}

// Each rest is placed by the letter of its own layer, so the shadow keeps its offset from the
// black title. Call it after the letter's text has changed, as it uses that label's width.
void frmLESSALPH::placeWordTitles()
{
    for (int k = 0; k < 2; ++k)
        m_restTitles[k]->move(m_letterTitles[k]->x() + m_letterTitles[k]->width() + tw(kTitleGap), m_restTitles[k]->y());
}

void frmLESSALPH::setCounter(int page)
{
    // Uses the count left by the last LetterWordShow, so that call comes first.
    m_counter->showText(AlphabetLesson::counterText(page, CurrentWordCount));
    m_photo->placeCounter(m_counter, QPoint(tw(kCounterLeft), tw(kCounterTop)), tw(kCounterMargin));
}

void frmLESSALPH::chooseLetter(const QString& letter)
{
    if (isClosed())
        return;
    m_lesson.chooseLetter(letter);
    LetterWordShow(m_lesson.CurrentLetter(), 1);
    setCounter(1);
    // The word follows only if the lesson outlived the letter's sound. The lambda reads the letter
    // when it runs, so a click handled just before the sound is already taken into account.
    if (playSound([this] { LetterSoundPlay(m_lesson.CurrentLetter()); }))
        speakShownWord();
}

// Speaker button, BACK and NEXT all end here; the page is drawn again from the word data before it
// is spoken.
void frmLESSALPH::ShowCurrentWord()
{
    if (isClosed())
        return;
    LetterWordShow(m_lesson.CurrentLetter(), m_lesson.CurrentPage());
    setCounter(m_lesson.CurrentPage());
    speakShownWord();
}

// The word as the titles show it now; a click handled during an earlier sound may have changed it.
void frmLESSALPH::speakShownWord()
{
    playSound(
        [this] { WordSoundPlay(AlphabetLesson::spokenWord(m_letterTitles[0]->text(), m_restTitles[0]->text())); });
}

void frmLESSALPH::back()
{
    if (isClosed())
        return;
    // With 13 words, page 1 goes to 13 and page 5 to 4; a count of 0 gives page 1.
    m_lesson.back(CurrentWordCount);
    ShowCurrentWord();
}

void frmLESSALPH::next()
{
    if (isClosed())
        return;
    // With 13 words, page 13 goes to 1 and page 5 to 6.
    m_lesson.next(CurrentWordCount);
    ShowCurrentWord();
}
