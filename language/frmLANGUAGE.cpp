// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/frmLANGUAGE.h"

#include <cstdio>

#include "controls/FormKit.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "core/HelpLanguages.h"
#include "core/Navigator.h"
#include "core/Preferences.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "language/Fonts.h"
#include "language/modPELLAROLANG.h"

#include <QLabel>
#include <QPainter>

namespace {

// Design places of the four flag buttons (twips); a selection frame sits 75 twips up and left.
constexpr QPoint kBritishWords(1680, 1245);
constexpr QPoint kAmericanWords(5070, 1245);
constexpr QPoint kKoreanHelp(1680, 4695);
constexpr QPoint kEnglishHelp(5070, 4695);
// In twips. The British words flag at 1680, 1245 gets its frame at 1605, 1170. The frames are
// created 30 twips further up and left, and stay there until a choice moves them.
constexpr int kFrameOffset = 75;

// The columns of the other help languages (pixels): left of the Korean flag and right of the
// English one, below the help line, clear of the flags' frames and of OK and Close.
constexpr int kListTop = 297;
// One pixel more than the button height, so the buttons of a column do not touch. The seventh row
// starts at 297 + 6 * 32 = 489 and ends at 520.
constexpr int kListStep = 32;
constexpr QSize kListButton(98, 31);
constexpr int kListLeftColumn = 4;
constexpr int kListRightColumn = 515;
// Two columns of seven hold 14 languages. A fifteenth would get row 14 % 7 = 0 of the right column
// and cover the eighth button.
constexpr int kListRows = 7;
constexpr int kListFrameMargin = 2;

// A face of a language button: a cream pill with an orange edge, like the "BTN" skin but low
// enough for seven in a column.
QPixmap languageFace(const QColor& fill, int drop)
{
    QPixmap face(kListButton);
    // A new pixmap has undefined content; the clear fill keeps the corners outside the pill
    // see-through.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE8, 0x9A, 0x2C), 2));
    painter.setBrush(fill);
    // The inset of 1 keeps the 2 wide pen inside the picture. A drop of 1 moves the top edge from
    // 1 to 2 and cuts the height from 29 to 28, so the bottom edge stays at 30 and the pill looks
    // pressed.
    painter.drawRoundedRect(QRectF(1, 1 + drop, kListButton.width() - 2, kListButton.height() - 2 - drop), 12, 12);
    return face;
}

// The flag name completes the resource name, as in FLAG_KOREAN. Two buttons may share a picture:
// FLAG_BRITISH serves both the British words and the English help.
picbtn* makeFlag(QWidget* dialog, const QString& name, QPoint place, const QString& flag)
{
    auto* button = new picbtn(dialog, name, twRect(place.x(), place.y(), 2400, 1650));
    button->SetBorderStyle(0);
    buttonFaceLoad(button, QStringLiteral("FLAG_") + flag);
    return button;
}

// Takes the button's design place in twips, not its position on screen, so it must be given the
// same constant that makeFlag was.
void moveFrameTo(PShape* frame, QPoint buttonPlace)
{
    frame->move(tw(buttonPlace.x() - kFrameOffset), tw(buttonPlace.y() - kFrameOffset));
}

} // namespace

