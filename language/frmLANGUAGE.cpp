// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/frmLANGUAGE.h"

#include "controls/FormKit.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "core/Navigator.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"

namespace {

// Design places of the four flag buttons (twips); a selection frame sits 75 twips up and left.
constexpr QPoint kBritishWords(1680, 1245);
constexpr QPoint kAmericanWords(5070, 1245);
constexpr QPoint kKoreanHelp(1680, 4695);
constexpr QPoint kEnglishHelp(5070, 4695);
constexpr int kFrameOffset = 75;

picbtn* makeFlag(QWidget* dialog, const QString& name, QPoint place, const QString& flag)
{
    auto* button = new picbtn(dialog, name, TwRect(place.x(), place.y(), 2400, 1650));
    button->SetBorderStyle(0);
    ButtonFaceLoad(button, QStringLiteral("FLAG_") + flag);
    return button;
}

void moveFrameTo(PShape* frame, QPoint buttonPlace)
{
    frame->move(Tw(buttonPlace.x() - kFrameOffset), Tw(buttonPlace.y() - kFrameOffset));
}

} // namespace

frmLANGUAGE::frmLANGUAGE(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLANGUAGE"));
    setWindowTitle(QStringLiteral("Languages"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Tw(9315), Tw(8055));

    LabelStyle style;
    style.autoSize = true;
    m_englishTypePrompt = new PLabel(this, QStringLiteral("lblENGLISHTYPE"), TwRect(1215, 585, 0, 0),
        QStringLiteral(" Choose your type of English "), style);
    new PLine(this, QStringLiteral("lneLine1"), { Tw(855), Tw(900) }, { Tw(8595), Tw(900) }, kFrameBlue);
    m_english = makeFlag(this, QStringLiteral("btnpENGLISH"), kBritishWords, QStringLiteral("BRITISH"));
    m_american = makeFlag(this, QStringLiteral("btnpAMERICAN"), kAmericanWords, QStringLiteral("AMERICAN"));
    m_wordSetFrame = new PShape(this, QStringLiteral("shpLANGSEL"), TwRect(1575, 1140, 2625, 1860), Qt::red, 4);
    m_englishLabel =
        new PLabel(this, QStringLiteral("lblENGLISH"), TwRect(2295, 3030, 0, 0), QStringLiteral("English"), style);
    m_americanLabel =
        new PLabel(this, QStringLiteral("lblAMERICAN"), TwRect(5760, 3030, 0, 0), QStringLiteral("American"), style);
    m_helpTypePrompt = new PLabel(this, QStringLiteral("lblHELPTYPE"), TwRect(1215, 4005, 0, 0),
        QStringLiteral(" Choose your type of Help "), style);
    new PLine(this, QStringLiteral("lneLine2"), { Tw(810), Tw(4320) }, { Tw(8550), Tw(4320) }, kFrameBlue);
    m_korean = makeFlag(this, QStringLiteral("btnpKOREAN"), kKoreanHelp, QStringLiteral("KOREAN"));
    m_englishHelp = makeFlag(this, QStringLiteral("btnpENGHELP"), kEnglishHelp, QStringLiteral("BRITISH"));
    m_helpFrame = new PShape(this, QStringLiteral("shpHELPSEL"), TwRect(1575, 4590, 2625, 1815), Qt::red, 4);
    m_koreanLabel =
        new PLabel(this, QStringLiteral("lblKOREANHELP"), TwRect(2430, 6480, 0, 0), QStringLiteral("Korean"), style);
    m_englishHelpLabel =
        new PLabel(this, QStringLiteral("lblENGHELP"), TwRect(5895, 6480, 0, 0), QStringLiteral("English"), style);
    m_ok = new picbtn(this, QStringLiteral("btnpOK"), TwRect(4410, 7335, 1110, 330));
    m_cancel = new picbtn(this, QStringLiteral("btnpCANCEL"), TwRect(6600, 7335, 1110, 330));
    m_ok->SetBorderStyle(0);
    m_cancel->SetBorderStyle(0);

    // Opening.
    FormBackgroundLoad(QStringLiteral("LANGUAGE"), QStringLiteral("DIALOG"), this);
    m_savedHelpLanguage = HelpLanguage;
    m_savedWordVariant = WordVariant;
    m_ok->SetCAPTION(InterfaceText(TextId::Ok));
    m_cancel->SetCAPTION(InterfaceText(TextId::Close));
    m_englishHelp->SetToolTip(InterfaceText(TextId::EnglishHelp));
    m_englishHelpLabel->SetText(InterfaceText(TextId::EnglishHelp));
    m_korean->SetToolTip(InterfaceText(TextId::KoreanHelp));
    m_koreanLabel->SetText(InterfaceText(TextId::KoreanHelp));
    m_helpTypePrompt->SetText(InterfaceText(TextId::HelpTypePrompt));
    m_english->SetToolTip(InterfaceText(TextId::EnglishWords));
    m_englishLabel->SetText(InterfaceText(TextId::EnglishWords));
    m_american->SetToolTip(InterfaceText(TextId::AmericanWords));
    m_americanLabel->SetText(InterfaceText(TextId::AmericanWords));
    m_englishTypePrompt->SetText(InterfaceText(TextId::EnglishTypePrompt));
    ButtonSkinLoad(m_ok, QStringLiteral("BTN"));
    ButtonSkinLoad(m_cancel, QStringLiteral("BTN"));
    if (WordVariant == QLatin1String("ENGLISH"))
        chooseWordSet(true);
    else if (WordVariant == QLatin1String("AMERICAN"))
        chooseWordSet(false);
    if (HelpLanguage == QLatin1String("ENGLISH"))
        chooseHelpLanguage(true);
    else if (HelpLanguage == QLatin1String("KOREAN"))
        chooseHelpLanguage(false);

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
    connect(m_cancel, &picbtn::Click, this, &frmLANGUAGE::reject);

    if (QWidget* frame = owner ? owner->window() : nullptr)
        CentreOn(this, frame->geometry().center());
}

void frmLANGUAGE::lockChoices()
{
    m_locked = true;
}

void frmLANGUAGE::chooseWordSet(bool british)
{
    m_english->setChoice(british);
    m_american->setChoice(!british);
    moveFrameTo(m_wordSetFrame, british ? kBritishWords : kAmericanWords);
    WordVariant = british ? QStringLiteral("ENGLISH") : QStringLiteral("AMERICAN");
}

void frmLANGUAGE::chooseHelpLanguage(bool english)
{
    m_englishHelp->setChoice(english);
    m_korean->setChoice(!english);
    moveFrameTo(m_helpFrame, english ? kEnglishHelp : kKoreanHelp);
    // The texts follow the stored setting, which changes only on OK: they stay as they were.
    m_ok->SetCAPTION(InterfaceText(TextId::Ok));
    m_cancel->SetCAPTION(InterfaceText(TextId::Close));
    m_englishHelp->SetToolTip(InterfaceText(TextId::EnglishHelp));
    m_korean->SetToolTip(InterfaceText(TextId::KoreanHelp));
    m_helpTypePrompt->setToolTip(InterfaceText(TextId::HelpTypePrompt));
    m_english->SetToolTip(InterfaceText(TextId::EnglishWords));
    m_american->SetToolTip(InterfaceText(TextId::AmericanWords));
    m_englishTypePrompt->setToolTip(InterfaceText(TextId::EnglishTypePrompt));
    HelpLanguage = english ? QStringLiteral("ENGLISH") : QStringLiteral("KOREAN");
}

void frmLANGUAGE::confirm()
{
    if (m_locked) { // nothing was changed, nothing is saved
        reject();
        return;
    }
    if (SettingsStore) {
        SettingsStore->StringSave(HKEY_CURRENT_USER, SettingsKeyPath(), QStringLiteral("LANGUAGE"), WordVariant);
        SettingsStore->StringSave(HKEY_CURRENT_USER, SettingsKeyPath(), QStringLiteral("HELP"), HelpLanguage);
    }
    LoadLanguage(HelpLanguage);
    accept();
    if (Navigator* navigator = CurrentNavigator())
        if (ChildForm* menu = navigator->currentForm()) {
            menu->RefreshText();
            menu->show();
        }
}

void frmLANGUAGE::reject()
{
    HelpLanguage = m_savedHelpLanguage;
    LoadLanguage(m_savedHelpLanguage);
    WordVariant = m_savedWordVariant;
    QDialog::reject();
    if (Navigator* navigator = CurrentNavigator())
        if (ChildForm* menu = navigator->currentForm())
            menu->show();
}
