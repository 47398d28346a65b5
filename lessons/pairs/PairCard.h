// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One card of the match-pairs game: a coloured area (picCARD) holding the photo imgMATCH, as
// large as the card less a narrow border allows at the photo's own proportions and centred, so
// the card's colour frames the photo. Face down
// (photo hidden) it shows the card back picture instead. It sends Click while it is enabled.
// Disabling it leaves the photo in its own colours. The photo is decoded when the card is first
// turned face up: a deal decodes nothing, and a photo never turned is never decoded.
//
// It takes the keyboard focus: Enter and Space turn it as a click does, and the focus ring of
// the picture buttons shows for a keyboard user. A screen reader meets it as a button named by
// its place face down ("Card 3 of 12") and by its word and place face up; the tooltip is its
// description.

#include <QColor>
#include <QLabel>
#include <QWidget>

class PairCard : public QWidget {
    Q_OBJECT
public:
    // `geometry` in the form's pixels; the card is picCARD(index), its photo imgMATCH(index).
    PairCard(QWidget* form, int index, const QRect& geometry);

    QLabel* const imgMATCH;
    // The photo of the word resource `name` ("" for none), shown from the next time the card is
    // turned face up; the photo shown before is dropped.
    void setPhoto(const QString& name);
    // Turns the card face up, its photo decoded now if it was not yet, or face down. A photo that
    // cannot be loaded leaves the card blank.
    void setFaceUp(bool up);

    bool cardEnabled() const { return m_enabled; }
    void setCardEnabled(bool enabled) { m_enabled = enabled; }
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    // The word the card holds, with its spaces ("Ice cream").
    QString word() const { return m_word; }
    void setWord(const QString& word) { m_word = word; }
    bool faceUp() const { return !imgMATCH->isHidden(); }
    // The card's place in reading order (1 to `count`), which a screen reader says with it.
    void setPlace(int number, int count);
    // What a screen reader calls the card: its place ("Card 3 of 12"), after its word while it
    // is face up.
    QString spokenName() const;

    // Sends Click as a completed left click does; nothing while disabled or hidden. Enter, Space
    // and the accessibility press action come here.
    void press();

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes and centres imgMATCH for the photo it holds now.
    void fitPhoto();

    QString m_photo;
    bool m_photoLoaded = false;
    bool m_enabled = true;
    bool m_pressed = false;
    QColor m_colour;
    QString m_word;
    int m_place = 0;
    int m_placeCount = 0;
    QWidget* const m_ring; // over the photo: draws the focus ring
};