// Creates the controls with their design texts, notes the settings in force, puts in the interface
// texts, marks the current choices and only then connects the clicks. Marking uses the same choose
// methods as a click; they write the settings back, but with the values they already had.
frmLANGUAGE::frmLANGUAGE(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLANGUAGE"));
    setWindowTitle(QStringLiteral("Languages"));
    // CustomizeWindowHint drops the default window decorations, so the title and the close box
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(9315), tw(8055));

    LabelStyle style;
    style.autoSize = true;
    m_englishTypePrompt = new PLabel(this, QStringLiteral("lblENGLISHTYPE"), twRect(1215, 585, 0, 0),
        QStringLiteral(" Choose your type of English "), style);
    new PLine(this, QStringLiteral("lneLine1"), { tw(855), tw(900) }, { tw(8595), tw(900) }, kFrameBlue);
    m_english = makeFlag(this, QStringLiteral("btnpENGLISH"), kBritishWords, QStringLiteral("BRITISH"));
    m_american = makeFlag(this, QStringLiteral("btnpAMERICAN"), kAmericanWords, QStringLiteral("AMERICAN"));
    m_wordSetFrame = new PShape(this, QStringLiteral("shpLANGSEL"), twRect(1575, 1140, 2625, 1860), Qt::red, 4);
    m_englishLabel =
        new PLabel(this, QStringLiteral("lblENGLISH"), twRect(2295, 3030, 0, 0), QStringLiteral("English"), style);
    m_americanLabel =
        new PLabel(this, QStringLiteral("lblAMERICAN"), twRect(5760, 3030, 0, 0), QStringLiteral("American"), style);
    m_helpTypePrompt = new PLabel(this, QStringLiteral("lblHELPTYPE"), twRect(1215, 4005, 0, 0),
        QStringLiteral(" Choose your type of Help "), style);
    new PLine(this, QStringLiteral("lneLine2"), { tw(810), tw(4320) }, { tw(8550), tw(4320) }, kFrameBlue);
    m_korean = makeFlag(this, QStringLiteral("btnpKOREAN"), kKoreanHelp, QStringLiteral("KOREAN"));
    m_englishHelp = makeFlag(this, QStringLiteral("btnpENGHELP"), kEnglishHelp, QStringLiteral("BRITISH"));
    m_helpFrame = new PShape(this, QStringLiteral("shpHELPSEL"), twRect(1575, 4590, 2625, 1815), Qt::red, 4);
    m_koreanLabel =
        new PLabel(this, QStringLiteral("lblKOREANHELP"), twRect(2430, 6480, 0, 0), QStringLiteral("Korean"), style);
    m_englishHelpLabel =
        new PLabel(this, QStringLiteral("lblENGHELP"), twRect(5895, 6480, 0, 0), QStringLiteral("English"), style);
    m_ok = new picbtn(this, QStringLiteral("btnpOK"), twRect(4410, 7335, 1110, 330));
    m_cancel = new picbtn(this, QStringLiteral("btnpCANCEL"), twRect(6600, 7335, 1110, 330));
    m_ok->SetBorderStyle(0);
    m_cancel->SetBorderStyle(0);
    LabelStyle notice = textStyle(9, QColor(0xB0, 0x00, 0x00), false, Qt::AlignCenter);
    notice.wordWrap = true;
    m_saveFailedNotice = new PLabel(this, QStringLiteral("lblSAVEFAILED"), twRect(810, 6840, 7740, 450), QString(), notice);
    m_saveFailedNotice->hide();
    // This has to come before the opening choices below, since both help-language methods use the
    // list's frame and buttons.
    makeLanguageList();

    // Opening.
    FormBackgroundLoad(QStringLiteral("LANGUAGE"), QStringLiteral("DIALOG"), this);
    // Noted before any choice can change the two settings; reject puts these values back.
    m_savedHelpLanguage = HelpLanguage;
    m_savedWordVariant = WordVariant;
    m_ok->SetCAPTION(InterfaceText(TextId::Ok));
    m_cancel->SetCAPTION(InterfaceText(TextId::Close));
    m_englishHelp->SetToolTip(InterfaceText(TextId::EnglishHelp));
    m_englishHelpLabel->showText(InterfaceText(TextId::EnglishHelp));
    m_korean->SetToolTip(InterfaceText(TextId::KoreanHelp));
    m_koreanLabel->showText(InterfaceText(TextId::KoreanHelp));
    m_helpTypePrompt->showText(InterfaceText(TextId::HelpTypePrompt));
    m_english->SetToolTip(InterfaceText(TextId::EnglishWords));
    m_englishLabel->showText(InterfaceText(TextId::EnglishWords));
    m_american->SetToolTip(InterfaceText(TextId::AmericanWords));
    m_americanLabel->showText(InterfaceText(TextId::AmericanWords));
    m_englishTypePrompt->showText(InterfaceText(TextId::EnglishTypePrompt));
    ButtonSkinLoad(m_ok, QStringLiteral("BTN"));
    ButtonSkinLoad(m_cancel, QStringLiteral("BTN"));
    // A stored value that names no choice leaves its frame at the design place.
    if (WordVariant == Preferences::storedValue(WordSet::British))
        chooseWordSet(true);
    else if (WordVariant == Preferences::storedValue(WordSet::American))
        chooseWordSet(false);
    // English and Korean have flags and no button in the list, so they are tried before the listed
    // languages.
    if (HelpLanguage == Preferences::storedValue(InterfaceLanguage::English))
        chooseHelpLanguage(true);
    else if (HelpLanguage == Preferences::storedValue(InterfaceLanguage::Korean))
        chooseHelpLanguage(false);
    else if (findHelpLanguage(HelpLanguage))
        chooseListedLanguage(HelpLanguage);

    // The lock is tested at each click, not when connecting, so lockChoices also works on a
    // finished dialog.
    connect(m_english, &picbtn::Click, this, [this] {
        if (!m_locked)
            chooseWordSet(true);
    });
    connect(m_american, &picbtn::Click, this, [this] {
        if (!m_locked)
            chooseWordSet(false);
    });
    connect(m_englishHelp, &picbtn::Click, this, [this] {
        if (!m_locked)
            chooseHelpLanguage(true);
    });
    connect(m_korean, &picbtn::Click, this, [this] {
        if (!m_locked)
            chooseHelpLanguage(false);
    });
    connect(m_ok, &picbtn::Click, this, &frmLANGUAGE::confirm);
    // Escape and the close box also end in reject, so all three ways out undo the choices alike.
    connect(m_cancel, &picbtn::Click, this, &frmLANGUAGE::reject);

    // Without an owner the dialog is not centred here.
    if (QWidget* frame = owner ? owner->window() : nullptr)
        centreOn(this, frame->geometry().center());
}

// From here on the flags and the list ignore clicks, and OK acts like Close. The marks made on
// opening stay visible, and nothing in this class's methods unlocks the choices again.
void frmLANGUAGE::lockChoices()
{
    m_locked = true;
}

// Marks one flag and clears the other, then changes WordVariant at once, before OK. That is why
// reject has to restore it.
void frmLANGUAGE::chooseWordSet(bool british)
{
    m_english->setChoice(british);
    m_american->setChoice(!british);
    moveFrameTo(m_wordSetFrame, british ? kBritishWords : kAmericanWords);
    WordVariant = Preferences::storedValue(british ? WordSet::British : WordSet::American);
}

// Runs once, from the constructor: a second call would add the buttons to m_languageButtons again
// and replace the frame pointer.
void frmLANGUAGE::makeLanguageList()
{
    m_listFrame = new PShape(this, QStringLiteral("shpMORESEL"), QRect(), Qt::red, 4);
    m_listFrame->hide();
    int index = 0;
    for (const HelpLanguageInfo& language : kHelpLanguages) {
        if (!*language.locale)
            continue; // English and Korean have their flags
        const QString value = QLatin1String(language.storedValue);
        // The index counts the buttons made, not the table entries, so skipped languages leave no
        // gap. Index 6 is the last of the left column; index 7 starts the right one at row 0.
        const int column = index < kListRows ? kListLeftColumn : kListRightColumn;
        const int row = index % kListRows;
        auto* button = new picbtn(this, QStringLiteral("btnpHELPLANG(%1)").arg(index),
            QRect(QPoint(column, kListTop + row * kListStep), kListButton));
        button->SetBorderStyle(0);
        // The tag and the click handler carry the same stored value; chooseListedLanguage finds
        // the button by comparing tags with it.
        button->SetTag(value);
        button->SetPictureNormal(languageFace(QColor(0xFF, 0xF8, 0xE1), 0));
        button->SetPictureHLight(languageFace(QColor(0xFF, 0xEB, 0xB0), 0));
        button->SetPicturePressed(languageFace(QColor(0xFF, 0xDA, 0x80), 1));
        // Each name in its own language's font, so Han characters take that language's shapes.
        if (auto* caption = button->findChild<QLabel*>(QStringLiteral("lblWORDS"))) {
            QFont font = caption->font();
            // Asking for the families registers the language's font if needed, so making this list
            // loads the fonts of all listed languages. A language without a font of its own gets
            // Comic Sans MS alone.
            font.setFamilies(languageFontFamilies(language) + QStringList { QStringLiteral("Comic Sans MS") });
            caption->setFont(font);
            caption->setLayoutDirection(language.direction);
        }
        button->SetCAPTION(QString::fromUtf8(language.nativeName));
        button->SetToolTip(
            QString::fromUtf8(language.nativeName) + QStringLiteral(" \u00b7 ") + QLatin1String(language.englishName));
        button->setChoice(false);
        // The value is captured by copy, because the local variable ends with each pass of the
        // loop.
        connect(button, &picbtn::Click, this, [this, value] {
            if (!m_locked)
                chooseListedLanguage(value);
        });
        m_languageButtons << button;
        ++index;
    }
}

void frmLANGUAGE::refreshTips()
{
    // The texts follow the stored setting, which changes only on OK: they stay as they were.
    m_ok->SetCAPTION(InterfaceText(TextId::Ok));
    m_cancel->SetCAPTION(InterfaceText(TextId::Close));
    m_englishHelp->SetToolTip(InterfaceText(TextId::EnglishHelp));
    m_korean->SetToolTip(InterfaceText(TextId::KoreanHelp));
    // The prompts get only a tool tip here; their visible text was set in the constructor.
    m_helpTypePrompt->setToolTip(InterfaceText(TextId::HelpTypePrompt));
    m_english->SetToolTip(InterfaceText(TextId::EnglishWords));
    m_american->SetToolTip(InterfaceText(TextId::AmericanWords));
    m_englishTypePrompt->setToolTip(InterfaceText(TextId::EnglishTypePrompt));
}

// The counterpart of chooseListedLanguage: each hides the other's frame and clears its marks, so a
// single help language appears chosen. The frame must be shown again here, as a listed choice may
// have hidden it.
void frmLANGUAGE::chooseHelpLanguage(bool english)
{
    m_englishHelp->setChoice(english);
    m_korean->setChoice(!english);
    moveFrameTo(m_helpFrame, english ? kEnglishHelp : kKoreanHelp);
    m_helpFrame->show();
    m_listFrame->hide();
    for (picbtn* button : std::as_const(m_languageButtons))
        button->setChoice(false);
    refreshTips();
    HelpLanguage = Preferences::storedValue(english ? InterfaceLanguage::English : InterfaceLanguage::Korean);
}

// If no button carries the given value, the list's marks are cleared but the flags, the frames and
// HelpLanguage stay as they were.
void frmLANGUAGE::chooseListedLanguage(const QString& language)
{
    for (picbtn* button : std::as_const(m_languageButtons)) {
        const bool chosen = button->Tag() == language;
        button->setChoice(chosen); // a screen reader reads which one is chosen
        if (!chosen)
            continue;
        // A button at 4, 297 of 98 by 31 pixels gets a frame at 2, 295 of 102 by 35.
        m_listFrame->setGeometry(
            button->geometry().adjusted(-kListFrameMargin, -kListFrameMargin, kListFrameMargin, kListFrameMargin));
        m_listFrame->show();
        // The frame was created before the buttons and so lies beneath them; without this they
        // would cover it.
        m_listFrame->raise();
        m_helpFrame->hide();
        m_englishHelp->setChoice(false);
        m_korean->setChoice(false);
        refreshTips();
        HelpLanguage = language;
    }
}

// Saves first, then loads the texts whether or not the save worked, so the choice applies to this
// run either way. The result of the save only decides whether the dialog closes.
void frmLANGUAGE::confirm()
{
    if (m_locked) { // nothing was changed, nothing is saved
        reject();
        return;
    }
    // Having no settings store counts as a failed save.
    const bool saved = SettingsStore && Preferences(*SettingsStore).save(WordVariant, HelpLanguage);
    // The learner's choice now holds, also over a language given on the command line.
    setHelpLanguageForRun(QString());
    LoadLanguage(HelpLanguage);
    if (!saved) {
        showSaveFailed();
        return;
    }
    // Closing comes first, so the menu is refreshed and shown once the dialog is gone.
    accept();
    refreshMenu();
}

// The choice holds for the run (the texts follow it, and Close now keeps it), but it will be gone
// at the next start: the dialog stays open and says so, in the interface language, and so does
// the standard error stream. OK tries the save again.
void frmLANGUAGE::showSaveFailed()
{
    // These are the values reject restores; moving them on to the new choice is what makes Close
    // keep it.
    m_savedHelpLanguage = HelpLanguage;
    m_savedWordVariant = WordVariant;
    // Read after confirm has loaded the chosen language, so the notice appears in that one.
    const QString text = InterfaceText(TextId::SaveFailed);
    m_saveFailedNotice->showText(text);
    m_saveFailedNotice->show();
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    refreshMenu();
}

// Does nothing when there is no navigator or no current form. It also runs after a failed save,
// while this dialog is still open.
void frmLANGUAGE::refreshMenu()
{
    if (Navigator* navigator = currentNavigator())
        if (ChildForm* menu = navigator->currentForm()) {
            menu->RefreshText();
            menu->show();
        }
}

// Undoes the choices, which took effect in the settings as soon as they were clicked. The texts
// are reloaded as well, so that they match the restored language.
void frmLANGUAGE::reject()
{
    HelpLanguage = m_savedHelpLanguage;
    LoadLanguage(m_savedHelpLanguage);
    WordVariant = m_savedWordVariant;
    QDialog::reject();
    // The menu is only shown, not refreshed: its texts already match the restored language, since
    // a failed save refreshes them itself.
    if (Navigator* navigator = currentNavigator())
        if (ChildForm* menu = navigator->currentForm())
            menu->show();
}
